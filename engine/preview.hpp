// What Enter would give for a line, worked out without running it: nothing is stored or changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "number_format.hpp"

namespace korvalin {

class Engine;

enum class PreviewKind { Empty, Value, Defines, Error, Skipped };

struct Preview {
  PreviewKind kind = PreviewKind::Empty;
  // "= 7.0710678118655", "defines a = 5", "defines gauss(x;w)", "error at 10: ) expected.", or
  // why the line was not tried.
  std::string text;
};

// Lines past these are not tried while typing, so a pasted page of text never makes a key wait;
// Enter still calculates them.
inline constexpr std::size_t kMaxPreviewLength = 1000;
inline constexpr int kMaxPreviewNesting = 64;

// The line as Enter would evaluate it in engine, in format. A set statement or function
// definition is checked, not run: the preview names what it would define, and the tables stay
// as they are.
[[nodiscard]] Preview PreviewLine(Engine& engine, std::string_view line, NumberFormat format);
// The same in the default engine.
[[nodiscard]] Preview PreviewLine(std::string_view line, NumberFormat format);

}  // namespace korvalin
