// A linked field's value, its units and range, and the dependents it recomputes.
#include "fields/core/linked_field.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "fields/core/comma_text.hpp"
#include "fields/core/number_text.hpp"

namespace korvalin::fields {
namespace {

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

}  // namespace

bool FieldRange::Contains(double x) const {
  const bool aboveLower = NoLowerBound || (LowerIncluded ? x >= LowerBound : x > LowerBound);
  const bool belowUpper = NoUpperBound || (UpperIncluded ? x <= UpperBound : x < UpperBound);
  return aboveLower && belowUpper && (ZeroAllowed || x != 0);
}

bool FieldRange::AdmitsInfinity(double x) const {
  if (!std::isinf(x)) return false;
  if (x > 0) return !NoUpperBound && UpperIncluded && UpperBound == x;
  return !NoLowerBound && LowerIncluded && LowerBound == x;
}

FieldRange ParseRange(std::string_view rangeText) {
  FieldRange range;
  if (rangeText.empty()) return range;
  range.LowerIncluded = rangeText.front() == '[';
  range.UpperIncluded = rangeText.size() > 1 && rangeText.back() == ']';
  const std::string_view inner = rangeText.size() > 1 ? rangeText.substr(1, rangeText.size() - 2) : std::string_view{};
  std::size_t separator = inner.find(',');
  if (separator == std::string_view::npos) {
    separator = inner.find('|');
    range.ZeroAllowed = separator == std::string_view::npos;
  }
  const std::string_view lower = inner.substr(0, separator);
  const std::string_view upper = separator == std::string_view::npos ? std::string_view{} : inner.substr(separator + 1);
  if (const auto bound = ParseStandardNumber(lower)) {
    range.LowerBound = *bound;
    range.NoLowerBound = false;
  }
  if (const auto bound = ParseStandardNumber(upper)) {
    range.UpperBound = *bound;
    range.NoUpperBound = false;
  }
  return range;
}

std::string RangeTextFault(std::string_view rangeText) {
  if (rangeText.empty()) return {};
  const auto bracket = [](char c) { return c == '[' || c == ']'; };
  const std::string quoted = "\"" + std::string(rangeText) + "\"";
  if (rangeText.size() < 2 || !bracket(rangeText.front()) || !bracket(rangeText.back())) {
    return "range without its brackets: " + quoted;
  }
  const std::string_view inner = rangeText.substr(1, rangeText.size() - 2);
  const std::size_t separator = inner.find_first_of(",|");
  if (separator == std::string_view::npos || inner.find_first_of(",|", separator + 1) != std::string_view::npos) {
    return "range without one \",\" or \"|\" between its bounds: " + quoted;
  }
  const std::optional<double> lower = ParseStandardNumber(inner.substr(0, separator));
  const std::optional<double> upper = ParseStandardNumber(inner.substr(separator + 1));
  if (!lower || std::isnan(*lower)) return "range whose lower bound is no number: " + quoted;
  if (!upper || std::isnan(*upper)) return "range whose upper bound is no number: " + quoted;
  if (*lower > *upper) return "range whose lower bound lies above its upper bound: " + quoted;
  return {};
}

UnitTable ParseUnitTable(std::string_view unitTableText) {
  const std::vector<std::string> entries = SplitCommaText(unitTableText);
  if (entries.size() > kMaxUnits) Refuse("a unit table holds at most 11 units", unitTableText);
  UnitTable table;
  for (const std::string& entry : entries) {
    const std::size_t equals = entry.find('=');
    const std::string_view scale =
        equals == std::string::npos ? std::string_view{} : std::string_view(entry).substr(equals + 1);
    const std::size_t at = scale.find('@');
    const auto factor = equals == std::string::npos ? std::nullopt : ParseStandardNumber(scale.substr(0, at));
    if (!factor) Refuse("unit entry without a factor", entry);
    const auto offset =
        at == std::string_view::npos ? std::optional<double>(0.0) : ParseStandardNumber(scale.substr(at + 1));
    if (!offset || !std::isfinite(*offset)) Refuse("unit entry whose offset is no number", entry);
    table.names.push_back(entry.substr(0, equals));
    table.factors.push_back(*factor);
    table.offsets.push_back(*offset);
  }
  return table;
}

std::vector<int> ParseDependents(std::string_view dependentsText) {
  const std::vector<std::string> entries = SplitCommaText(dependentsText);
  if (entries.size() > kMaxDependents) Refuse("a dependents list holds at most 16 indices", dependentsText);
  std::vector<int> indices;
  for (const std::string& entry : entries) {
    int index = 0;
    const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), index);
    if (entry.empty() || ec != std::errc() || end != entry.data() + entry.size() || index < 0) {
      Refuse("dependent that is not a field index", entry);
    }
    indices.push_back(index);
  }
  return indices;
}

void TLinkedField::Init(int fieldIndex, std::unique_ptr<EditView> edit, std::unique_ptr<UnitListView> unitBox,
                        std::string_view rangeText, int digits, int defaultUnit, std::string_view unitTableText,
                        std::string_view dependentsText) {
  // Everything that can refuse a built-in text is read before the field changes.
  const UnitTable units = unitBox ? ParseUnitTable(unitTableText) : UnitTable{};
  if (unitBox && (defaultUnit < 0 || static_cast<std::size_t>(defaultUnit) >= units.names.size())) {
    Refuse("default unit outside the unit table", unitTableText);
  }
  const std::vector<int> dependents = ParseDependents(dependentsText);

  digits_ = digits;
  fieldIndex_ = fieldIndex;
  edit_ = std::move(edit);
  edit_->SetTag(fieldIndex);

  unitBox_ = std::move(unitBox);
  if (unitBox_) {
    unitBox_->SetTag(fieldIndex);
    unitBox_->SetItems(units.names);
    std::copy(units.factors.begin(), units.factors.end(), unitFactors_.begin());
    std::copy(units.offsets.begin(), units.offsets.end(), unitOffsets_.begin());
    unitCount_ = units.factors.size();
    unitNames_ = units.names;
    unitBox_->SetSelected(defaultUnit);
    SelectUnit(defaultUnit);
  } else {
    unitFactor_ = 1.0;
    unitOffset_ = 0.0;
  }

  range_ = ParseRange(rangeText);
  static_cast<void>(SetValue(range_.LowerBound));

  std::copy(dependents.begin(), dependents.end(), dependents_.begin());
  dependentCount_ = dependents.size();
}

bool TLinkedField::SetValue(double x) {
  const double si = ToSi(x);
  const bool accepted = Accepts(si);
  previousValue_ = value_;
  if (accepted) value_ = si;
  ShowValue();
  return accepted;
}

void TLinkedField::Revert() {
  value_ = previousValue_;
  ShowValue();
}

bool TLinkedField::ShowsInEveryUnit(double si) const {
  // An infinity is shown as such in every unit, where the range admits it at all.
  if (std::isinf(si)) return range_.AdmitsInfinity(si);
  // 0 is 0 in every unit.
  if (si == 0) return true;
  // A value that is a number in SI units can still overflow in a small unit (1e308 m in fm), or
  // lose its digits in a large one: below the smallest normal double (2.2e-308) a number keeps
  // fewer digits the smaller it gets (1e-300 Hz is 1e-312 THz, 1e-322 Hz only 0), and a field
  // holding one would show less than it claims, or keep an old value beside a model that moved on.
  if (!std::isnormal(si)) return false;
  for (std::size_t i = 0; i < unitCount_; ++i) {
    // A scale with an offset shows its own zero (0 °C) as exactly 0.
    const double shown = (si - unitOffsets_[i]) / unitFactors_[i];
    if (!std::isnormal(shown) && !(shown == 0 && unitOffsets_[i] != 0)) return false;
  }
  return true;
}

void TLinkedField::SelectUnit(int i) {
  // The lists only offer entries of the table; anything else would be a stray index.
  if (i < 0 || static_cast<std::size_t>(i) >= unitCount_) return;
  unitFactor_ = unitFactors_[static_cast<std::size_t>(i)];
  unitOffset_ = unitOffsets_[static_cast<std::size_t>(i)];
  selectedUnit_ = i;
  ShowValue();
}

void TLinkedField::ShowValue() {
  if (edit_) edit_->SetText(FieldText(Shown(), digits_));
}

}  // namespace korvalin::fields
