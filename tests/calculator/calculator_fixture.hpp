// A calculator window and the workspace around it, with a settings file and data folder of their
// own and dialogs the test answers.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/workspace.hpp"
#include "calculator/rechner.hpp"

// Failure messages show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvalin::calculator::testing {

class CalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates (or re-creates, as a restart would) the window and its workspace, hidden, so hooks can
  // go in first.
  TRechner& Create();
  // Shows the window and waits until it is active.
  void ShowActive();
  // Create, then ShowActive.
  TRechner& Open();
  // Destroys the window without closing it, as when a test only needs a fresh start.
  void Discard();

  [[nodiscard]] QLineEdit& Edit1() const;
  [[nodiscard]] QListWidget& ListBox1() const;
  [[nodiscard]] QAction& Action(const char* name) const;
  [[nodiscard]] QToolButton& Button(const char* name) const;
  [[nodiscard]] QStringList History() const;
  [[nodiscard]] QString LastLine(int fromEnd = 0) const;

  // Replaces the input line's text by typed keys, then presses Enter.
  void Calculate(const QString& typed);
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  [[nodiscard]] std::unique_ptr<QSettings> Settings() const;
  [[nodiscard]] std::filesystem::path DataFolder() const;
  void WriteDataFile(const char* name, const std::string& bytes) const;
  [[nodiscard]] std::optional<std::string> ReadDataFile(const char* name) const;

  std::unique_ptr<TRechner> window;
  // Made with the window and gone before it.
  std::unique_ptr<app::Workspace> workspace;
  QTemporaryDir temp;
  // What the dialogs were asked, and how the next question is answered.
  QStringList questions;
  QStringList errors;
  bool answerYes = true;
  ChangedFileChoice changedFileAnswer = ChangedFileChoice::Cancel;
  // The file name the save dialog answers; empty is the user's cancel.
  QString saveFileAnswer;

 private:
  std::optional<std::string> savedAppdata_;
};

}  // namespace korvalin::calculator::testing
