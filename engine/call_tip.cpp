// Finding the open call before the caret by counting brackets and semicolons backwards.
#include "call_tip.hpp"

#include <algorithm>

#include "builtin_names.hpp"
#include "named_functions.hpp"
#include "scanner.hpp"

namespace korvalin {
namespace {

constexpr bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

struct OpenCall {
  std::size_t bracket = 0;
  std::size_t semicolons = 0;
};

std::optional<OpenCall> OpenBracketBefore(std::string_view line, std::size_t caret) {
  const std::size_t stop = caret > kMaxCallScan ? caret - kMaxCallScan : 0;
  int depth = 0;
  std::size_t semicolons = 0;
  for (std::size_t i = caret; i > stop; --i) {
    const char c = line[i - 1];
    if (c == ')') ++depth;
    if (c == ';' && depth == 0) ++semicolons;
    if (c == '(') {
      if (depth == 0) return OpenCall{i - 1, semicolons};
      --depth;
    }
  }
  return std::nullopt;
}

// A named function's tip, unless a user variable of that name hides the function.
std::optional<CallTip> NamedFunctionTip(std::string_view name, CallTip tip, const VariableTable& variables) {
  const NamedFunctionRow* row = FindNamedFunction(SignificantPart(name));
  if (row == nullptr || variables.Find(name) != nullptr) return std::nullopt;
  tip.name = row->name;
  tip.description = row->description;
  std::string_view rest = row->parameters;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    tip.parameters.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return tip;
}

}  // namespace

std::optional<CallTip> CallAtCaret(std::string_view line, std::size_t caret, const FunctionTable& functions,
                                   const VariableTable& variables) {
  if (caret > line.size()) return std::nullopt;
  const std::optional<OpenCall> open = OpenBracketBefore(line, caret);
  if (!open) return std::nullopt;
  std::size_t end = open->bracket;
  while (end > 0 && line[end - 1] == ' ') --end;
  std::size_t start = end;
  while (start > 0 && end - start < kMaxCallScan && IsNameCharacter(line[start - 1])) --start;
  const std::string_view name = line.substr(start, end - start);
  Token token;
  if (name.empty() || !ScanToken(name, token) || static_cast<std::size_t>(token.length) != name.size()) {
    return std::nullopt;
  }
  CallTip tip;
  tip.current = open->semicolons;
  if (const BuiltinName* builtin = FindBuiltinName(token.code); builtin != nullptr && token.code != TokenCode::PiWord) {
    tip.name = builtin->name;
    tip.description = builtin->description;
    return tip;
  }
  if (token.code != TokenCode::Identifier) return std::nullopt;
  const FunctionNode* function = functions.Find(name);
  if (function == nullptr) return NamedFunctionTip(name, std::move(tip), variables);
  tip.name = function->Name();
  const ParameterList* parameters = function->Parameters();
  for (std::int32_t i = 0; parameters != nullptr && i < parameters->Count(); ++i) {
    tip.parameters.push_back((*parameters)[static_cast<std::size_t>(i)].Name());
  }
  if (function->Body() != nullptr) tip.body = function->Body()->Text();
  return tip;
}

std::optional<CallTip> CallAtCaret(std::string_view line, std::size_t caret) {
  return CallAtCaret(line, caret, Functions(), Variables());
}

}  // namespace korvalin
