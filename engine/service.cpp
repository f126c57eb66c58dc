// The default engine's evaluation, error messages, and starting and stopping the engine.
#include "service.hpp"

#include <algorithm>
#include <array>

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

constexpr std::array<Message, 18> kMessages{{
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
    {NoValue, "no value: the laser has none for this quantity."},
    {NestedTooDeeply, "expression nested too deeply."},
}};

}  // namespace

ValueOutcome EvaluateToValue(std::string_view text) { return DefaultEngine().EvaluateToValue(text); }

TextOutcome EvaluateToText(std::string_view text, NumberFormat format) {
  return DefaultEngine().EvaluateToText(text, format);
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

void SetAngleMode(AngleMode mode) { DefaultEngine().SetAngleMode(mode); }
AngleMode CurrentAngleMode() { return DefaultEngine().Angle(); }

void StartEngine() {
  ReleaseTokenPatterns();
  ReleasePatterns();
  DefaultEngine().Reset();
  CompileTokenPatterns();
}

void ShutdownEngine() {
  ReleaseTokenPatterns();
  ReleasePatterns();
  DefaultEngine().Variables().Clear();
  DefaultEngine().Functions().Clear();
  DefaultEngine().Provided().ClearPrefix({});
}

}  // namespace korvalin
