// How keys and history lines act on the input line: key bindings, history browsing, clipboard text.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

namespace korvalin::calculator {

// Keys the whole window sees before its controls.
enum class WindowCommand { None, Store, Recall, ShiftPoint, BrowseUp, BrowseDown, Degree, Radian, ClearHistory };

struct WindowKey {
  WindowCommand command = WindowCommand::None;
  int shiftMode = 0;  // the decimal point shifting mode, for ShiftPoint
};

[[nodiscard]] WindowKey WindowKeyCommand(int key, Qt::KeyboardModifiers modifiers);

// The key of a tool-bar command that has no menu item ("Alt+D"), as its tool tip shows it; empty
// for the other commands.
[[nodiscard]] QString WindowKeyText(WindowCommand command);

// Keys of the input line itself.
enum class InputCommand { None, Calculate, Clear, DefineVariable };

[[nodiscard]] InputCommand InputKeyCommand(int key, Qt::KeyboardModifiers modifiers);

// The history row Up or Down moves to: from the last row when nothing is selected, else one step,
// stopping at either end. -1 for an empty history.
[[nodiscard]] int BrowseTarget(int currentRow, bool anySelected, int rowCount, bool up);

// "set variable:=" and text, with the word variable at kVariableStart, kVariableLength, so typing
// a name replaces it.
[[nodiscard]] QString DefineAsVariable(const QString& text);
inline constexpr int kVariableStart = 4;
inline constexpr int kVariableLength = 8;

// History lines for the clipboard, joined by CR LF; with breakAfterLast every line ends in one.
[[nodiscard]] QString JoinLines(const QStringList& lines, bool breakAfterLast);

}  // namespace korvalin::calculator
