// The message boxes the calculator may show, replaceable so tests can answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace korvalin::calculator {

// The answers to a definition file changed by another program since this one read or saved it.
enum class ChangedFileChoice {
  KeepBoth,   // add the file's other definitions to ours; ours win on a name in both
  Overwrite,  // write only ours
  Cancel,     // save nothing
};

struct Dialogs {
  // A question with the buttons Yes and No; true on Yes.
  std::function<bool(QWidget* parent, const QString& question)> confirm;
  // The application's error message for a failed read or write.
  std::function<void(QWidget* parent, const QString& message)> reportError;
  // The question before a save over a file another program changed.
  std::function<ChangedFileChoice(QWidget* parent, const QString& question)> askChangedFile;
  // The name of a file to write, suggested first; empty when the user cancels.
  std::function<QString(QWidget* parent, const QString& suggested)> askSaveFile{};
};

// Real message boxes.
Dialogs StandardDialogs();

}  // namespace korvalin::calculator
