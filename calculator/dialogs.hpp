// The two message boxes the calculator may show, replaceable so tests can answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace korvalin::calculator {

struct Dialogs {
  // A question with the buttons Yes and No; true on Yes.
  std::function<bool(QWidget* parent, const QString& question)> confirm;
  // The application's error message for a failed read or write.
  std::function<void(QWidget* parent, const QString& message)> reportError;
};

// Real message boxes.
Dialogs StandardDialogs();

}  // namespace korvalin::calculator
