// The help key F1 of a calculator companion window: the help, scrolled to the part about it.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace korvalin::calculator {

class TRechner;

// The help sections the companion windows open.
inline constexpr const char* kCalculatorHelpHeading = "HOW TO USE THE CALCULATOR";
inline constexpr const char* kListsHelpHeading = "The functions and variables windows";

// Gives window the key F1 (an action named HelpKey), which shows rechner's help with heading at its top.
QAction* AddHelpKey(QWidget& window, TRechner& rechner, const char* heading);

}  // namespace korvalin::calculator
