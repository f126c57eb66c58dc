// Accessible interfaces of plain-widget windows and of the read-only document view.
#include "calculator/accessible_views.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace korvalin::calculator {
namespace {

// Offsets count characters of the document's plain text, which has one character for every
// position of the document, so they are the document's cursor positions as they are.
class DocumentInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DocumentInterface(DocumentView* view) : QAccessibleWidget(view, QAccessible::Document) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    const QTextCursor cursor = View()->textCursor();
    const bool any = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = any ? cursor.selectionStart() : 0;
    *endOffset = any ? cursor.selectionEnd() : 0;
  }
  [[nodiscard]] int selectionCount() const override { return View()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = View()->textCursor();
    cursor.clearSelection();
    View()->setTextCursor(cursor);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = View()->textCursor();
    cursor.setPosition(Clamped(startOffset));
    cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
    View()->setTextCursor(cursor);
  }

  [[nodiscard]] int cursorPosition() const override { return View()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = View()->textCursor();
    cursor.setPosition(Clamped(position));
    View()->setTextCursor(cursor);
  }

  [[nodiscard]] QString text(int startOffset, int endOffset) const override {
    const QString plain = View()->document()->toPlainText();
    const int start = std::clamp(startOffset, 0, static_cast<int>(plain.size()));
    const int end =
        endOffset < 0 ? static_cast<int>(plain.size()) : std::clamp(endOffset, start, static_cast<int>(plain.size()));
    return plain.mid(start, end - start);
  }
  [[nodiscard]] int characterCount() const override { return View()->document()->characterCount() - 1; }

  [[nodiscard]] QRect characterRect(int offset) const override {
    QTextCursor cursor(View()->document());
    cursor.setPosition(Clamped(offset));
    QRect rect = View()->cursorRect(cursor);
    const QString character = text(offset, offset + 1);
    rect.setWidth(std::max(1, View()->fontMetrics().horizontalAdvance(character)));
    return rect.translated(View()->viewport()->mapToGlobal(QPoint(0, 0)));
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    return View()->cursorForPosition(View()->viewport()->mapFromGlobal(point)).position();
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    setSelection(0, startIndex, endIndex);
    View()->ensureCursorVisible();
  }
  [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // No text attributes are reported; the whole text is one run.
    static_cast<void>(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  [[nodiscard]] DocumentView* View() const { return static_cast<DocumentView*>(widget()); }
  [[nodiscard]] int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(DocumentView::staticMetaObject.className())) {
    return new DocumentInterface(static_cast<DocumentView*>(object));
  }
  // Reached only by widgets no more specific interface claimed: Qt makes them filler panes.
  if (className == QLatin1String("QWidget")) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    switch (widget->windowType()) {
      case Qt::Window:
      case Qt::Tool:
        return new QAccessibleWidget(widget, QAccessible::Window);
      case Qt::Dialog:
        return new QAccessibleWidget(widget, QAccessible::Dialog);
      default:
        return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

void NameScrollBars(QAbstractScrollArea& view) {
  view.verticalScrollBar()->setAccessibleName(view.accessibleName() + QStringLiteral(" vertical scroll"));
  view.horizontalScrollBar()->setAccessibleName(view.accessibleName() + QStringLiteral(" horizontal scroll"));
}

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(CreateInterface);
    return true;
  }();
  static_cast<void>(installed);
}

DocumentView::DocumentView(QWidget* parent) : QTextBrowser(parent) {
  setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void DocumentView::keyPressEvent(QKeyEvent* event) {
  QTextBrowser::keyPressEvent(event);
  // Showing the caret alone would stop short of the document's margin at either end.
  if (event->matches(QKeySequence::MoveToStartOfDocument) || event->matches(QKeySequence::SelectStartOfDocument)) {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
  } else if (event->matches(QKeySequence::MoveToEndOfDocument) || event->matches(QKeySequence::SelectEndOfDocument)) {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  }
}

}  // namespace korvalin::calculator
