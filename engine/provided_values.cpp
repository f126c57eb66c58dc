// The table of provided values: which names may be provided, setting, clearing and listing them.
#include "provided_values.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "builtin_names.hpp"
#include "named_functions.hpp"
#include "number_format.hpp"
#include "physical_constants.hpp"

namespace korvalin {
namespace {

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsNameCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }
constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The statement words, which are no built-in functions but no names either.
constexpr std::array<std::string_view, 4> kStatementWords{"set", "function", "delete", "del"};

bool IsTaken(std::string_view name) {
  const auto same = [&](std::string_view word) { return SameIgnoringCase(name, word); };
  return std::any_of(kBuiltinNames.begin(), kBuiltinNames.end(),
                     [&](const BuiltinName& row) { return same(row.name); }) ||
         std::any_of(kStatementWords.begin(), kStatementWords.end(), same) ||
         std::any_of(kNamedFunctions.begin(), kNamedFunctions.end(),
                     [&](const NamedFunctionRow& row) { return same(row.name); }) ||
         std::any_of(kPhysicalConstants.begin(), kPhysicalConstants.end(),
                     [&](const PhysicalConstant& row) { return same(row.name); }) ||
         same("inf") || same("nan");
}

}  // namespace

std::string ProvidedValue::Description() const {
  std::string text = quantity;
  if (!unit.empty()) text += ", " + unit;
  return text + (value ? " = " + FormatStandard(*value) : ", no value");
}

bool IsProvidableName(std::string_view name) {
  return !name.empty() && name.size() <= kNameLength && IsLetter(name.front()) &&
         std::all_of(name.begin(), name.end(), IsNameCharacter) && !IsTaken(name);
}

bool ProvidedValues::Set(std::string_view name, std::optional<double> value, std::string_view quantity,
                         std::string_view unit) {
  if (!IsProvidableName(name)) return false;
  if (Entry* existing = values_.Find(name)) {
    existing->value = value;
    existing->quantity = quantity;
    existing->unit = unit;
    return true;
  }
  auto entry = std::make_unique<Entry>();
  entry->name = name;
  entry->value = value;
  entry->quantity = quantity;
  entry->unit = unit;
  values_.Add(std::move(entry));
  return true;
}

void ProvidedValues::ClearPrefix(std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& entry : values_.InOrder()) {
    if (entry->name.starts_with(prefix)) names.push_back(entry->name);
  }
  for (const std::string& name : names) values_.Delete(name);
}

std::vector<const ProvidedValue*> ProvidedValues::InOrder() const {
  std::vector<const ProvidedValue*> oldestFirst;
  oldestFirst.reserve(values_.InOrder().size());
  for (const auto& entry : values_.InOrder()) oldestFirst.push_back(entry.get());
  return oldestFirst;
}

}  // namespace korvalin
