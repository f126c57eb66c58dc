// The optics windows of the program, one row each: everything the program, the calculator's menu
// and tool bar, and the scripted driver need to know of a window, and how to make it.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "fields/core/help_section.hpp"
#include "fields/drawn_icon.hpp"
#include "fields/window_context.hpp"

namespace korvalin::fields {
class OpticsWindow;
}

namespace korvalin::optics {

using OpticsWindowFactory = std::unique_ptr<fields::OpticsWindow> (*)(const fields::WindowContext& context);

struct OpticsWindowRow {
  std::string_view name;     // as `korvalin --window NAME` takes it
  std::string_view caption;  // the window's title
  // The calculator's "windows" menu item: its object name, caption and place among the optics
  // windows' items (0 first).
  std::string_view menuName;
  std::string_view menuCaption;
  int menuPosition;
  // The calculator's tool-bar button, after the lists' buttons in row order; none where the
  // name is empty.
  std::string_view buttonName;
  std::string_view buttonHint;
  fields::IconPainter icon;
  OpticsWindowFactory create;
  // The window's section of the help, anchored there under its name, which its F1 opens.
  const fields::HelpSection* help;
};

// In the order the windows are listed to users (and their buttons stand in the tool bar).
[[nodiscard]] std::span<const OpticsWindowRow> OpticsWindowRows();
// Null for a name that is no optics window.
[[nodiscard]] const OpticsWindowRow* FindOpticsWindow(std::string_view name);
// Every window's name, caption and help section, in row order: what the help lists and explains.
[[nodiscard]] std::span<const fields::WindowHelp> OpticsWindowHelp();

}  // namespace korvalin::optics
