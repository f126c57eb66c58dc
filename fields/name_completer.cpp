// The completion list and the parameter tip of a line edit, driven from the line's own key events.
#include "fields/name_completer.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/call_tip.hpp"

namespace korvalin::fields {
namespace {

// Letters of a name typed before the list opens by itself.
constexpr int kLettersBeforeList = 2;
constexpr int kVisibleRows = 8;
// Windows that show beside the line without taking the focus or the keyboard from it.
constexpr Qt::WindowFlags kFloating = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString EntryText(const Completion& entry) {
  const QString name = FromUtf8(entry.name);
  const QString detail = FromUtf8(entry.detail);
  switch (entry.kind) {
    case CompletionKind::Variable:
      return name + QLatin1Char(' ') + detail;
    case CompletionKind::Function:
      return name + detail;
    case CompletionKind::Builtin:
    case CompletionKind::Constant:
      break;
  }
  return name + QStringLiteral(" \u2014 ") + detail;
}

// The tip of a call: "gauss(x;<b>w</b>):=...", "atan2(<b>y</b>;x) — angle ..." or "sqrt — square root".
QString TipHtml(const CallTip& call) {
  const QString name = FromUtf8(call.name).toHtmlEscaped();
  QStringList parameters;
  for (std::size_t i = 0; i < call.parameters.size(); ++i) {
    const QString parameter = FromUtf8(call.parameters[i]).toHtmlEscaped();
    parameters << (i == call.current ? QStringLiteral("<b>%1</b>").arg(parameter) : parameter);
  }
  if (!call.description.empty()) {
    const QString description = FromUtf8(call.description).toHtmlEscaped();
    if (parameters.isEmpty()) return QStringLiteral("<b>%1</b> \u2014 %2").arg(name, description);
    return QStringLiteral("%1(%2) \u2014 %3").arg(name, parameters.join(QLatin1Char(';')), description);
  }
  return QStringLiteral("%1(%2):=%3").arg(name, parameters.join(QLatin1Char(';')), FromUtf8(call.body).toHtmlEscaped());
}

// The engine counts in bytes of UTF-8, the line in characters.
std::size_t ByteIndex(const QString& text, int characters) {
  return static_cast<std::size_t>(text.left(characters).toUtf8().size());
}
int CharacterIndex(const std::string& bytes, std::size_t index) {
  return static_cast<int>(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(index)).size());
}

QRect CaretRect(const QLineEdit& line) { return line.inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

bool Plain(Qt::KeyboardModifiers modifiers) { return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

NameCompleter::NameCompleter(QLineEdit& line, Engine& engine) : QObject(&line), line_(line), engine_(engine) {
  line_.installEventFilter(this);
  connect(&line_, &QLineEdit::textEdited, this, &NameCompleter::TextEdited);
  connect(&line_, &QLineEdit::cursorPositionChanged, this, &NameCompleter::CaretMoved);
}

bool NameCompleter::ListShown() const { return list_ != nullptr && list_->isVisible(); }

QStringList NameCompleter::Entries() const {
  QStringList texts;
  for (const Completion& entry : entries_) texts << EntryText(entry);
  return texts;
}

bool NameCompleter::TipShown() const { return tip_ != nullptr && tip_->isVisible(); }

QString NameCompleter::TipText() const { return tip_ != nullptr ? tip_->text() : QString(); }

bool NameCompleter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &line_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto& key = static_cast<QKeyEvent&>(*event);
      const Qt::KeyboardModifiers modifiers = key.modifiers();
      if (ListShown() && ListKey(key.key(), modifiers)) {
        // An override accepted keeps the key from the window's shortcuts, so the press comes here.
        if (event->type() == QEvent::ShortcutOverride) {
          event->accept();
        } else {
          if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
            const int row = list_->currentRow() + (key.key() == Qt::Key_Down ? 1 : -1);
            list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
          } else if (key.key() == Qt::Key_Escape) {
            Close();
          } else {
            Take(list_->currentRow());
          }
        }
        return true;
      }
      if (event->type() == QEvent::ShortcutOverride) break;
      const bool control = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
      if (control && key.key() == Qt::Key_Space) {
        Update(true, true);
        return true;
      }
      const bool typing = !key.text().isEmpty() && key.text().front().isPrint() &&
                          !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
      const bool erasing = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
      pending_ = typing ? Pending::Open : erasing ? Pending::Narrow : Pending::None;
      break;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
      HideAll();
      break;
    case QEvent::FocusIn:
      UpdateTip();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool NameCompleter::ListKey(int key, Qt::KeyboardModifiers modifiers) {
  if (!Plain(modifiers)) return false;
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Tab || key == Qt::Key_Return ||
         key == Qt::Key_Enter || key == Qt::Key_Escape;
}

void NameCompleter::TextEdited() {
  const Pending pending = std::exchange(pending_, Pending::None);
  if (pending == Pending::Open || (pending == Pending::Narrow && ListShown())) {
    Update(pending == Pending::Open, false);
  } else {
    Close();
  }
  UpdateTip();
}

void NameCompleter::CaretMoved() {
  // While typing, the text's own change follows and decides.
  if (pending_ != Pending::None) return;
  if (ListShown()) Update(false, false);
  UpdateTip();
}

void NameCompleter::Update(bool open, bool force) {
  const QString text = line_.text();
  const std::string bytes = text.toStdString();
  const int caret = line_.cursorPosition();
  const std::size_t byteCaret = ByteIndex(text, caret);
  std::optional<NameSpan> span = NameAtCaret(bytes, byteCaret);
  if (!span && force) {
    // Ctrl+Space between names offers every name, but never within a number.
    const bool afterWord = byteCaret > 0 && (std::isalnum(static_cast<unsigned char>(bytes[byteCaret - 1])) != 0 ||
                                             bytes[byteCaret - 1] == '.' || bytes[byteCaret - 1] == ',');
    if (!afterWord) span = NameSpan{byteCaret, 0};
  }
  if (!span || (!open && !ListShown())) {
    Close();
    return;
  }
  const std::string prefix = bytes.substr(span->start, byteCaret - span->start);
  if (!force && !ListShown() && prefix.size() < static_cast<std::size_t>(kLettersBeforeList)) {
    Close();
    return;
  }
  entries_ = Completions(prefix, engine_);
  // A list offering only the name already written has nothing to add.
  const std::string written = bytes.substr(span->start, span->length);
  if (entries_.empty() || (!force && entries_.size() == 1 && entries_.front().name == written)) {
    Close();
    return;
  }
  nameStart_ = CharacterIndex(bytes, span->start);
  nameLength_ = CharacterIndex(bytes, span->start + span->length) - nameStart_;
  ShowList();
}

void NameCompleter::ShowList() {
  if (list_ == nullptr) {
    list_ = new QListWidget(&line_);
    list_->setWindowFlags(kFloating);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setObjectName(QStringLiteral("completions"));
    list_->setAccessibleName(QStringLiteral("completions"));
    list_->verticalScrollBar()->setAccessibleName(QStringLiteral("completions vertical scroll"));
    list_->horizontalScrollBar()->setAccessibleName(QStringLiteral("completions horizontal scroll"));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The mouse takes a name as Tab and Enter do.
    connect(list_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) { Take(list_->row(item)); });
  }
  list_->clear();
  list_->addItems(Entries());
  list_->setCurrentRow(0);
  const int rows = std::min(list_->count(), kVisibleRows);
  const int frame = 2 * list_->frameWidth();
  list_->resize(std::max(list_->sizeHintForColumn(0) + frame + list_->verticalScrollBar()->sizeHint().width(), 120),
                rows * list_->sizeHintForRow(0) + frame);
  list_->move(line_.mapToGlobal(CaretRect(line_).bottomLeft()));
  list_->show();
}

void NameCompleter::Take(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) return;
  QString inserted = FromUtf8(entries_[static_cast<std::size_t>(row)].Inserted());
  const QString text = line_.text();
  const int after = nameStart_ + nameLength_;
  // A bracket already there is used rather than doubled.
  const bool bracketThere = inserted.endsWith(QLatin1Char('(')) && text.mid(after).trimmed().startsWith('(');
  if (bracketThere) inserted.chop(1);
  Close();
  line_.setSelection(nameStart_, nameLength_);
  line_.insert(inserted);
  if (bracketThere)
    line_.setCursorPosition(
        static_cast<int>(text.indexOf(QLatin1Char('('), after) - nameLength_ + inserted.size() + 1));
  UpdateTip();
}

void NameCompleter::Close() {
  if (list_ != nullptr) list_->hide();
}

void NameCompleter::UpdateTip() {
  const QString text = line_.text();
  const std::optional<CallTip> call = line_.hasFocus()
                                          ? CallAtCaret(text.toStdString(), ByteIndex(text, line_.cursorPosition()),
                                                        engine_.Functions(), engine_.Variables())
                                          : std::nullopt;
  if (!call) {
    if (tip_ != nullptr) tip_->hide();
    return;
  }
  if (tip_ == nullptr) {
    tip_ = new QLabel(&line_);
    tip_->setWindowFlags(kFloating);
    tip_->setAttribute(Qt::WA_ShowWithoutActivating);
    tip_->setObjectName(QStringLiteral("parameters"));
    tip_->setAccessibleName(QStringLiteral("parameters"));
    tip_->setTextFormat(Qt::RichText);
    tip_->setForegroundRole(QPalette::ToolTipText);
    tip_->setBackgroundRole(QPalette::ToolTipBase);
    tip_->setAutoFillBackground(true);
    tip_->setMargin(3);
  }
  tip_->setText(TipHtml(*call));
  tip_->adjustSize();
  // Above the line, where it covers neither the typing nor the list below.
  tip_->move(line_.mapToGlobal(QPoint(CaretRect(line_).left(), -tip_->height())));
  tip_->show();
}

void NameCompleter::HideAll() {
  Close();
  if (tip_ != nullptr) tip_->hide();
}

}  // namespace korvalin::fields
