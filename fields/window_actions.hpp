// The user's actions on an optics window, delivered to its widgets as keys, focus changes, list
// picks and menu items, for the scripted window driver and the tests alike. Each returns an empty
// text on success, otherwise what was unknown or impossible.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace korvalin::fields {

class OpticsWindow;

// Replaces the text of field index as typing over its selected text does; with commit, Enter follows.
[[nodiscard]] std::string TypeIntoField(OpticsWindow& window, int index, const QString& text, bool commit);
// The focus moves from field index to another control of the window.
[[nodiscard]] std::string LeaveField(OpticsWindow& window, int index);
[[nodiscard]] std::string PressEscapeInField(OpticsWindow& window, int index);
// Picks a unit of the field's list by its name, or by "#K" for item K counted from 0.
[[nodiscard]] std::string PickUnit(OpticsWindow& window, int index, std::string_view unit);
// Picks an item of one of the window's own lists by its script name; "medium" takes vacuum, air
// or "user VALUE", which answers the index dialog with VALUE; a VALUE the dialog refuses is an error,
// as is an item the window refuses (a glass without an index at the wavelength), with its reason.
[[nodiscard]] std::string Choose(OpticsWindow& window, std::string_view list, std::string_view item);
// Opens the field's pop-up menu and picks the item of that caption.
[[nodiscard]] std::string PickPopupItem(OpticsWindow& window, int index, std::string_view caption);
// Clicks the button, menu item or other control of that object name. An index dialog the click
// opens is cancelled.
[[nodiscard]] std::string ClickControl(OpticsWindow& window, std::string_view name);

// What became of the modal dialog an action opened.
enum class DialogAnswer {
  None,      // no dialog ran
  Accepted,  // the text and Enter closed it
  Refused,   // it was still open after them and was cancelled
};

// Runs act; if act opens a modal dialog, it is answered once it runs: the text typed into its edit
// and Enter, then Escape if it is still open (a refused or empty text). A dialog that never runs
// costs nothing, and one still open after a few seconds is closed, so no caller can hang on it.
[[nodiscard]] DialogAnswer AnsweringModalDialog(const QString& text, const std::function<void()>& act);

}  // namespace korvalin::fields
