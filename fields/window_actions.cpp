// A user's actions on an optics window as keys, focus changes and clicks, for the driver and the tests.
#include "fields/window_actions.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <charconv>
#include <optional>

#include "fields/material_catalog.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"

namespace korvalin::fields {
namespace {

// However slow the machine, a dialog answered by these actions is gone after this long.
constexpr qint64 kDialogDeadlineMs = 5000;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }
std::string FieldName(int index) { return "field " + std::to_string(index); }

void PressKey(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// What typing does: the old text selected and replaced.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->insert(text);
}

QString Caption(const QAction* action) {
  QString text = action->text();
  text.remove(QLatin1Char('&'));
  return text;
}

std::optional<int> ItemNumber(std::string_view word) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

// The item of a list by its text, or by "#K".
std::optional<int> FindItem(const QComboBox* box, std::string_view item) {
  if (item.size() > 1 && item.front() == '#') {
    const std::optional<int> index = ItemNumber(item.substr(1));
    if (index && *index < box->count()) return index;
    return std::nullopt;
  }
  const int index = box->findText(QString::fromStdString(std::string(item)), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return std::nullopt;
  return index;
}

// Picks an item as the user's click in the drop-down list does.
void Pick(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  Q_EMIT box->activated(index);
}

// The user's answer to a modal dialog: the text and Enter, then Escape when it refused them.
DialogAnswer Answer(QWidget* dialog, const QString& text) {
  auto* edit = dialog->findChild<QLineEdit*>();
  QWidget* keys = edit != nullptr ? static_cast<QWidget*>(edit) : dialog;
  if (edit != nullptr) {
    TypeInto(edit, text);
    PressKey(keys, Qt::Key_Return, QStringLiteral("\r"));
  }
  if (!dialog->isVisible()) return DialogAnswer::Accepted;
  PressKey(keys, Qt::Key_Escape, QStringLiteral("\x1b"));
  return DialogAnswer::Refused;
}

std::string ChooseMedium(OpticsWindow& window, std::string_view item) {
  MediumMenu* menu = window.Medium();
  if (menu == nullptr) return "this window has no medium menu";
  if (item == "vacuum") {
    menu->Item(Medium::Vacuum)->trigger();
  } else if (item == "air") {
    menu->Item(Medium::Air)->trigger();
  } else if (item.starts_with("user") && (item.size() == 4 || item[4] == ' ' || item[4] == '\t')) {
    std::string_view value = item.substr(4);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    if (value.empty()) return "choose medium user needs an index";
    const DialogAnswer answer = AnsweringModalDialog(QString::fromStdString(std::string(value)),
                                                     [menu] { menu->Item(Medium::UserDefined)->trigger(); });
    if (answer != DialogAnswer::Accepted) return "the index dialog refused " + Quoted(value);
  } else {
    return "unknown medium " + Quoted(item) + " (vacuum, air or user VALUE)";
  }
  return {};
}

}  // namespace

DialogAnswer AnsweringModalDialog(const QString& text, const std::function<void()>& act) {
  QTimer answer;
  QElapsedTimer clock;
  clock.start();
  bool answered = false;
  DialogAnswer outcome = DialogAnswer::None;
  // Polled, because the dialog's own event loop is the only place where it can be answered.
  answer.setInterval(1);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) return;
    if (!answered) {
      answered = true;
      outcome = Answer(dialog, text);
    }
    if (dialog->isVisible() && clock.elapsed() > kDialogDeadlineMs) {
      if (auto* modal = qobject_cast<QDialog*>(dialog)) {
        modal->reject();
      } else {
        dialog->close();
      }
    }
  });
  answer.start();
  act();
  return outcome;
}

std::string TypeIntoField(OpticsWindow& window, int index, const QString& text, bool commit) {
  QLineEdit* edit = window.FieldEdit(index);
  if (edit == nullptr) return "unknown " + FieldName(index);
  if (!edit->isEnabled()) return FieldName(index) + " is disabled";
  if (edit->isReadOnly()) return FieldName(index) + " is read-only";
  TypeInto(edit, text);
  if (commit) PressKey(edit, Qt::Key_Return, QStringLiteral("\r"));
  return {};
}

std::string LeaveField(OpticsWindow& window, int index) {
  QLineEdit* edit = window.FieldEdit(index);
  if (edit == nullptr) return "unknown " + FieldName(index);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
  return {};
}

std::string PressEscapeInField(OpticsWindow& window, int index) {
  QLineEdit* edit = window.FieldEdit(index);
  if (edit == nullptr) return "unknown " + FieldName(index);
  PressKey(edit, Qt::Key_Escape, QStringLiteral("\x1b"));
  return {};
}

std::string PickUnit(OpticsWindow& window, int index, std::string_view unit) {
  if (window.FieldEdit(index) == nullptr) return "unknown " + FieldName(index);
  QComboBox* box = window.FieldUnitBox(index);
  if (box == nullptr) return FieldName(index) + " has no unit list";
  if (!box->isEnabled()) return "the unit list of " + FieldName(index) + " is disabled";
  const std::optional<int> item = FindItem(box, unit);
  if (!item) return "unknown unit " + Quoted(unit) + " of " + FieldName(index);
  Pick(box, *item);
  return {};
}

std::string Choose(OpticsWindow& window, std::string_view list, std::string_view item) {
  if (list == "medium") return ChooseMedium(window, item);
  QComboBox* box = window.ChoiceList(list);
  if (box == nullptr) return "this window has no list " + Quoted(list);
  if (!box->isEnabled()) return "the list " + Quoted(list) + " is disabled";
  const std::optional<int> index = FindItem(box, item);
  if (!index) return "unknown item " + Quoted(item) + " of the list " + Quoted(list);
  // A heading groups the items below it; as in the drop-down list, it cannot be picked.
  if (!IsChoosable(box, *index)) return "the item " + Quoted(item) + " of the list " + Quoted(list) + " is a heading";
  Pick(box, *index);
  if (box->currentIndex() == *index) return {};
  // The window went back to its choice before. A note it gave on this item says why.
  const std::string refused = "the list " + Quoted(list) + " refused ";
  const std::string about = box->itemText(*index).toStdString() + ": ";
  for (const NamedText& text : window.OutputTexts()) {
    const std::string note = text.text.toStdString();
    if (text.name == QLatin1String("note") && note.starts_with(about)) return refused + note;
  }
  return refused + Quoted(item);
}

std::string PickPopupItem(OpticsWindow& window, int index, std::string_view caption) {
  QLineEdit* edit = window.FieldEdit(index);
  if (edit == nullptr) return "unknown " + FieldName(index);
  // A greyed edit gets no right click, so it has no pop-up menu to pick from either.
  if (!edit->isEnabled()) return FieldName(index) + " is disabled";
  QMenu* menu = window.PopupFieldMenu(edit, edit->mapToGlobal(edit->rect().center()));
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && Caption(action).toStdString() == caption) chosen = action;
  }
  // A click on an item closes the menu before the item acts.
  menu->hide();
  if (chosen == nullptr) return "unknown item " + Quoted(caption) + " in the pop-up menu of " + FieldName(index);
  if (!chosen->isEnabled()) return "the item " + Quoted(caption) + " is disabled";
  chosen->trigger();
  return {};
}

std::string ClickControl(OpticsWindow& window, std::string_view name) {
  QObject* target = window.findChild<QObject*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  std::function<void()> click;
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    click = [button] { button->click(); };
  } else if (auto* action = qobject_cast<QAction*>(target)) {
    click = [action] { action->trigger(); };
  } else if (auto* widget = qobject_cast<QWidget*>(target)) {
    click = [widget] {
      const QPointF centre = QRectF(widget->rect()).center();
      QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(widget, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QApplication::sendEvent(widget, &release);
    };
  } else {
    return "unknown control " + Quoted(name);
  }
  // A click may open a dialog (the index dialog from userdefined1) with nothing to give it: it
  // is cancelled.
  static_cast<void>(AnsweringModalDialog(QString(), click));
  return {};
}

}  // namespace korvalin::fields
