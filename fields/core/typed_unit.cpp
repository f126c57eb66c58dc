// Reading a value typed with its unit, and the rule that tells an engineering number from a unit.
#include "fields/core/typed_unit.hpp"

#include <array>
#include <vector>

#include "fields/core/linked_field.hpp"

namespace korvalin::fields {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return TrimRight(text);
}

// Other spellings of a unit name: the micro sign and the Greek mu for a leading u, the ring A for
// the angstrom, the word for the degree sign.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kWholeAliases = {{
    {"A", "Å"},
    {"°", "deg"},
    {"°", "Deg"},
    {"°", "DEG"},
}};
constexpr std::array<std::string_view, 2> kMicro = {"µ", "μ"};

std::vector<std::string> Spellings(const std::string& name) {
  std::vector<std::string> spellings = {name};
  if (name.size() > 1 && name.front() == 'u') {
    for (const std::string_view micro : kMicro) spellings.push_back(std::string(micro) + name.substr(1));
  }
  for (const auto& [unit, alias] : kWholeAliases) {
    if (name == unit) spellings.emplace_back(alias);
  }
  return spellings;
}

// The letters of the engineering numbers of the calculator's language, and so of unit prefixes.
constexpr std::string_view kPrefixLetters = "yzafpnumcdhkMGTP";

bool IsEngineeringNumber(std::string_view text) {
  if (text.size() < 2 || kPrefixLetters.find(text.back()) == std::string_view::npos) return false;
  bool digit = false;
  bool point = false;
  for (const char c : text.substr(0, text.size() - 1)) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool HasPrefix(std::string_view unit, double unitFactor) {
  if (unitFactor == 1) return false;
  for (const std::string_view micro : kMicro) {
    if (unit.starts_with(micro) && unit.size() > micro.size()) return true;
  }
  return unit.size() > 1 && kPrefixLetters.find(unit.front()) != std::string_view::npos;
}

}  // namespace

std::optional<TypedUnit> SplitTypedUnit(std::string_view text, std::span<const std::string> units) {
  const std::string_view trimmed = TrimRight(text);
  std::optional<TypedUnit> best;
  std::size_t bestLength = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].empty()) continue;
    for (const std::string& spelling : Spellings(units[i])) {
      if (spelling.size() <= bestLength || !trimmed.ends_with(spelling)) continue;
      const std::string_view expression = trimmed.substr(0, trimmed.size() - spelling.size());
      if (Trim(expression).empty()) continue;
      best = TypedUnit{expression, static_cast<int>(i)};
      bestLength = spelling.size();
    }
  }
  return best;
}

std::string EngineeringNumberNote(std::string_view text, std::string_view unit, double unitFactor,
                                  const std::string& shownValue) {
  const std::string_view number = Trim(text);
  if (!IsEngineeringNumber(number) || !HasPrefix(unit, unitFactor)) return {};
  const std::string plain(number.substr(0, number.size() - 1));
  const std::string named = plain + " " + std::string(unit);
  return std::string(number) + " = " + shownValue + " " + std::string(unit) + "; for " + named + " type " + named;
}

std::optional<double> ValueInSelectedUnit(std::string_view text, const TLinkedField& field, const Evaluator& evaluate,
                                          const StatementTest& isStatement) {
  const std::optional<TypedUnit> typed = SplitTypedUnit(text, field.UnitNames());
  // An expression is read whole first, so that an engineering number ("5m") or a name that ends
  // like a unit keeps its meaning; evaluating it twice changes nothing. A statement with a unit
  // would take effect once whole (failing on the unit) and again without it: it is read only
  // without the unit.
  if (!typed || !isStatement(text)) {
    if (const std::optional<double> value = evaluate(text)) return value;
  }
  if (!typed) return std::nullopt;
  // Entries of one factor are scales of reference (dBm beside dB), not units: naming another one
  // than the list shows asks for what no conversion gives.
  if (typed->unit != field.SelectedUnit() && field.UnitFactorAt(typed->unit) == field.UnitFactor() &&
      field.UnitOffsetAt(typed->unit) == field.UnitOffset()) {
    return std::nullopt;
  }
  const std::optional<double> value = evaluate(typed->expression);
  if (!value) return std::nullopt;
  // A scale with an offset (°C beside K) converts through SI; a factor alone keeps the one ratio.
  if (field.UnitOffsetAt(typed->unit) != 0 || field.UnitOffset() != 0) {
    return field.FromSi(field.ToSiIn(typed->unit, *value));
  }
  return *value * (field.UnitFactorAt(typed->unit) / field.UnitFactor());
}

}  // namespace korvalin::fields
