// Evaluating a line in one engine: parse with its tables, evaluate in its context, format.
#include "engine.hpp"

#include <algorithm>

#include "parser.hpp"

namespace korvalin {
namespace {

// Positions leave the engine as 16-bit values; positions in longer texts are clamped.
std::int16_t To16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

ValueOutcome Engine::EvaluateToValue(std::string_view text) {
  ParseResult parsed = ParseText(*this, text);
  double value = -1;
  Status status = parsed.status;
  if (parsed.tree && parsed.status.code == ErrorCode::Ok) {
    evaluation_.Clear();
    value = parsed.tree->Evaluate(evaluation_);
    status = evaluation_.status;
  }
  return {value, status.code, To16(status.position)};
}

TextOutcome Engine::EvaluateToText(std::string_view text, NumberFormat format) {
  ParseResult parsed = ParseText(*this, text);
  TextOutcome outcome;
  Status status = parsed.status;
  if (parsed.tree && parsed.status.code == ErrorCode::Ok) {
    evaluation_.Clear();
    // Formatting evaluates the root; a domain error leaves 0 in the format and the code says so.
    outcome.text = parsed.tree->FormatResult(format, evaluation_);
    status = evaluation_.status;
  } else if (parsed.tree) {
    outcome.text = "error";
  }
  outcome.code = status.code;
  outcome.position = To16(status.position);
  return outcome;
}

void Engine::Reset() {
  variables_.Clear();
  functions_.Clear();
  provided_.ClearPrefix({});
  evaluation_ = EvalContext{};
}

Engine& DefaultEngine() {
  static Engine engine;
  return engine;
}

VariableTable& Variables() { return DefaultEngine().Variables(); }
FunctionTable& Functions() { return DefaultEngine().Functions(); }

}  // namespace korvalin
