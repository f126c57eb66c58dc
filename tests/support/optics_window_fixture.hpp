// The fixture of the optics-window tests: the engine, the shared index dialog, a calculator link
// that records what it is sent, and the user's actions on the window, each expected to succeed.
#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "fields/calculator_link.hpp"
#include "fields/index_dialog.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"

namespace korvalin::test_support {

class RecordingLink final : public fields::CalculatorLink {
 public:
  void InsertIntoInputLine(const QString& text) override { inserted << text; }
  [[nodiscard]] bool PlotShown(const QString& window) const override { return plotsShown.value(window, false); }
  void RememberPlotShown(const QString& window, bool shown) override { plotsShown[window] = shown; }
  QStringList inserted;
  QHash<QString, bool> plotsShown;
};

class OpticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the window on the fixture's dialog and link, shows it and waits until it is active.
  template <class Window>
  Window& Open() {
    auto created = std::make_unique<Window>(fields::WindowContext{.link = &link, .indexDialog = &dialog});
    Window& opened = *created;
    Show(std::move(created));
    return opened;
  }
  void Show(std::unique_ptr<fields::OpticsWindow> created);

  [[nodiscard]] QString Text(int index) const;
  [[nodiscard]] QStringList Texts() const;
  // The unit list's shown item; empty for a field without one.
  [[nodiscard]] QString Unit(int index) const;
  // One of OutputTexts by name; "<none>" when the window has no such output.
  [[nodiscard]] QString Output(const char* name) const;

  // Types over the field's text and presses Enter.
  void Commit(int index, const QString& text);
  // Types over the field's text and leaves it as it is.
  void Type(int index, const QString& text);
  void Leave(int index);
  void Escape(int index);
  void PickUnit(int index, const QString& unit);
  // Opens the field's pop-up menu and picks the item of that caption.
  void PickPopup(int index, const QString& caption);
  void Choose(const char* list, const QString& item);
  void ChooseMedium(fields::Medium medium);
  // Types the index into the dialog and presses Enter; Escape when Ok refuses it.
  void ChooseUserIndex(const QString& typed);

  fields::SharedIndexDialog dialog;
  RecordingLink link;
  std::unique_ptr<fields::OpticsWindow> window;
};

}  // namespace korvalin::test_support
