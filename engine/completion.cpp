// Which name the caret is in, and the user's and built-in names that start with what was typed.
#include "completion.hpp"

#include <algorithm>

#include "builtin_names.hpp"
#include "number_format.hpp"
#include "scanner.hpp"

namespace korvalin {
namespace {

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Characters a name or a number is written with; a token never spans any other (but for the sign
// of an exponent, which starts no name).
constexpr bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || c == ','; }

constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

bool IsNumberToken(TokenCode code) {
  return code == TokenCode::DecimalNumber || code == TokenCode::HexNumber || code == TokenCode::BinNumber ||
         code == TokenCode::OctNumber || code == TokenCode::EngNumber;
}

// Alphabetical, letter case aside, and on a tie the small letters first.
bool NameBefore(const Completion& a, const Completion& b) {
  const auto lower = [](std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
  };
  const std::string la = lower(a.name);
  const std::string lb = lower(b.name);
  return la != lb ? la < lb : a.name > b.name;
}

std::string ParameterText(const FunctionNode& function) {
  std::string text = "(";
  const ParameterList* parameters = function.Parameters();
  for (std::int32_t i = 0; parameters != nullptr && i < parameters->Count(); ++i) {
    if (i > 0) text += ';';
    text += (*parameters)[static_cast<std::size_t>(i)].Name();
  }
  return text + ")";
}

}  // namespace

std::optional<NameSpan> NameAtCaret(std::string_view line, std::size_t caret) {
  if (caret > line.size()) return std::nullopt;
  std::size_t start = caret;
  while (start > 0 && caret - start < kMaxNameScan && IsWordCharacter(line[start - 1])) --start;
  if (start > 0 && IsWordCharacter(line[start - 1])) return std::nullopt;  // a word longer than any name
  // Tokens from the start of the word up to the caret; the caret's token decides.
  std::size_t at = start;
  TokenCode previous = TokenCode::NoToken;
  while (at < caret) {
    Token token;
    if (!ScanToken(line.substr(at, caret - at), token) || token.length <= 0) return std::nullopt;
    const std::size_t end = at + static_cast<std::size_t>(token.length);
    if (end >= caret) {
      const bool word = token.code == TokenCode::Identifier || FindBuiltinName(token.code) != nullptr ||
                        token.code == TokenCode::SetWord || token.code == TokenCode::FunctionWord ||
                        token.code == TokenCode::DeleteWord;
      if (!word || IsNumberToken(previous) || !IsLetter(line[at])) return std::nullopt;
      // The whole name, also the part after the caret, is what a completion replaces.
      std::size_t nameEnd = caret;
      while (nameEnd < line.size() && (IsLetter(line[nameEnd]) || IsDigit(line[nameEnd]) || line[nameEnd] == '_')) {
        ++nameEnd;
      }
      return NameSpan{at, nameEnd - at};
    }
    previous = token.code;
    at = end;
  }
  return std::nullopt;
}

std::string Completion::Inserted() const {
  return kind == CompletionKind::Variable || kind == CompletionKind::Constant ? name : name + "(";
}

std::vector<Completion> Completions(std::string_view prefix, const VariableTable& variables,
                                    const FunctionTable& functions) {
  std::vector<const VariableRecord*> matchingVariables;
  for (const VariableRecord* record : variables.Records()) {
    if (StartsWithIgnoringCase(record->Name(), prefix)) matchingVariables.push_back(record);
  }
  std::vector<Completion> own;
  for (const FunctionNode* function : functions.Functions()) {
    if (StartsWithIgnoringCase(function->Name(), prefix)) {
      own.push_back({function->Name(), ParameterText(*function), CompletionKind::Function});
    }
  }
  // Values are written only for the names that make it into the list.
  for (const VariableRecord* record : matchingVariables) own.push_back({record->Name(), {}, CompletionKind::Variable});
  std::sort(own.begin(), own.end(), NameBefore);
  if (own.size() > kMaxCompletions) own.resize(kMaxCompletions);
  for (Completion& completion : own) {
    if (completion.kind == CompletionKind::Variable) {
      completion.detail = "= " + FormatStandard(variables.Find(completion.name)->Value());
    }
  }

  std::vector<Completion> builtins;
  for (const BuiltinName& row : kBuiltinNames) {
    if (StartsWithIgnoringCase(row.name, prefix)) {
      const CompletionKind kind = row.code == TokenCode::PiWord ? CompletionKind::Constant : CompletionKind::Builtin;
      builtins.push_back({std::string(row.name), std::string(row.description), kind});
    }
  }
  std::sort(builtins.begin(), builtins.end(), NameBefore);
  for (Completion& builtin : builtins) {
    if (own.size() >= kMaxCompletions) break;
    own.push_back(std::move(builtin));
  }
  return own;
}

std::vector<Completion> Completions(std::string_view prefix) { return Completions(prefix, Variables(), Functions()); }

}  // namespace korvalin
