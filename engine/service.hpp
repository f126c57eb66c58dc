// The engine's only door: evaluate a line to a value or a result text, with error codes and messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "error_code.hpp"
#include "expr_tree.hpp"
#include "number_format.hpp"

namespace korvalin {

struct ValueOutcome {
  double value = -1;  // meaningful only when code is Ok
  ErrorCode code = ErrorCode::Ok;
  std::int16_t position = 0;
};

struct TextOutcome {
  // The value in the format asked for. "error" when a syntax error left a tree behind; empty
  // when there is nothing to show (a definition, or a syntax error that left no tree). After a
  // domain error it holds 0 in the format and the code says to ignore it.
  std::string text;
  ErrorCode code = ErrorCode::Ok;
  std::int16_t position = 0;
};

// Evaluates one statement or expression. On a syntax error or a definition the value is -1.
[[nodiscard]] ValueOutcome EvaluateToValue(std::string_view text);

// Evaluates one statement or expression and writes its value in format.
[[nodiscard]] TextOutcome EvaluateToText(std::string_view text, NumberFormat format);

// True when text is a set statement or a function definition, told by its first word alone:
// evaluating it would change the variables or functions, which an expression never does.
[[nodiscard]] bool IsStatement(std::string_view text);

// Sets text to the message of code; a code without a message (106, unknown codes) leaves it.
void ErrorMessage(std::string& text, ErrorCode code);

// What the calculator's history shows for an outcome: the result, "definition ok.", or
// "error: " and the message.
[[nodiscard]] std::string OutcomeLine(const TextOutcome& outcome);

void SetAngleMode(AngleMode mode);

// Empties the pattern registry and the symbol tables, sets Radian and compiles the token table.
void StartEngine();
// Releases the compiled patterns and both symbol tables.
void ShutdownEngine();

}  // namespace korvalin
