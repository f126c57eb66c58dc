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

struct Message {
  std::int32_t code;
  std::string_view text;
};

constexpr std::array<Message, 16> kMessages{{
    {0, "OK."},
    {1, "missing parameter."},
    {2, "division by zero."},
    {3, "LN,LOG of negative number."},
    {4, "SQRT of negative number."},
    {5, "invalid power."},
    {6, "invalid parameter in trig. function."},
    {100, ") expected."},
    {101, "unexpected end of expression."},
    {102, "(,number or function expected."},
    {103, "end of expression expected."},
    {104, "identifier expected."},
    {105, "multiple identical identifiers."},
    {107, "undefined variable."},
    {108, "definition ok."},
    {110, ":= expected."},
}};
constexpr Message kInternalErrorMessage{200, "internal error."};

Status serviceStatus;

// Codes and positions leave the service as 16-bit values; positions in longer texts are clamped.
std::int16_t To16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

ValueOutcome EvaluateToValue(std::string_view text) {
  ParseResult parsed = ParseText(text);
  double value = -1;
  if (parsed.tree && parsed.status.code == 0) {
    ClearEvalStatus();
    value = parsed.tree->Evaluate();
    serviceStatus = EvalStatus();
  } else {
    serviceStatus = parsed.status;
  }
  return {value, To16(serviceStatus.code), To16(serviceStatus.position)};
}

void EvaluateToText(std::string& result, std::string_view text, std::int16_t& code, std::int16_t& position,
                    NumberFormat format) {
  ParseResult parsed = ParseText(text);
  if (parsed.tree && parsed.status.code == 0) {
    ClearEvalStatus();
    // Formatting evaluates the root; a domain error leaves 0 in the format and the code says so.
    result = parsed.tree->FormatResult(format);
    serviceStatus = EvalStatus();
  } else {
    if (parsed.tree) result = "error";
    serviceStatus = parsed.status;
  }
  code = To16(serviceStatus.code);
  position = To16(serviceStatus.position);
}

void ErrorMessage(std::string& text, std::int32_t code) {
  if (code == kInternalErrorMessage.code) {
    text = kInternalErrorMessage.text;
    return;
  }
  const auto it = std::find_if(kMessages.begin(), kMessages.end(), [code](const Message& m) { return m.code == code; });
  if (it != kMessages.end()) text = it->text;
}

std::string OutcomeLine(std::int16_t code, const std::string& result) {
  if (code == kOk) return result;
  std::string message;
  ErrorMessage(message, code);
  if (code == kDefinitionOk) return message;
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
