// A value typed with its unit ("1.064 um" in a field shown in nm), and the engineering number
// that looks like one ("532n" in a field shown in nm), for the commit of a field's text.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvalin::fields {

struct TypedUnit {
  std::string_view expression;  // the text before the unit, blanks kept
  int unit = 0;                 // the entry of the field's unit table
};

// When text ends in the name of one of units (after optional blanks), with an expression before
// it: that expression and the unit. µm, μm and um name the same unit, as do Å and A, and ° and
// deg. The longest name that fits wins ("1/cm" over "cm", "nm" over "m").
[[nodiscard]] std::optional<TypedUnit> SplitTypedUnit(std::string_view text, std::span<const std::string> units);

// The note for a text that is a single engineering number ("532n") committed in a unit that has
// a prefix of its own ("nm"): the number it was taken as and what to type for the other meaning,
// "532n = 5.32e-7 nm; for 532 nm type 532 nm". Empty when the text is no such trap. shownValue
// is the value in that unit, as the field shows it.
[[nodiscard]] std::string EngineeringNumberNote(std::string_view text, std::string_view unit, double unitFactor,
                                                const std::string& shownValue);

class TLinkedField;

// The calculator's evaluation of a text: its value, or nothing for a text that fails.
using Evaluator = std::function<std::optional<double>(std::string_view text)>;
// Whether a text is a statement: its evaluation changes variables or functions, even when text
// after the statement then fails.
using StatementTest = std::function<bool(std::string_view text)>;

// The value of a field's text in the field's selected unit: the text as an expression, or else
// an expression followed by a unit of the field's own table, converted. Nothing when neither
// evaluates, or when the unit named is another entry of the same factor (a scale, not a unit).
// A statement is evaluated once: when it ends in a unit, only the part before the unit.
[[nodiscard]] std::optional<double> ValueInSelectedUnit(std::string_view text, const TLinkedField& field,
                                                        const Evaluator& evaluate, const StatementTest& isStatement);

}  // namespace korvalin::fields
