// The evaluation service: parse, evaluate, format, release; error messages; engine start and shutdown.
#include "service.hpp"

#include <algorithm>
#include <array>

#include "parser.hpp"
#include "pattern_matcher.hpp"
#include "scanner.hpp"
#include "symbols.hpp"

namespace korvalin {
namespace {

using enum ErrorCode;

struct Message {
  ErrorCode code;
  std::string_view text;
};

constexpr std::array<Message, 17> kMessages{{
    {Ok, "OK."},
    {MissingParameter, "missing parameter."},
    {DivisionByZero, "division by zero."},
    {LogOfNonPositive, "LN,LOG of negative number."},
    {SqrtOfNegative, "SQRT of negative number."},
    {InvalidPower, "invalid power."},
    {InvalidTrigParameter, "invalid parameter in trig. function."},
    {ParenExpected, ") expected."},
    {UnexpectedEnd, "unexpected end of expression."},
    {FactorExpected, "(,number or function expected."},
    {EndExpected, "end of expression expected."},
    {IdentifierExpected, "identifier expected."},
    {DuplicateIdentifier, "multiple identical identifiers."},
    {UndefinedVariable, "undefined variable."},
    {DefinitionOk, "definition ok."},
    {AssignExpected, ":= expected."},
    {NestedTooDeeply, "expression nested too deeply."},
}};

Status serviceStatus;

// Positions leave the service as 16-bit values; positions in longer texts are clamped.
std::int16_t To16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

ValueOutcome EvaluateToValue(std::string_view text) {
  ParseResult parsed = ParseText(text);
  double value = -1;
  if (parsed.tree && parsed.status.code == Ok) {
    ClearEvalStatus();
    value = parsed.tree->Evaluate();
    serviceStatus = EvalStatus();
  } else {
    serviceStatus = parsed.status;
  }
  return {value, serviceStatus.code, To16(serviceStatus.position)};
}

TextOutcome EvaluateToText(std::string_view text, NumberFormat format) {
  ParseResult parsed = ParseText(text);
  TextOutcome outcome;
  if (parsed.tree && parsed.status.code == Ok) {
    ClearEvalStatus();
    // Formatting evaluates the root; a domain error leaves 0 in the format and the code says so.
    outcome.text = parsed.tree->FormatResult(format);
    serviceStatus = EvalStatus();
  } else {
    if (parsed.tree) outcome.text = "error";
    serviceStatus = parsed.status;
  }
  outcome.code = serviceStatus.code;
  outcome.position = To16(serviceStatus.position);
  return outcome;
}

bool IsStatement(std::string_view text) {
  Token first;
  return ScanToken(text, first) && (first.code == TokenCode::SetWord || first.code == TokenCode::FunctionWord);
}

void ErrorMessage(std::string& text, ErrorCode code) {
  const auto it = std::find_if(kMessages.begin(), kMessages.end(), [code](const Message& m) { return m.code == code; });
  if (it != kMessages.end()) text = it->text;
}

std::string OutcomeLine(const TextOutcome& outcome) {
  if (outcome.code == Ok) return outcome.text;
  std::string message;
  ErrorMessage(message, outcome.code);
  if (outcome.code == DefinitionOk) return message;
  return "error: " + message;
}

void SetAngleMode(AngleMode mode) { SetCurrentAngleMode(mode); }

void StartEngine() {
  ReleaseTokenPatterns();
  ReleasePatterns();
  SetCurrentAngleMode(AngleMode::Radian);
  Variables().Clear();
  Functions().Clear();
  ClearEvalStatus();
  CompileTokenPatterns();
}

void ShutdownEngine() {
  ReleaseTokenPatterns();
  ReleasePatterns();
  Variables().Clear();
  Functions().Clear();
}

}  // namespace korvalin
