// What the calculator window asks of the workspace around it: the windows it does not own, their
// help and placement, and the remembered work.
#pragma once

#include <cstddef>

#include "calculator/companions.hpp"

class QString;

namespace korvalin::calculator {

// The workspace implements this and hands itself to the calculator; without one, the calculator
// runs alone and its window items stay disabled.
class WorkspaceLink {
 public:
  virtual ~WorkspaceLink() = default;
  // A window's item or button was checked or unchecked, by whatever means: open or close the
  // window of that handle to match.
  virtual void WindowToggled(std::size_t handle, bool checked) = 0;
  // The definitions changed: a list on screen shows them again.
  virtual void RefreshList(Companion list) = 0;
  // Shows the help with the first occurrence of heading at its top.
  virtual void ShowHelpAt(const QString& heading) = 0;
  // The calculator shrinks to the mini window.
  virtual void ShowMini() = 0;
  // Something worth keeping changed in the calculator.
  virtual void WorkChanged() = 0;
  // "remember my work" was switched; the setting itself is stored already.
  virtual void RememberWorkSwitched(bool on) = 0;
  virtual void ExportWorksheet() = 0;
  // The calculator became the active window.
  virtual void CalculatorActivated() = 0;
  virtual void CalculatorShown() = 0;
  // Whether any other window of the program is on screen, at a close.
  [[nodiscard]] virtual bool OtherWindowsOpen() const = 0;
  // The calculator closes: the work is kept first, then the calculator's own settings are
  // written, then CalculatorClosed says whether they were kept or erased.
  virtual void CalculatorClosing() = 0;
  virtual void CalculatorClosed(bool settingsKept) = 0;
};

}  // namespace korvalin::calculator
