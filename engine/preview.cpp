// The preview: parse in check mode, format the value, or describe the definition or the error.
#include "preview.hpp"

#include <algorithm>

#include "engine.hpp"
#include "parser.hpp"
#include "scanner.hpp"
#include "service.hpp"

namespace korvalin {
namespace {

int DeepestBracket(std::string_view line) {
  int depth = 0;
  int deepest = 0;
  for (const char c : line) {
    if (c == '(') deepest = std::max(deepest, ++depth);
    if (c == ')') --depth;
  }
  return deepest;
}

// The token after the first one: the name a set statement or definition defines.
std::string_view SecondToken(std::string_view line, std::size_t& after) {
  Token first;
  Token second;
  if (!ScanToken(line, first)) return {};
  const std::string_view rest = line.substr(static_cast<std::size_t>(first.length));
  if (!ScanToken(rest, second)) return {};
  after = static_cast<std::size_t>(first.length + second.length);
  return second.text;
}

// "gauss(x;w)" from "function gauss (x; w) := ...": the name and the parameter list as written,
// without blanks.
std::string DefinedFunction(std::string_view line) {
  std::size_t after = 0;
  std::string text(SecondToken(line, after));
  const std::size_t assign = line.find(":=", after);
  for (const char c : line.substr(after, assign == std::string_view::npos ? 0 : assign - after)) {
    if (c != ' ') text += c;
  }
  return text;
}

Preview ErrorPreview(ErrorCode code, std::int32_t position) {
  std::string message;
  ErrorMessage(message, code);
  if (position <= 0) return {PreviewKind::Error, "error: " + message};
  return {PreviewKind::Error, "error at " + std::to_string(position) + ": " + message};
}

}  // namespace

Preview PreviewLine(Engine& engine, std::string_view line, NumberFormat format) {
  if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; })) return {};
  if (line.size() > kMaxPreviewLength) {
    return {PreviewKind::Skipped,
            "preview skipped: line longer than " + std::to_string(kMaxPreviewLength) + " characters"};
  }
  if (DeepestBracket(line) > kMaxPreviewNesting) {
    return {PreviewKind::Skipped, "preview skipped: brackets nested deeper than " + std::to_string(kMaxPreviewNesting)};
  }
  const ParseResult parsed = ParseText(engine, line, ParseMode::Check);
  if (parsed.status.code == ErrorCode::DefinitionOk) return {PreviewKind::Defines, "defines " + DefinedFunction(line)};
  if (parsed.status.code != ErrorCode::Ok || !parsed.tree)
    return ErrorPreview(parsed.status.code, parsed.status.position);
  EvalContext& evaluation = engine.Evaluation();
  evaluation.Clear();
  const std::string value = parsed.tree->FormatResult(format, evaluation);
  if (evaluation.status.code != ErrorCode::Ok) return ErrorPreview(evaluation.status.code, evaluation.status.position);
  if (IsStatement(line)) {
    std::size_t after = 0;
    return {PreviewKind::Defines, "defines " + std::string(SecondToken(line, after)) + " = " + value};
  }
  return {PreviewKind::Value, "= " + value};
}

Preview PreviewLine(std::string_view line, NumberFormat format) { return PreviewLine(DefaultEngine(), line, format); }

}  // namespace korvalin
