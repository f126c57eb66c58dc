// Key bindings and history rules of the calculator window, free of widgets.
#include "calculator/input_rules.hpp"

#include <QKeySequence>
#include <algorithm>
#include <array>

namespace korvalin::calculator {
namespace {

// Mode of the decimal point shift by modifier and direction; Alt wins over Shift.
struct ShiftBinding {
  bool alt;
  bool shift;
  int leftMode;
  int rightMode;
};

constexpr std::array<ShiftBinding, 3> kShiftBindings = {{
    {true, false, 0, 1},
    {false, true, 2, 3},
    {false, false, 4, 5},
}};

// The tool-bar commands without a menu item, each on one exact key combination. Alt with a letter
// and Ctrl+Shift+Delete are taken by nothing else in the window: the menu bar's mnemonics are Alt+S
// and Alt+L, and the input line and the history use Ctrl, Ctrl+Shift and Ctrl+Alt only with the
// letters M, R, X, C and the arrows.
struct ToolKey {
  WindowCommand command;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

constexpr std::array<ToolKey, 3> kToolKeys = {{
    {WindowCommand::Degree, Qt::Key_D, Qt::AltModifier},
    {WindowCommand::Radian, Qt::Key_R, Qt::AltModifier},
    {WindowCommand::ClearHistory, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier},
}};

Qt::KeyboardModifiers WithoutKeypad(Qt::KeyboardModifiers modifiers) { return modifiers & ~Qt::KeypadModifier; }

}  // namespace

WindowKey WindowKeyCommand(int key, Qt::KeyboardModifiers modifiers) {
  modifiers = WithoutKeypad(modifiers);
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);

  if (control && !alt && (key == Qt::Key_M || key == Qt::Key_R)) {
    return {key == Qt::Key_M ? WindowCommand::Store : WindowCommand::Recall, 0};
  }
  if (control && (key == Qt::Key_Left || key == Qt::Key_Right)) {
    const auto binding = std::find_if(kShiftBindings.begin(), kShiftBindings.end(),
                                      [&](const ShiftBinding& b) { return b.alt == alt && (alt || b.shift == shift); });
    return {WindowCommand::ShiftPoint, key == Qt::Key_Left ? binding->leftMode : binding->rightMode};
  }
  for (const ToolKey& toolKey : kToolKeys) {
    if (toolKey.key == key && toolKey.modifiers == modifiers) return {toolKey.command, 0};
  }
  if (modifiers == Qt::NoModifier && key == Qt::Key_Up) return {WindowCommand::BrowseUp, 0};
  if (modifiers == Qt::NoModifier && key == Qt::Key_Down) return {WindowCommand::BrowseDown, 0};
  return {};
}

QString WindowKeyText(WindowCommand command) {
  for (const ToolKey& toolKey : kToolKeys) {
    if (toolKey.command == command) {
      return QKeySequence(QKeyCombination(toolKey.modifiers, toolKey.key)).toString(QKeySequence::PortableText);
    }
  }
  return {};
}

InputCommand InputKeyCommand(int key, Qt::KeyboardModifiers modifiers) {
  modifiers = WithoutKeypad(modifiers);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return InputCommand::Calculate;
  if (key == Qt::Key_Escape) return InputCommand::Clear;
  // Ctrl+X arrives as character 24 with or without Shift; it never cuts here.
  if (key == Qt::Key_X && modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)) {
    return InputCommand::DefineVariable;
  }
  return InputCommand::None;
}

int BrowseTarget(int currentRow, bool anySelected, int rowCount, bool up) {
  if (rowCount <= 0) return -1;
  const int last = rowCount - 1;
  if (!anySelected || currentRow < 0 || currentRow > last) return last;
  return up ? std::max(currentRow - 1, 0) : std::min(currentRow + 1, last);
}

QString DefineAsVariable(const QString& text) { return QStringLiteral("set variable:=") + text; }

QString JoinLines(const QStringList& lines, bool breakAfterLast) {
  const QString crlf = QStringLiteral("\r\n");
  QString text = lines.join(crlf);
  if (breakAfterLast && !lines.isEmpty()) text += crlf;
  return text;
}

}  // namespace korvalin::calculator
