// The calculator with its windows wired as the program wires them, and restarts of it on the same
// settings and data folder.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <memory>
#include <string_view>

#include "app/program_windows.hpp"
#include "calculator_fixture.hpp"
#include "fields/optics_window.hpp"
#include "optics/optics_windows.hpp"

namespace korvalin::calculator::testing {

class ProgramTest : public CalculatorTest {
 protected:
  void TearDown() override {
    program.reset();
    CalculatorTest::TearDown();
  }
  // Creates the calculator and its windows; the calculator is shown and active. Remembered
  // windows come back on later turns of the event loop: unless told not to, this waits for them.
  void Start(bool waitForRememberedWindows = true) {
    Create();
    ShowActive();
    program = std::make_unique<app::ProgramWindows>(*window, *workspace);
    if (!waitForRememberedWindows) return;
    const QDeadlineTimer deadline(5000);
    while (workspace->RestoringWork() && !deadline.hasExpired()) QApplication::processEvents();
    ASSERT_FALSE(workspace->RestoringWork()) << "the remembered windows did not come back within 5 s";
  }
  // Closes the calculator as the user does (the question about open windows answered yes) and ends
  // the windows with it.
  void Close() {
    answerYes = true;
    window->close();
    program.reset();
  }
  // Close, and start again.
  void Restart() {
    Close();
    Start();
  }
  // The optics window of that name, opened through the calculator's menu item if it is not open.
  fields::OpticsWindow& OpenOptics(std::string_view name) {
    fields::OpticsWindow* made = program->OpticsIfMade(name);
    if (made == nullptr || !made->isVisible()) Action(MenuName(name)).trigger();
    return *program->OpticsIfMade(name);
  }
  static const char* MenuName(std::string_view name) { return optics::FindOpticsWindow(name)->menuName.data(); }

  std::unique_ptr<app::ProgramWindows> program;
};

}  // namespace korvalin::calculator::testing
