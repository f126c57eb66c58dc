// The engine's only door: evaluate a line to a value or a result text, with error codes and messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "expr_tree.hpp"
#include "number_format.hpp"

namespace korvalin {

// Codes the windows compare against; the rest only pass through ErrorMessage.
inline constexpr std::int16_t kOk = 0;
inline constexpr std::int16_t kDefinitionOk = 108;
inline constexpr std::int16_t kInternalError = 200;

struct ValueOutcome {
  double value = -1;  // meaningful only when code is 0
  std::int16_t code = 0;
  std::int16_t position = 0;
};

// Evaluates one statement or expression. On a syntax error or a definition the value is -1.
[[nodiscard]] ValueOutcome EvaluateToValue(std::string_view text);

// Evaluates text and writes its value in format into result. A syntax error leaves "error" in
// result when a tree was built; a definition (108) leaves result as it was passed.
void EvaluateToText(std::string& result, std::string_view text, std::int16_t& code, std::int16_t& position,
                    NumberFormat format);

// Sets text to the message of code; a code without a message (106, unknown codes) leaves it.
void ErrorMessage(std::string& text, std::int32_t code);

// What the calculator's history shows for an outcome: the result, "definition ok.", or
// "error: " and the message.
std::string OutcomeLine(std::int16_t code, const std::string& result);

void SetAngleMode(AngleMode mode);

// Empties the pattern registry and the symbol tables, sets Radian and compiles the token table.
void StartEngine();
// Releases the compiled patterns and both symbol tables.
void ShutdownEngine();

}  // namespace korvalin
