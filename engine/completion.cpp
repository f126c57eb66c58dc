// Which name the caret is in, and the user's and built-in names that start with what was typed.
#include "completion.hpp"

#include <algorithm>

#include "builtin_names.hpp"
#include "engine.hpp"
#include "named_functions.hpp"
#include "number_format.hpp"
#include "physical_constants.hpp"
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

std::string Lowered(std::string_view name) {
  std::string lowered(name);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
  return lowered;
}

// A name with its sorting key, made once rather than at every comparison.
struct Keyed {
  std::string key;
  Completion completion;
};

// Alphabetical, letter case aside, and on a tie the small letters first; only the first limit
// entries are put in order, the rest dropped.
std::vector<Completion> FirstInOrder(std::vector<Keyed> entries, std::size_t limit) {
  const auto before = [](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : a.completion.name > b.completion.name;
  };
  const auto end = entries.begin() + static_cast<std::ptrdiff_t>(std::min(limit, entries.size()));
  std::partial_sort(entries.begin(), end, entries.end(), before);
  std::vector<Completion> sorted;
  sorted.reserve(static_cast<std::size_t>(end - entries.begin()));
  for (auto it = entries.begin(); it != end; ++it) sorted.push_back(std::move(it->completion));
  return sorted;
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

std::vector<Completion> Matching(std::string_view prefix, const VariableTable& variables,
                                 const FunctionTable& functions, const ProvidedValues* provided);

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
  return Matching(prefix, variables, functions, nullptr);
}

std::vector<Completion> Completions(std::string_view prefix, const Engine& engine) {
  return Matching(prefix, engine.Variables(), engine.Functions(), &engine.Provided());
}

std::vector<Completion> Completions(std::string_view prefix) { return Completions(prefix, DefaultEngine()); }

namespace {

std::vector<Completion> Matching(std::string_view prefix, const VariableTable& variables,
                                 const FunctionTable& functions, const ProvidedValues* provided) {
  std::vector<Keyed> matching;
  for (const FunctionNode* function : functions.Functions()) {
    if (StartsWithIgnoringCase(function->Name(), prefix)) {
      matching.push_back(
          {Lowered(function->Name()), {function->Name(), ParameterText(*function), CompletionKind::Function}});
    }
  }
  for (const VariableRecord* record : variables.Records()) {
    if (StartsWithIgnoringCase(record->Name(), prefix)) {
      matching.push_back({Lowered(record->Name()), {record->Name(), {}, CompletionKind::Variable}});
    }
  }
  std::vector<Completion> listed = FirstInOrder(std::move(matching), kMaxCompletions);
  // Values are written only for the names that made it into the list.
  for (Completion& completion : listed) {
    if (completion.kind == CompletionKind::Variable) {
      completion.detail = "= " + FormatStandard(variables.Find(completion.name)->Value());
    }
  }

  std::vector<Keyed> builtins;
  for (const BuiltinName& row : kBuiltinNames) {
    if (StartsWithIgnoringCase(row.name, prefix)) {
      const CompletionKind kind = row.code == TokenCode::PiWord ? CompletionKind::Constant : CompletionKind::Builtin;
      builtins.push_back({std::string(row.name), {std::string(row.name), std::string(row.description), kind}});
    }
  }
  // A named function or constant that one of the user's names hides is not offered: taking it
  // would give the user's.
  const auto hidden = [&](std::string_view name) {
    return variables.Find(name) != nullptr || functions.Find(name) != nullptr;
  };
  for (const NamedFunctionRow& row : kNamedFunctions) {
    if (StartsWithIgnoringCase(row.name, prefix) && !hidden(row.name)) {
      builtins.push_back(
          {std::string(row.name), {std::string(row.name), std::string(row.description), CompletionKind::Builtin}});
    }
  }
  for (const PhysicalConstant& row : kPhysicalConstants) {
    if (StartsWithIgnoringCase(row.name, prefix) && !hidden(row.name)) {
      std::string detail(row.quantity);
      if (!row.unit.empty()) detail += ", " + std::string(row.unit);
      builtins.push_back({Lowered(row.name), {std::string(row.name), detail, CompletionKind::Constant}});
    }
  }
  for (const ProvidedValue* row : provided ? provided->InOrder() : std::vector<const ProvidedValue*>{}) {
    if (StartsWithIgnoringCase(row->name, prefix) && !hidden(row->name)) {
      builtins.push_back({Lowered(row->name), {row->name, row->Description(), CompletionKind::Constant}});
    }
  }
  for (Completion& builtin : FirstInOrder(std::move(builtins), kMaxCompletions - listed.size())) {
    listed.push_back(std::move(builtin));
  }
  return listed;
}

}  // namespace

}  // namespace korvalin
