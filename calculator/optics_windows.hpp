// The optics windows of the program, one row each: the name scripts use, the calculator's
// companion that opens it, the lists scripts can choose from, and how to create it.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "calculator/companions.hpp"

namespace korvalin::fields {
class CalculatorLink;
class OpticsWindow;
class TIndexForm;
}  // namespace korvalin::fields

namespace korvalin::calculator {

using OpticsWindowFactory = std::unique_ptr<fields::OpticsWindow> (*)(fields::TIndexForm& indexForm,
                                                                      fields::CalculatorLink* link);

struct OpticsWindowRow {
  std::string_view name;  // as `korvalin --window NAME` takes it
  Companion companion;
  // The window's own lists by their script names, besides "medium" where it has a medium menu.
  std::array<std::string_view, 2> choiceLists;
  OpticsWindowFactory create;
};

// In the order the program creates them and lists them to users.
[[nodiscard]] std::span<const OpticsWindowRow> OpticsWindowRows();
// Null for a name that is no optics window.
[[nodiscard]] const OpticsWindowRow* FindOpticsWindow(std::string_view name);

}  // namespace korvalin::calculator
