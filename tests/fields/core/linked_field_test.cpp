// The linked field: ranges, unit tables, dependents, display and one-level propagation.
#include "fields/core/linked_field.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvalin::fields {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

// ---- Ranges, unit tables and dependents as texts ----

TEST(FieldRange, BracketsIncludeOrExcludeBoundsAndTheBarExcludesZero) {
  const struct {
    const char* range;
    std::vector<double> accepted;
    std::vector<double> rejected;
  } cases[] = {
      {"]0,+inf[", {1e-300, 8e-7, 1e308}, {0, -1, kInf, kNan}},
      {"]-inf|+inf[", {-5, 5, -1e-300}, {0, kInf, -kInf, kNan}},
      {"]-inf,+inf[", {0, -1e308}, {kInf, -kInf, kNan}},
      {"[0,1.5707963267949[", {0, 1.57}, {1.5707963267949, -1e-9}},
      {"[0,1]", {0, 1}, {1.0000001, -0.0000001}},
      {"]0,1[", {0.5}, {0, 1}},
      {"[1,+inf[", {1}, {0.9999999}},
      {"]1,+inf[", {1.0000001}, {1}},
      {"[200e-9,3000e-9]", {200e-9, 3000e-9}, {199e-9, 3001e-9}},
      // An infinite bound written as included is part of the range.
      {"]-inf,+inf]", {kInf, 0, -1e308}, {-kInf, kNan}},
      {"[-inf|0]", {-kInf, -1}, {0, kInf}},
      // A bound that does not convert leaves that side open.
      {"]x,5]", {-1e308, 5}, {5.0000001}},
  };
  for (const auto& c : cases) {
    const FieldRange range = ParseRange(c.range);
    for (const double x : c.accepted) EXPECT_TRUE(range.Contains(x)) << c.range << " should accept " << x;
    for (const double x : c.rejected) EXPECT_FALSE(range.Contains(x)) << c.range << " should reject " << x;
  }
}

TEST(FieldRange, OnlyAnInfinityNamedAsAnIncludedBoundIsAdmitted) {
  const struct {
    const char* range;
    double x;
    bool admitted;
  } cases[] = {
      {"]-inf,+inf]", kInf, true}, {"]-inf,+inf]", -kInf, false}, {"[-inf,0]", -kInf, true},
      {"[-inf,0]", kInf, false},   {"]0,+inf[", kInf, false},     {"]-inf,+inf[", -kInf, false},
      {"]a,b]", kInf, false},      {"]-inf,+inf]", 1e308, false}, {"]-inf,+inf]", kNan, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseRange(c.range).AdmitsInfinity(c.x), c.admitted) << c.range << ", x = " << c.x;
  }
}

TEST(FieldRange, NanPassesTheZeroTestButNoBound) {
  EXPECT_TRUE(ParseRange("]a|b[").Contains(kNan));
  EXPECT_FALSE(ParseRange("]a|b[").Contains(0));
  EXPECT_FALSE(ParseRange("[0,b[").Contains(kNan));
}

TEST(UnitTable, NamesAndFactorsInOrderWithEmptyNamesAllowed) {
  const UnitTable ratio = ParseUnitTable(" =1,%=0.01");
  EXPECT_EQ(ratio.names, (std::vector<std::string>{"", "%"}));
  EXPECT_EQ(ratio.factors, (std::vector<double>{1, 0.01}));
  const UnitTable lengths = ParseUnitTable("m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15");
  EXPECT_EQ(lengths.names.at(4), "nm");
  EXPECT_EQ(lengths.factors.at(4), 1e-9);
}

TEST(UnitTable, AnOffsetFollowsTheFactorAfterAnAtSign) {
  const UnitTable temperatures = ParseUnitTable("K=1,°C=1@273.15");
  EXPECT_EQ(temperatures.names, (std::vector<std::string>{"K", "°C"}));
  EXPECT_EQ(temperatures.factors, (std::vector<double>{1, 1}));
  EXPECT_EQ(temperatures.offsets, (std::vector<double>{0, 273.15}));
  EXPECT_EQ(ParseUnitTable("m=1,mm=1e-3").offsets, (std::vector<double>{0, 0}));
}

TEST(UnitTable, MoreThanElevenUnitsOrAFactorThatDoesNotConvertIsRefused) {
  EXPECT_EQ(ParseUnitTable("a=1,b=1,c=1,d=1,e=1,f=1,g=1,h=1,i=1,j=1,k=1").names.size(), 11U);
  for (const char* text : {"a=1,b=1,c=1,d=1,e=1,f=1,g=1,h=1,i=1,j=1,k=1,l=1", "m=abc", "m", "m=1e-2x", "C=1@",
                           "C=1@abc", "C=@273.15", "C=1@inf"}) {
    EXPECT_THROW(static_cast<void>(ParseUnitTable(text)), std::invalid_argument) << "text: " << text;
  }
}

TEST(Dependents, OrderAndRepeatsKeptAtMostSixteenIntegers) {
  EXPECT_EQ(ParseDependents("5,6,7,8,10,9"), (std::vector<int>{5, 6, 7, 8, 10, 9}));
  EXPECT_EQ(ParseDependents("10,11,8,9,10"), (std::vector<int>{10, 11, 8, 9, 10}));
  EXPECT_TRUE(ParseDependents("").empty());
  EXPECT_EQ(ParseDependents("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15").size(), 16U);
  for (const char* text : {"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "1,x", "1.5", "-1"}) {
    EXPECT_THROW(static_cast<void>(ParseDependents(text)), std::invalid_argument) << "text: " << text;
  }
}

// ---- A field on recording views ----

struct Shown {
  std::string text;
  int editTag = -1;
  int unitTag = -1;
  std::vector<std::string> units;
  int selected = -1;
};

class RecordingEdit final : public EditView {
 public:
  explicit RecordingEdit(Shown& shown) : shown_(shown) {}
  void SetTag(int tag) override { shown_.editTag = tag; }
  void SetText(const std::string& text) override { shown_.text = text; }

 private:
  Shown& shown_;
};

class RecordingUnits final : public UnitListView {
 public:
  explicit RecordingUnits(Shown& shown) : shown_(shown) {}
  void SetTag(int tag) override { shown_.unitTag = tag; }
  void SetItems(const std::vector<std::string>& names) override { shown_.units = names; }
  void SetSelected(int index) override { shown_.selected = index; }

 private:
  Shown& shown_;
};

// A window of three fields over one model variable: a length, twice the length, and the length
// once more. Changed and Recompute are counted so the depth of propagation shows.
struct TestWindow;

class TestField final : public TLinkedField {
 public:
  TestWindow* window = nullptr;
  void Changed() override;
  void Recompute() override;
};

struct TestWindow {
  double length = 0;
  std::array<TestField, 3> fields;
  std::array<Shown, 3> shown;
  int changedCalls = 0;
  std::vector<int> recomputed;

  explicit TestWindow(const char* dependentsOfFirst = "1,2") {
    for (TestField& field : fields) field.window = this;
    const char* units = "m=1,mm=1e-3,um=1e-6,nm=1e-9";
    const char* dependents[] = {dependentsOfFirst, "0,2", "0,1"};
    for (int i = 0; i < 3; ++i) {
      Shown& s = shown[static_cast<std::size_t>(i)];
      fields[static_cast<std::size_t>(i)].Init(i, std::make_unique<RecordingEdit>(s),
                                               std::make_unique<RecordingUnits>(s), "]0,+inf[", 8, 3, units,
                                               dependents[i]);
    }
  }
};

void TestField::Changed() {
  ++window->changedCalls;
  window->length = FieldIndex() == 1 ? Value() / 2 : Value();
  RecomputeDependents(window->fields);
}

void TestField::Recompute() {
  window->recomputed.push_back(FieldIndex());
  const double x = FieldIndex() == 1 ? 2 * window->length : window->length;
  static_cast<void>(SetValue(x / UnitFactor()));
}

TEST(LinkedField, InitTagsTheControlsFillsTheUnitListAndStartsAtZeroForAnOpenLowerBound) {
  const TestWindow window;
  const Shown& second = window.shown[1];
  EXPECT_EQ(second.editTag, 1);
  EXPECT_EQ(second.unitTag, 1);
  EXPECT_EQ(second.units, (std::vector<std::string>{"m", "mm", "um", "nm"}));
  EXPECT_EQ(second.selected, 3);
  EXPECT_EQ(window.fields[1].UnitFactor(), 1e-9);
  EXPECT_EQ(window.fields[1].Value(), 0);
  EXPECT_EQ(second.text, "0");
}

TEST(LinkedField, InitStartsAtAnIncludedLowerBoundTakenInTheDefaultUnit) {
  const struct {
    const char* range;
    const char* units;  // nullptr: no unit list
    double value;
    const char* text;
  } cases[] = {
      {"[1,+inf[", nullptr, 1, "1"},
      {"]0,+inf[", nullptr, 0, "0"},
      {"[0.5,1]", "m=1,mm=1e-3", 0.5, "0.5"},
      // 200e-9 nm is far below 200 nm: the field stays at 0.
      {"[200e-9,3000e-9]", "nm=1e-9,m=1", 0, "0"},
  };
  for (const auto& c : cases) {
    TestField field;
    Shown shown;
    std::unique_ptr<UnitListView> units;
    if (c.units != nullptr) units = std::make_unique<RecordingUnits>(shown);
    field.Init(0, std::make_unique<RecordingEdit>(shown), std::move(units), c.range, 8, 0,
               c.units != nullptr ? c.units : "ignored without a list", "");
    EXPECT_EQ(field.Value(), c.value) << c.range;
    EXPECT_EQ(shown.text, c.text) << c.range;
  }
}

TEST(LinkedField, InitRefusesMalformedTextsBeforeTouchingAnything) {
  TestField field;
  Shown shown;
  EXPECT_THROW(field.Init(0, std::make_unique<RecordingEdit>(shown), std::make_unique<RecordingUnits>(shown),
                          "]0,+inf[", 8, 0, "a=1,b=1,c=1,d=1,e=1,f=1,g=1,h=1,i=1,j=1,k=1,l=1", ""),
               std::invalid_argument);
  EXPECT_THROW(field.Init(0, std::make_unique<RecordingEdit>(shown), std::make_unique<RecordingUnits>(shown),
                          "]0,+inf[", 8, 2, "m=1,mm=1e-3", ""),
               std::invalid_argument);
  EXPECT_EQ(shown.editTag, -1);
  EXPECT_TRUE(shown.units.empty());
}

TEST(LinkedField, SetValueStoresInRangeValuesInSiAndShowsTheKeptValueOtherwise) {
  TestWindow window;
  TestField& field = window.fields[0];
  EXPECT_TRUE(field.SetValue(800));
  EXPECT_DOUBLE_EQ(field.Value(), 8e-7);
  EXPECT_EQ(window.shown[0].text, "800");
  for (const double rejected : {-1.0, 0.0, kInf, kNan}) {
    window.shown[0].text = "typed";
    EXPECT_FALSE(field.SetValue(rejected)) << rejected;
    EXPECT_DOUBLE_EQ(field.Value(), 8e-7) << rejected;
    EXPECT_EQ(window.shown[0].text, "800") << rejected;
  }
  EXPECT_EQ(window.changedCalls, 0);
}

TEST(LinkedField, AcceptsTellsWhatSetValueWouldStoreWithoutStoringOrShowingIt) {
  TestWindow window;
  TestField& field = window.fields[0];
  static_cast<void>(field.SetValue(800));
  const struct {
    double si;
    bool accepted;
  } cases[] = {
      {8e-7, true}, {1e-300, true}, {1e300, false},  // a number in metres, not in nanometres
      {0, false},   {-1, false},    {kInf, false},  {kNan, false},
  };
  for (const auto& c : cases) {
    window.shown[0].text = "typed";
    EXPECT_EQ(field.Accepts(c.si), c.accepted) << c.si;
    EXPECT_DOUBLE_EQ(field.Value(), 8e-7) << c.si;
    EXPECT_EQ(window.shown[0].text, "typed") << c.si;
  }
}

TEST(LinkedField, AnInfinityItsRangeAdmitsIsHeldAndShownAsTheSignInEveryUnit) {
  TestField field;
  Shown shown;
  field.Init(0, std::make_unique<RecordingEdit>(shown), std::make_unique<RecordingUnits>(shown), "]-inf,+inf]", 6, 0,
             "m=1,mm=1e-3,um=1e-6", "");
  EXPECT_TRUE(field.Accepts(kInf));
  ASSERT_TRUE(field.SetValue(kInf));
  EXPECT_EQ(shown.text, "∞");
  for (int unit : {1, 2, 0}) {
    field.SelectUnit(unit);
    EXPECT_EQ(shown.text, "∞") << "unit " << unit;
  }
  // The other infinity, and a finite value that overflows a small unit, are still refused.
  for (const double refused : {-kInf, 1e303, kNan}) {
    EXPECT_FALSE(field.Accepts(refused)) << refused;
    EXPECT_FALSE(field.SetValue(refused)) << refused;
    EXPECT_EQ(shown.text, "∞") << refused;
  }
  ASSERT_TRUE(field.SetValue(5.90525));
  EXPECT_EQ(shown.text, "5.90525");
}

TEST(LinkedField, AValueThatLosesItsDigitsInSiOrInOneOfItsUnitsIsRefused) {
  // Below the smallest normal double a number keeps fewer digits than the field shows, down to
  // none: a frequency computed as 2.7e-322 Hz is 0 in THz, 1e-300 Hz is 1e-312 THz with four of
  // its digits. Stored, the field would show a value the window does not hold, or keep an old one
  // beside a model that moved on. 0 is 0 in every unit.
  constexpr double kSmallestNormal = std::numeric_limits<double>::min();
  TestField field;
  Shown shown;
  field.Init(0, std::make_unique<RecordingEdit>(shown), std::make_unique<RecordingUnits>(shown), "]-inf,+inf[", 8, 0,
             "Hz=1,MHz=1e6,THz=1e12", "");
  const struct {
    double si;
    bool accepted;
  } cases[] = {
      {1e-290, true},  {-1e-290, true},  {kSmallestNormal * 1e12, true}, {0, true},       {-0.0, true},
      {1e-300, false}, {-1e-300, false}, {kSmallestNormal, false},       {1e-310, false}, {2.7e-322, false},
      {5e-324, false}, {-5e-324, false},
  };
  for (const auto& c : cases) EXPECT_EQ(field.Accepts(c.si), c.accepted) << c.si;
  ASSERT_TRUE(field.SetValue(3));
  EXPECT_FALSE(field.SetValue(2.7e-322));
  EXPECT_EQ(shown.text, "3");
}

TEST(LinkedField, SelectUnitReExpressesTheSameValue) {
  TestWindow window;
  TestField& field = window.fields[0];
  static_cast<void>(field.SetValue(800));
  field.SelectUnit(2);
  EXPECT_EQ(window.shown[0].text, "0.8");
  field.SelectUnit(3);
  EXPECT_EQ(window.shown[0].text, "800");
  field.SelectUnit(7);  // not an entry: nothing changes
  EXPECT_EQ(window.shown[0].text, "800");
  EXPECT_DOUBLE_EQ(field.Value(), 8e-7);
  EXPECT_TRUE(window.recomputed.empty());
}

// A scale with an offset: 20 °C is 293.15 K both ways, and 0 °C is a value its unit shows.
TEST(LinkedField, AUnitWithAnOffsetConvertsBothWays) {
  Shown shown;
  TestField field;
  field.Init(0, std::make_unique<RecordingEdit>(shown), std::make_unique<RecordingUnits>(shown), "[70,1000]", 6, 1,
             "K=1,°C=1@273.15", "");
  const struct {
    int unit;
    double typed;
    double kelvin;
    const char* inKelvin;
    const char* inCelsius;
  } kCases[] = {
      {1, 20, 293.15, "293.15", "20"},
      {1, 0, 273.15, "273.15", "0"},
      {1, -196, 77.15, "77.15", "-196"},
      {0, 300, 300, "300", "26.85"},
  };
  for (const auto& c : kCases) {
    field.SelectUnit(c.unit);
    ASSERT_TRUE(field.SetValue(c.typed)) << c.typed << " in unit " << c.unit;
    EXPECT_NEAR(field.Value(), c.kelvin, 1e-12) << c.typed;
    EXPECT_NEAR(field.ToSiIn(c.unit, c.typed), c.kelvin, 1e-12) << c.typed;
    EXPECT_NEAR(field.FromSi(c.kelvin), c.typed, 1e-12) << c.typed;
    field.SelectUnit(0);
    EXPECT_EQ(shown.text, c.inKelvin) << c.typed;
    field.SelectUnit(1);
    EXPECT_EQ(shown.text, c.inCelsius) << c.typed;
    EXPECT_NEAR(field.Shown(), c.kelvin - 273.15, 1e-9) << c.typed;
  }
  // Below the range in the unit shown: refused, the value kept.
  EXPECT_FALSE(field.SetValue(-210));
  EXPECT_NEAR(field.Value(), 300, 1e-12);
}

TEST(LinkedField, ChangedRecomputesTheDependentsInOrderExactlyOneLevelDeep) {
  TestWindow window("2,1,2");
  static_cast<void>(window.fields[0].SetValue(800));
  window.fields[0].Changed();
  EXPECT_EQ(window.recomputed, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(window.changedCalls, 1);
  EXPECT_EQ(window.shown[1].text, "1600");
  EXPECT_EQ(window.shown[2].text, "800");
}

TEST(LinkedField, ADependentKeepsItsValueWhenTheComputedOneIsOutOfRange) {
  TestWindow window;
  static_cast<void>(window.fields[1].SetValue(600));
  window.fields[1].Changed();
  EXPECT_EQ(window.shown[0].text, "300");
  window.length = -1;  // a model state the first field's range refuses
  window.fields[0].Recompute();
  EXPECT_DOUBLE_EQ(window.fields[0].Value(), 3e-7);
  EXPECT_EQ(window.shown[0].text, "300");
}

}  // namespace
}  // namespace korvalin::fields
