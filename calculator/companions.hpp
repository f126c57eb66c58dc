// The windows the calculator's "windows" menu and tool bar open and close: its own two lists, and
// windows handed over without its knowing what they are (the optics windows).
#pragma once

#include <QIcon>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

class QWidget;

namespace korvalin::calculator {

enum class Companion {
  Functions,
  Variables,
};

// One row per list window, in menu order; each has a tool-bar button showing a caption.
struct CompanionRow {
  Companion which;
  std::string_view menuName;
  std::string_view menuCaption;
  std::string_view buttonName;
  std::string_view buttonHint;
  std::string_view buttonCaption;
};

inline constexpr std::array<CompanionRow, 2> kCompanionRows = {{
    {Companion::Functions, "Funktionen1", "&functions", "SpeedButton5", "user defined functions", " f(x) "},
    {Companion::Variables, "Variablen1", "&variables", "SpeedButton6", "user defined variables", " var "},
}};

// Rows are looked up by their Companion, so the table must keep the enum's order.
constexpr bool RowsFollowEnum() {
  for (std::size_t i = 0; i < kCompanionRows.size(); ++i) {
    if (static_cast<std::size_t>(kCompanionRows[i].which) != i) return false;
  }
  return true;
}
static_assert(RowsFollowEnum());

// A window handed over: its menu item stands before the lists' items, ordered by
// menuPosition; its button, where it has one, after the lists' buttons in the order the windows
// were added. make() creates the window the first time it is opened; whoever hands the window
// over owns it.
struct WindowEntry {
  QString menuName{};
  QString menuCaption{};
  int menuPosition = 0;
  QString buttonName{};  // empty: no button
  QString buttonHint{};
  QIcon icon{};
  std::function<QWidget*()> make{};
};

}  // namespace korvalin::calculator
