// The calculator's commands as plain functions over the engine, so tests can drive them directly.
#include "calculator/calculation.hpp"

#include "engine/engine.hpp"
#include "engine/service.hpp"

namespace korvalin::calculator {
namespace {

// The commands below work on the input's value. A statement in the input is refused before it
// runs: only an expression can be evaluated to check it without changing a variable or function.
bool IsExpression(Engine& engine, std::string_view text) {
  return !IsStatement(text) && engine.EvaluateToValue(text).code == ErrorCode::Ok;
}

}  // namespace

CalculationStep Calculate(Engine& engine, std::string_view expression, std::int32_t format) {
  CalculationStep step;
  step.history.emplace_back(expression);
  const TextOutcome outcome = engine.EvaluateToText(expression, static_cast<NumberFormat>(format));
  step.history.push_back(OutcomeLine(outcome));
  if (outcome.code == ErrorCode::Ok) {
    step.input = outcome.text;
    step.refresh = Refresh::Variables;
  } else if (outcome.code == ErrorCode::DefinitionOk) {
    step.input = std::string();
    step.refresh = Refresh::Functions;
  }
  return step;
}

CalculationStep StoreResult(Engine& engine, std::string_view input) {
  CalculationStep step;
  if (!IsExpression(engine, input)) {
    step.history.emplace_back(kNotValid);
    return step;
  }
  std::string statement = "set t:=";
  statement.append(input);
  // The statement evaluates the input once more; should it fail all the same, t keeps its value
  // and the history shows no store.
  if (engine.EvaluateToValue(statement).code != ErrorCode::Ok) {
    step.history.emplace_back(kNotValid);
    return step;
  }
  step.history.push_back(std::move(statement));
  step.refresh = Refresh::Variables;
  return step;
}

CalculationStep Convert(Engine& engine, std::string_view keyword, std::string_view input, std::int32_t format) {
  CalculationStep step;
  if (!IsExpression(engine, input)) {
    step.history.emplace_back(kNotValid);
    return step;
  }
  std::string call(keyword);
  call.append("(").append(input).append(")");
  // The format function sets the notation itself, whatever the result format is.
  TextOutcome outcome = engine.EvaluateToText(call, static_cast<NumberFormat>(format));
  step.history.push_back(std::move(call));
  step.history.push_back(OutcomeLine(outcome));
  // A failed call leaves its error in the history and the input for correction.
  if (outcome.code != ErrorCode::Ok) return step;
  step.input = std::move(outcome.text);
  step.refresh = Refresh::Variables;
  return step;
}

CalculationStep Reformat(Engine& engine, std::string_view input, std::int32_t format) {
  CalculationStep step;
  if (IsStatement(input)) return step;
  TextOutcome outcome = engine.EvaluateToText(input, static_cast<NumberFormat>(format));
  if (outcome.code != ErrorCode::Ok) return step;
  step.history.push_back(outcome.text);
  step.input = std::move(outcome.text);
  step.refresh = Refresh::Variables;
  return step;
}

}  // namespace korvalin::calculator
