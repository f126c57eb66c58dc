// The calculator window's commands: the calculation loop, its keys, menus and history list.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>

#include "calculator/constants_menus.hpp"
#include "calculator/input_rules.hpp"
#include "calculator/qt_text.hpp"
#include "calculator/rechner.hpp"
#include "calculator/result_preview.hpp"
#include "engine/decimal_shift.hpp"
#include "engine/service.hpp"

namespace korvalin::calculator {

void StartVariableDefinition(QLineEdit& line, const QString& text) {
  line.setText(DefineAsVariable(text));
  line.setSelection(kVariableStart, kVariableLength);
  line.setFocus();
}

// ---- The calculation loop ----

QString TRechner::InputText() const { return Edit1->text(); }

void TRechner::Edit1Change() { CurrentExpression = Edit1->text(); }

void TRechner::DoCalculation() {
  const CalculationStep step = Calculate(engine_, CurrentExpression.toStdString(), ResultFormat);
  AppendHistory(step.history);
  if (step.input) CurrentExpression = FromEngine(*step.input);
  if (step.refresh == Refresh::Variables) RefreshList(Companion::Variables);
  if (step.refresh == Refresh::Functions) RefreshList(Companion::Functions);
  ScrollHistoryToEnd();
  Edit1->setText(CurrentExpression);
  if (AutoMarker1->isChecked()) {
    Edit1->selectAll();
  } else {
    Edit1->end(false);
  }
  WorkChanged();
}

void TRechner::ApplyStep(const CalculationStep& step) {
  AppendHistory(step.history);
  if (step.input) Edit1->setText(FromEngine(*step.input));
  if (step.refresh == Refresh::Variables) RefreshList(Companion::Variables);
  ScrollHistoryToEnd();
  WorkChanged();
}

void TRechner::RefreshList(Companion list) {
  if (workspace_ != nullptr) workspace_->RefreshList(list);
}

void TRechner::WorkChanged() {
  if (workspace_ != nullptr) workspace_->WorkChanged();
}

void TRechner::ScrollHistoryToEnd() { ListBox1->scrollToBottom(); }

bool TRechner::Edit1Complete(const QKeyEvent& key) {
  switch (InputKeyCommand(key.key(), key.modifiers())) {
    case InputCommand::Calculate:
      DoCalculation();
      Edit1->setFocus();
      ListBox1->clearSelection();
      ListBox1->setCurrentRow(ListBox1->count() - 1, QItemSelectionModel::ClearAndSelect);
      return true;
    case InputCommand::Clear:
      Edit1->clear();
      return true;
    case InputCommand::DefineVariable:
      StartVariableDefinition(*Edit1, Edit1->text());
      return true;
    case InputCommand::None:
      return false;
  }
  return false;
}

bool TRechner::Edit1KeyDown(const QKeyEvent& key) {
  const WindowKey command = WindowKeyCommand(key.key(), key.modifiers());
  switch (command.command) {
    case WindowCommand::Store:
      SpeedButton10Click();
      return true;
    case WindowCommand::Recall:
      SpeedButton11Click();
      return true;
    case WindowCommand::ShiftPoint:
      ShiftPoint(command.shiftMode);
      return true;
    case WindowCommand::BrowseUp:
    case WindowCommand::BrowseDown:
      BrowseHistory(command.command == WindowCommand::BrowseUp);
      return true;
    // As the buttons: a click on the button already down changes nothing.
    case WindowCommand::Degree:
      SpeedButton7->click();
      return true;
    case WindowCommand::Radian:
      SpeedButton8->click();
      return true;
    case WindowCommand::ClearHistory:
      SpeedButton9->click();
      return true;
    case WindowCommand::None:
      return false;
  }
  return false;
}

bool TRechner::ListBox1Key(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
    ListBox1Click();
    return true;
  }
  if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_C) {
    copyselectedtoclipboard1Click();
    return true;
  }
  if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_X) {
    defineasvariableCTRLX1Click();
    return true;
  }
  return false;
}

bool TRechner::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 || watched == ListBox1) {
    if (event->type() == QEvent::KeyPress) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (Edit1KeyDown(key)) return true;
      if (watched == Edit1 ? Edit1Complete(key) : ListBox1Key(key)) return true;
    } else if (watched == Edit1 && event->type() == QEvent::FocusOut) {
      // Seen before the line drops its selection.
      RememberInputSelection();
      Edit1Change();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TRechner::BrowseHistory(bool up) {
  const int row = BrowseTarget(ListBox1->currentRow(), !ListBox1->selectedItems().isEmpty(), ListBox1->count(), up);
  if (row < 0) return;
  ListBox1->clearSelection();
  ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  const QString line = ListBox1->item(row)->text();
  RestoreInputSelection();
  const int start = Edit1->hasSelectedText() ? Edit1->selectionStart() : Edit1->cursorPosition();
  Edit1->insert(line);
  // The inserted line stays selected, so the next Up or Down replaces it.
  Edit1->setSelection(start, static_cast<int>(line.size()));
  Edit1->setFocus();
}

void TRechner::RememberInputSelection() {
  if (Edit1->hasSelectedText()) {
    inputSelection_ = InputSelection{Edit1->text(), Edit1->selectionStart(), Edit1->selectionLength()};
  } else {
    inputSelection_ = InputSelection{Edit1->text(), Edit1->cursorPosition(), 0};
  }
}

void TRechner::RestoreInputSelection() {
  // While the line has the focus, its own selection is the one the user sees.
  if (Edit1->hasFocus() || !inputSelection_ || inputSelection_->text != Edit1->text()) return;
  if (inputSelection_->length > 0) {
    Edit1->setSelection(inputSelection_->start, inputSelection_->length);
  } else {
    Edit1->setCursorPosition(inputSelection_->start);
  }
}

void TRechner::ShiftPoint(int mode) {
  Edit1->setText(FromEngine(ShiftDecimalPoint(Edit1->text().toStdString(), mode)));
}

// ---- Tool bar and menus ----

void TRechner::SpeedButton10Click() { ApplyStep(StoreResult(engine_, Edit1->text().toStdString())); }

void TRechner::SpeedButton11Click() { Edit1->insert(QStringLiteral("t")); }

void TRechner::C1Click() {
  Edit1->clear();
  Edit1->setFocus();
}

void TRechner::BitBtn3Click() {
  ListBox1->clear();
  WorkChanged();
}

void TRechner::RadioButton1Click() {
  engine_.SetAngleMode(AngleMode::Degree);
  preview_->Refresh();
  WorkChanged();
}

void TRechner::RadioButton2Click() {
  engine_.SetAngleMode(AngleMode::Radian);
  preview_->Refresh();
  WorkChanged();
}

void TRechner::convClick(QAction* item) {
  ApplyStep(Convert(engine_, item->objectName().toStdString(), Edit1->text().toStdString(), ResultFormat));
}

void TRechner::FormatClick(QAction* item) {
  ResultFormat = item->data().toInt();
  item->setChecked(true);
  ApplyStep(Reformat(engine_, Edit1->text().toStdString(), ResultFormat));
  preview_->Refresh();
}

void TRechner::SIconstClick(QAction* item) {
  Edit1->insert(FromLatin1(kSiConstants.at(static_cast<std::size_t>(item->data().toInt())).value));
}

void TRechner::labConstClick(QAction* item) {
  Edit1->insert(FromLatin1(kLabConstants.at(static_cast<std::size_t>(item->data().toInt())).value));
}

void TRechner::CompanionToggled(std::size_t handle, bool checked) {
  if (workspace_ != nullptr) workspace_->WindowToggled(handle, checked);
}

void TRechner::FormatToggled(QAction* item, bool checked) {
  const int format = item->data().toInt();
  if (checked) {
    if (format != ResultFormat) FormatClick(item);
    return;
  }
  // Unchecked while another item takes over: that one's toggle does the work.
  const bool anotherChecked = std::any_of(formatItems_.begin(), formatItems_.end(),
                                          [item](const QAction* other) { return other != item && other->isChecked(); });
  if (format == ResultFormat && !anotherChecked) FormatClick(item);
}

void TRechner::Mini1Click() {
  if (workspace_ != nullptr) workspace_->ShowMini();
}

void TRechner::Info1Click() { ShowHelpAt(QStringLiteral("The special")); }

void TRechner::ShowHelpAt(const QString& heading) {
  if (workspace_ != nullptr) workspace_->ShowHelpAt(heading);
}

void TRechner::InsertIntoInputLine(const QString& text) {
  Edit1->insert(text);
  show();
  raise();
  activateWindow();
}

void TRechner::SetInputLine(const QString& text) {
  Edit1->setText(text);
  show();
  raise();
  activateWindow();
}

// ---- History list ----

void TRechner::copyalltoclipboard1Click() {
  QStringList lines;
  for (int row = 0; row < ListBox1->count(); ++row) lines << ListBox1->item(row)->text();
  QGuiApplication::clipboard()->setText(JoinLines(lines, true));
}

void TRechner::copyselectedtoclipboard1Click() {
  QStringList lines;
  for (int row = 0; row < ListBox1->count(); ++row) {
    if (ListBox1->item(row)->isSelected()) lines << ListBox1->item(row)->text();
  }
  QGuiApplication::clipboard()->setText(JoinLines(lines, false));
}

void TRechner::defineasvariableCTRLX1Click() {
  const QListWidgetItem* current = ListBox1->currentItem();
  if (current == nullptr) return;
  StartVariableDefinition(*Edit1, current->text());
}

void TRechner::ListBox1Click() { InsertCurrentLine(); }

void TRechner::InsertCurrentLine() {
  const QListWidgetItem* current = ListBox1->currentItem();
  if (current == nullptr) return;
  RestoreInputSelection();
  Edit1->insert(current->text());
  Edit1->setFocus();
}

}  // namespace korvalin::calculator
