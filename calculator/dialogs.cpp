// Message boxes titled with the application's name.
#include "calculator/dialogs.hpp"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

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

ChangedFileChoice AskChangedFile(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Warning, Title(), question, QMessageBox::NoButton, parent);
  box.setInformativeText(
      QStringLiteral("Keep both adds the other program's definitions to yours; where both define a name, yours is "
                     "saved. Overwrite saves only yours."));
  const auto button = [&box](const QString& caption, QMessageBox::ButtonRole role) {
    QPushButton* b = box.addButton(caption, role);
    b->setAccessibleName(caption);
    return b;
  };
  QPushButton* keepBoth = button(QStringLiteral("Keep both"), QMessageBox::AcceptRole);
  QPushButton* overwrite = button(QStringLiteral("Overwrite"), QMessageBox::DestructiveRole);
  QPushButton* cancel = button(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(keepBoth);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == keepBoth) return ChangedFileChoice::KeepBoth;
  if (box.clickedButton() == overwrite) return ChangedFileChoice::Overwrite;
  return ChangedFileChoice::Cancel;
}

QString AskSaveFile(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, Title(), suggested, QStringLiteral("Markdown (*.md)"));
}

}  // namespace

Dialogs StandardDialogs() { return {AskYesNo, ShowError, AskChangedFile, AskSaveFile}; }

}  // namespace korvalin::calculator
