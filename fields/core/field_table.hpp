// A window's fields as data: one row per field, with its controls, texts, range, units and dependents.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korvalin::fields {

// The pop-up menu of a field edit: copy, paste and copy to calculator, or only copy and copy to
// calculator for result fields. A window can give a field a menu of its own after creation.
enum class FieldPopup { Edit, CopyOnly };

struct FieldEditStyle {
  bool readOnly = false;
  bool tabStop = true;
  // Leaving the edit, Enter and Escape run the shared handlers.
  bool commits = true;
  FieldPopup popup = FieldPopup::Edit;
};

// The style of a result field: read-only, skipped by the tab key, with the copy-only menu.
inline constexpr FieldEditStyle kResultStyle{
    .readOnly = true, .tabStop = false, .commits = false, .popup = FieldPopup::CopyOnly};

struct FieldRow {
  const char* edit;     // object name of the edit ("Edit1")
  const char* unitBox;  // object name of the unit list; null for a field without one
  const char* hint;     // tool tip and accessible name of the edit
  const char* label;    // symbol beside the edit (UTF-8); null for none
  const char* caption;  // caption before the symbol; null for none
  std::string_view range;
  int digits;
  std::string_view units;  // unit table; ignored without a unit list
  int defaultUnit;
  std::string_view dependents;
  FieldEditStyle style = {};
};

// Checks a window's table against itself: every dependent names a field of the table, every
// default unit is an entry of its unit table, every unit table and range text is well formed.
// The tables are built into the program, so a fault here is a programming error: the message
// names the window, the field and what is wrong, and an empty result means the table is sound.
[[nodiscard]] std::string CheckFieldTable(std::string_view window, std::span<const FieldRow> rows);

}  // namespace korvalin::fields
