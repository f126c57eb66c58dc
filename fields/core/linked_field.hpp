// TLinkedField: one quantity of an optics window with its range, display units, digits and dependents.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin::fields {

// The edit that shows a field's value. The windows wrap a QLineEdit; tests record the text.
class EditView {
 public:
  virtual ~EditView() = default;
  // The shared handlers find a field through the tag of the control that raised an event.
  virtual void SetTag(int tag) = 0;
  virtual void SetText(const std::string& text) = 0;
};

// The drop-down list of a field's display units.
class UnitListView {
 public:
  virtual ~UnitListView() = default;
  virtual void SetTag(int tag) = 0;
  virtual void SetItems(const std::vector<std::string>& names) = 0;
  virtual void SetSelected(int index) = 0;
};

inline constexpr std::size_t kMaxUnits = 11;
inline constexpr std::size_t kMaxDependents = 16;

// An interval written as "]0,+inf[", "[0,1]" or "]-inf|+inf[" ("|" also excludes 0). An infinite
// bound written as included ("]-inf,+inf]") admits that infinity itself: a field of such a range
// holds it and shows it as "∞" (a plane wavefront's radius).
struct FieldRange {
  double LowerBound = 0;
  double UpperBound = 0;
  bool LowerIncluded = false;
  bool UpperIncluded = false;
  bool NoLowerBound = true;
  bool NoUpperBound = true;
  bool ZeroAllowed = true;

  // False for not-a-number against any bound that exists.
  [[nodiscard]] bool Contains(double x) const;
  // Whether x is an infinity the range names as an included bound; no open side admits one.
  [[nodiscard]] bool AdmitsInfinity(double x) const;
};

// A bound that does not convert leaves that side open.
[[nodiscard]] FieldRange ParseRange(std::string_view rangeText);
// What is wrong with a built-in range text, empty when it is sound: an empty text (no bounds) or
// a bracket, a number, "," or "|", a number and a bracket, the lower bound not above the upper
// ("+inf" and "-inf" are numbers). ParseRange would take a malformed bound for an open side.
[[nodiscard]] std::string RangeTextFault(std::string_view rangeText);

// A unit shows the SI value si as (si − offset)/factor: the offset is 0 but for a scale whose zero
// lies elsewhere (the degree Celsius, 273.15 K).
struct UnitTable {
  std::vector<std::string> names;
  std::vector<double> factors;
  std::vector<double> offsets;
};

// "m=1,cm=1e-2,..." with at most kMaxUnits entries; an entry "°C=1@273.15" names its offset in SI
// after the factor. Throws std::invalid_argument for a longer table or a factor or offset that
// does not convert: the tables are built into the program.
[[nodiscard]] UnitTable ParseUnitTable(std::string_view unitTableText);

// "1,2,3,4" with at most kMaxDependents indices. Throws std::invalid_argument for a longer list
// or an entry that is not an integer.
[[nodiscard]] std::vector<int> ParseDependents(std::string_view dependentsText);

class TLinkedField {
 public:
  TLinkedField() = default;
  virtual ~TLinkedField() = default;
  TLinkedField(const TLinkedField&) = delete;
  TLinkedField& operator=(const TLinkedField&) = delete;

  // Called once, by the window's creation. unitBox may be null; the unit table is then ignored
  // and the factor is 1. The field starts at the lower bound taken in the default unit when
  // that lies in the range, else at 0. Throws std::invalid_argument for a malformed built-in text.
  void Init(int fieldIndex, std::unique_ptr<EditView> edit, std::unique_ptr<UnitListView> unitBox,
            std::string_view rangeText, int digits, int defaultUnit, std::string_view unitTableText,
            std::string_view dependentsText);

  // x in SI units.
  [[nodiscard]] bool InRange(double x) const { return range_.Contains(x); }
  // Whether SetValue would store this SI value: in range and 0 or a normal double (none of the
  // subnormal ones, which have lost digits) in SI and in every unit of the table, or an infinity
  // the range admits (shown as "∞" in every unit).
  // A window asks every field before it takes a model update, so that no field is left showing a
  // value the model no longer holds.
  [[nodiscard]] bool Accepts(double si) const { return InRange(si) && ShowsInEveryUnit(si); }
  // x in the selected unit. Stores it when the field Accepts its SI value; shows the value held,
  // in every case. Never notifies anyone.
  [[nodiscard]] bool SetValue(double x);
  // Takes back the value the last SetValue stored, and shows it: for a window whose model refuses
  // a value the range admitted (its conversion overflows), so the field never shows a value the
  // window does not hold.
  void Revert();
  // Re-expresses the same value in unit i; the list's selection is the caller's business.
  void SelectUnit(int i);
  // A window whose quantity's bounds follow a choice (a material's wavelengths) sets them anew;
  // the value stays as it is, whether or not the new range holds it.
  void SetRange(const FieldRange& range) { range_ = range; }

  // The user set this field: write the window's model, do the window's follow-up, then recompute
  // the dependents in list order.
  virtual void Changed() = 0;
  // Derive this field's value from the window's model and show it through SetValue.
  virtual void Recompute() = 0;

  [[nodiscard]] double Value() const { return value_; }
  [[nodiscard]] double UnitFactor() const { return unitFactor_; }
  [[nodiscard]] double UnitOffset() const { return unitOffset_; }
  // A value in the selected unit, or in unit i, in SI; an SI value in the selected unit; the value
  // held as the field shows it.
  [[nodiscard]] double ToSi(double x) const { return x * unitFactor_ + unitOffset_; }
  [[nodiscard]] double ToSiIn(int i, double x) const { return x * UnitFactorAt(i) + UnitOffsetAt(i); }
  [[nodiscard]] double FromSi(double si) const { return (si - unitOffset_) / unitFactor_; }
  [[nodiscard]] double Shown() const { return FromSi(value_); }
  // The names of the unit table (empty without a unit list), its factors, and the selected entry.
  [[nodiscard]] std::span<const std::string> UnitNames() const { return unitNames_; }
  [[nodiscard]] double UnitFactorAt(int i) const { return unitFactors_.at(static_cast<std::size_t>(i)); }
  [[nodiscard]] double UnitOffsetAt(int i) const { return unitOffsets_.at(static_cast<std::size_t>(i)); }
  [[nodiscard]] int SelectedUnit() const { return selectedUnit_; }
  [[nodiscard]] int FieldIndex() const { return fieldIndex_; }
  [[nodiscard]] int Digits() const { return digits_; }
  [[nodiscard]] const FieldRange& Range() const { return range_; }
  [[nodiscard]] std::span<const int> DependentIndices() const { return {dependents_.data(), dependentCount_}; }

 protected:
  // Step 3 of every Changed. Recompute ends in SetValue, which never calls Changed, so the
  // propagation is exactly one level deep and needs no guard against cycles.
  template <class FieldArray>
  void RecomputeDependents(FieldArray& fields) const {
    for (const int index : DependentIndices()) fields.at(static_cast<std::size_t>(index)).Recompute();
  }

 private:
  void ShowValue();
  [[nodiscard]] bool ShowsInEveryUnit(double si) const;

  double value_ = 0;
  double previousValue_ = 0;
  FieldRange range_;
  int digits_ = 8;
  double unitFactor_ = 1.0;
  double unitOffset_ = 0.0;
  std::unique_ptr<EditView> edit_;
  std::unique_ptr<UnitListView> unitBox_;
  std::array<double, kMaxUnits> unitFactors_{};
  std::array<double, kMaxUnits> unitOffsets_{};
  std::size_t unitCount_ = 0;
  std::vector<std::string> unitNames_;
  int selectedUnit_ = 0;
  std::array<int, kMaxDependents> dependents_{};
  std::size_t dependentCount_ = 0;
  int fieldIndex_ = 0;
};

}  // namespace korvalin::fields
