// Each optics window's own section of the help: what it calculates, by which formulas, under
// which conventions and assumptions, from which sources, and a worked example the tests repeat.
#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace korvalin::calculator {

// A value typed into a field of the window: its symbol as the help prints it (rich text), the
// text typed, and the unit the field shows it in (empty for a field without one).
struct ExampleInput {
  int field;
  std::string_view symbol;
  std::string_view typed;
  std::string_view unit;
};

// A field's text after the inputs: symbol, the text the field shows and its unit.
struct ExampleResult {
  int field;
  std::string_view symbol;
  std::string_view shown;
  std::string_view unit;
};

// A text of the window besides its fields (its regime line, say), by the name scripts print it under.
struct ExampleText {
  std::string_view name;
  std::string_view text;
};

struct OpticsHelpSection {
  std::string_view window;   // the window's script name, as the optics registry lists it
  std::string_view heading;  // the section's heading, which the window's help key scrolls to
  std::string_view body;     // rich text, Latin-1 with entities
  // The worked example: typed in this order into the window as it opens, then what it shows.
  std::span<const ExampleInput> inputs;
  std::span<const ExampleResult> results;
  std::span<const ExampleText> texts = {};
};

// In the order the help prints them.
[[nodiscard]] std::span<const OpticsHelpSection> OpticsHelpSections();

// One section as rich text: its heading, its body and its worked example.
[[nodiscard]] QString OpticsSectionHtml(const OpticsHelpSection& section);

}  // namespace korvalin::calculator
