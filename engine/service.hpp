// The engine's door: evaluate a line in the default engine, error messages, starting and stopping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine.hpp"
#include "error_code.hpp"
#include "expr_tree.hpp"
#include "number_format.hpp"

namespace korvalin {

// Engine::EvaluateToValue and Engine::EvaluateToText of the default engine.
[[nodiscard]] ValueOutcome EvaluateToValue(std::string_view text);
[[nodiscard]] TextOutcome EvaluateToText(std::string_view text, NumberFormat format);

// True when text is a set statement or a function definition, told by its first word alone:
// evaluating it would change the variables or functions, which an expression never does.
[[nodiscard]] bool IsStatement(std::string_view text);

// Sets text to the message of code; a code without a message (106, unknown codes) leaves it.
void ErrorMessage(std::string& text, ErrorCode code);

// What the calculator's history shows for an outcome: the result, "definition ok.", or
// "error: " and the message.
[[nodiscard]] std::string OutcomeLine(const TextOutcome& outcome);

// The default engine's angle mode.
void SetAngleMode(AngleMode mode);
[[nodiscard]] AngleMode CurrentAngleMode();

// Empties the pattern registry, compiles the token table every engine scans with, and resets the
// default engine (no definitions, Radian).
void StartEngine();
// Releases the compiled patterns and the default engine's definitions.
void ShutdownEngine();

}  // namespace korvalin
