// Completing names as they are typed: the name at the caret, and the names that could finish it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "provided_values.hpp"
#include "symbols.hpp"

namespace korvalin {

// The name the caret is in or just after: its first character and its length in the line.
struct NameSpan {
  std::size_t start = 0;
  std::size_t length = 0;
};

// The name around caret, as the scanner cuts the line; nothing when the caret is not in a name
// or the letters belong to a number (2e5, 0x1F, 532n) or follow one without a blank (5kab).
// Letters run back at most kMaxNameScan characters: no name is longer, and a line of 100,000
// letters costs no more than a short one.
[[nodiscard]] std::optional<NameSpan> NameAtCaret(std::string_view line, std::size_t caret);
inline constexpr std::size_t kMaxNameScan = 64;

enum class CompletionKind { Variable, Function, Builtin, Constant };

struct Completion {
  std::string name;
  // A variable's value ("= 1.064e-6"), a function's parameters ("(x;w)"), a built-in's description.
  std::string detail;
  CompletionKind kind = CompletionKind::Variable;
  // What taking it writes: the name, and an opening bracket after a function that takes one.
  [[nodiscard]] std::string Inserted() const;
};

// Every name that starts with prefix, letter case aside: the user's variables and functions
// first, then the built-in words, pi, the named functions, the physical constants and (given an
// engine) the provided values that none of the user's names hides, each group in alphabetical order. An empty prefix
// gives all. At most kMaxCompletions; typing on narrows the list.
[[nodiscard]] std::vector<Completion> Completions(std::string_view prefix, const VariableTable& variables,
                                                  const FunctionTable& functions);
class Engine;
// The same over engine's tables, with the values the program provides beside the built-ins
// (listed as constants, their detail the quantity, unit and value, or "no value").
[[nodiscard]] std::vector<Completion> Completions(std::string_view prefix, const Engine& engine);
// The same over the tables every window shares (the default engine's).
[[nodiscard]] std::vector<Completion> Completions(std::string_view prefix);
inline constexpr std::size_t kMaxCompletions = 64;

}  // namespace korvalin
