// What Enter, the store button, the conversion menu and the format menu do with the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {
class Engine;
}  // namespace korvalin

namespace korvalin::calculator {

// Which list window has to rebuild after a step.
enum class Refresh { None, Variables, Functions };

// The outcome of one command: history lines to append, in order, and the input line's new text
// when it changes.
struct CalculationStep {
  std::vector<std::string> history;
  std::optional<std::string> input;
  Refresh refresh = Refresh::None;
};

// Each command works in the engine it is given.

// The calculation loop: the expression as typed, then its result, "definition ok." or an error
// line. A faulty expression stays in the input line for correction.
[[nodiscard]] CalculationStep Calculate(Engine& engine, std::string_view expression, std::int32_t format);

// The M button, the "conv." items and the "numerical format" items work on the input's value: a
// statement or a faulty text in the input is refused and changes no variable or function.

// The M button: stores the input's value in the variable t.
[[nodiscard]] CalculationStep StoreResult(Engine& engine, std::string_view input);

// A "conv." item: keyword is the format function (hex, oct, bin, eng) wrapped around the input.
[[nodiscard]] CalculationStep Convert(Engine& engine, std::string_view keyword, std::string_view input,
                                      std::int32_t format);

// A "numerical format" item, once the format has changed: the input's value in the new format.
// An input refused changes nothing, not even the history.
[[nodiscard]] CalculationStep Reformat(Engine& engine, std::string_view input, std::int32_t format);

inline constexpr std::string_view kNotValid = "not a valid expression";

}  // namespace korvalin::calculator
