// What an optics window brings to the help: its own section (prose, formulas, sources and a worked
// example the tests repeat in the window), the words the help lists it by, and the count of windows.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace korvalin::fields {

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

struct HelpSection {
  std::string_view heading;  // the section's heading
  std::string_view topic;    // the window among all in a sentence: "the Fabry-Perot interferometer"
  std::string_view summary;  // what it relates, a cell of the help's table of windows (rich text)
  std::string_view body;     // rich text, Latin-1 with entities
  // The worked example: typed in this order into the window as it opens, then what it shows.
  std::span<const ExampleInput> inputs;
  std::span<const ExampleResult> results;
  std::span<const ExampleText> texts = {};
};

// An optics window as the help knows it: the name scripts use, which also anchors its section,
// its caption and its section.
struct WindowHelp {
  std::string_view name;
  std::string_view caption;
  const HelpSection* section;
};

// A count as the program's texts write it: "one" to "twenty" in words, larger ones in digits.
[[nodiscard]] std::string CountWord(std::size_t count);

}  // namespace korvalin::fields
