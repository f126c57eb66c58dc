// The rows the list windows show for the built-in constants and functions, beside the user's own.
#pragma once

#include <string>
#include <vector>

namespace korvalin::calculator {

// One row of a built-in list: its columns in order, the last one telling whether one of the
// user's definitions hides the entry ("hidden by your variable"), empty when nothing does.
struct BuiltinListRow {
  std::vector<std::string> columns;
  [[nodiscard]] const std::string& Name() const { return columns.front(); }
  [[nodiscard]] const std::string& Note() const { return columns.back(); }
};

// The physical constants: name, value (as input text), unit, "exact" or "CODATA 2022", note.
[[nodiscard]] std::vector<BuiltinListRow> BuiltinConstantRows();

// The values the program provides to the default engine, oldest first: name, value (or "no
// value"), unit, quantity, note.
[[nodiscard]] std::vector<BuiltinListRow> ProvidedValueRows();

// The built-in functions, keyword ones first, then the named ones: call ("atan2(y;x)"),
// description, note.
[[nodiscard]] std::vector<BuiltinListRow> BuiltinFunctionRows();

// What the note column says when the user's definitions hide name; empty when none does. A
// function hides before a variable, as in expressions.
[[nodiscard]] std::string HiddenBy(const std::string& name);

}  // namespace korvalin::calculator
