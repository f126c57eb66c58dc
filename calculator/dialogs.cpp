// Message boxes titled with the application's name.
#include "calculator/dialogs.hpp"

#include <QGuiApplication>
#include <QMessageBox>

namespace korvalin::calculator {
namespace {

QString Title() {
  const QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QStringLiteral("Korvalin") : name;
}

bool AskYesNo(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, Title(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void ShowError(QWidget* parent, const QString& message) { QMessageBox::critical(parent, Title(), message); }

}  // namespace

Dialogs StandardDialogs() { return {AskYesNo, ShowError}; }

}  // namespace korvalin::calculator
