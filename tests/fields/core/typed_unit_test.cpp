// Values typed with a unit of the field's table, and the engineering numbers that look like one.
#include "fields/core/typed_unit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <tuple>

#include "fields/core/linked_field.hpp"

namespace korvalin::fields {
namespace {

constexpr std::string_view kLengths = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
constexpr std::string_view kWavenumbers = "1/m=1,1/cm=100,1/mm=1000,1/um=1e6,1/nm=1e9,1/pm=1e12";
constexpr std::string_view kAngles = "rad=1,°=0.0174532925199433";
constexpr std::string_view kRatios = " =1,%=0.01";
constexpr std::string_view kScales = "dB=1,dBm=1,dBW=1";
constexpr std::string_view kTemperatures = "K=1,°C=1@273.15";

class NoView final : public EditView {
 public:
  void SetTag(int) override {}
  void SetText(const std::string&) override {}
};

class NoList final : public UnitListView {
 public:
  void SetTag(int) override {}
  void SetItems(const std::vector<std::string>&) override {}
  void SetSelected(int) override {}
};

class Field final : public TLinkedField {
 public:
  Field(std::string_view units, int shown) {
    Init(0, std::make_unique<NoView>(), std::make_unique<NoList>(), "]-inf,+inf[", 8, shown, units, "");
  }
  void Changed() override {}
  void Recompute() override {}
};

// Plain numbers only, as far as these tests need the calculator.
std::optional<double> Numbers(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool NoStatements(std::string_view) { return false; }

// A calculator with one statement, "set k:=k+1", that like the real one takes effect even when the
// text after it then fails; any other text is a plain number.
struct CountingCalculator {
  static constexpr std::string_view kStatement = "set k:=k+1";
  int k = 0;

  [[nodiscard]] std::optional<double> Evaluate(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.starts_with(kStatement)) return Numbers(text);
    ++k;
    text.remove_prefix(kStatement.size());
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text.empty() ? std::optional<double>(k) : std::nullopt;
  }
  [[nodiscard]] static bool IsStatement(std::string_view text) {
    return text.find_first_not_of(' ') == text.find("set");
  }
};

TEST(TypedUnit, AValueWithAUnitOfItsTableIsTakenInThatUnitAndShownInTheFieldsOwn) {
  const struct {
    std::string_view units;
    int shown;
    const char* text;
    std::optional<double> expected;  // in the shown unit
  } cases[] = {
      {kLengths, 4, "1.064 um", 1064},
      {kLengths, 4, "1.064um", 1064},
      {kLengths, 4, "1.064 µm", 1064},
      {kLengths, 4, "1.064 μm  ", 1064},
      {kLengths, 4, "  2 mm", 2e6},
      {kLengths, 4, "5320 A", 532},
      {kLengths, 4, "5320 Å", 532},
      {kLengths, 4, "532 nm", 532},
      {kLengths, 0, "3 m", 3},
      {kWavenumbers, 1, "2 1/mm", 20},
      {kAngles, 0, "90 deg", 1.5707963267949},
      {kAngles, 0, "90°", 1.5707963267949},
      {kAngles, 1, "0.5 rad", 28.647889756541},
      {kRatios, 0, "50 %", 0.5},
      {kScales, 1, "3 dBm", 3},
      {kTemperatures, 0, "20 °C", 293.15},
      {kTemperatures, 0, "-273.15°C", 0.0},
      {kTemperatures, 1, "300 K", 26.85},
      {kTemperatures, 1, "20 °C", 20},
      {kLengths, 4, "532 THz", std::nullopt},
      {kLengths, 4, "nm", std::nullopt},
      {kLengths, 4, "1+ nm", std::nullopt},
      {kScales, 0, "3 dBm", std::nullopt},
  };
  for (const auto& c : cases) {
    const Field field(c.units, c.shown);
    const std::optional<double> value = ValueInSelectedUnit(c.text, field, Numbers, NoStatements);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << "[" << c.text << "] in " << c.units;
    if (value) {
      EXPECT_NEAR(*value, *c.expected, 1e-12 * std::max(1.0, std::abs(*c.expected)))
          << "[" << c.text << "] in " << c.units;
    }
  }
}

TEST(TypedUnit, AStatementWithAUnitTakesEffectOnceAsThePartBeforeTheUnit) {
  const struct {
    const char* text;
    std::optional<double> expected;  // in nm
  } cases[] = {
      {"set k:=k+1 nm", 1},
      {"set k:=k+1 um", 1000},
      {"set k:=k+1", 1},
      {"  set k:=k+1 2 nm", std::nullopt},  // fails after taking effect: never evaluated again
  };
  for (const auto& c : cases) {
    const Field field(kLengths, 4);
    CountingCalculator calculator;
    const std::optional<double> value = ValueInSelectedUnit(
        c.text, field, [&calculator](std::string_view text) { return calculator.Evaluate(text); },
        CountingCalculator::IsStatement);
    EXPECT_EQ(calculator.k, 1) << "[" << c.text << "]";
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << "[" << c.text << "]";
    if (value) {
      EXPECT_NEAR(*value / *c.expected, 1, 1e-12) << "[" << c.text << "]";
    }
  }
  // An expression is still read whole first: the engineering number, not 5 m.
  const auto engineering = [](std::string_view text) {
    return text == "5m" ? std::optional<double>(5e-3) : Numbers(text);
  };
  EXPECT_EQ(ValueInSelectedUnit("5m", Field(kLengths, 0), engineering, CountingCalculator::IsStatement), 5e-3);
}

TEST(TypedUnit, TheLongestUnitNameWinsAndAnExpressionMustComeBeforeIt) {
  const std::vector<std::string> units = {"m", "cm", "1/cm", "nm"};
  const auto split = [&units](std::string_view text) { return SplitTypedUnit(text, units); };
  ASSERT_TRUE(split("5 1/cm"));
  EXPECT_EQ(split("5 1/cm")->unit, 2);
  EXPECT_EQ(split("5 1/cm")->expression, "5 ");
  EXPECT_EQ(split("(lambda0/2) nm")->expression, "(lambda0/2) ");
  EXPECT_EQ(split("2*266 nm")->unit, 3);
  EXPECT_FALSE(split("  m "));
  EXPECT_FALSE(split(""));
  EXPECT_FALSE(split("5 s"));
}

TEST(TypedUnit, AnEngineeringNumberInAPrefixedUnitGetsANote) {
  EXPECT_EQ(EngineeringNumberNote("532n", "nm", 1e-9, "5.32e-7"), "532n = 5.32e-7 nm; for 532 nm type 532 nm");
  EXPECT_EQ(EngineeringNumberNote(" 1,5G ", "GHz", 1e9, "1.5"), "1,5G = 1.5 GHz; for 1,5 GHz type 1,5 GHz");
  EXPECT_EQ(EngineeringNumberNote("10f", "µs", 1e-6, "1e-8"), "10f = 1e-8 µs; for 10 µs type 10 µs");
  for (const auto& [text, unit, factor] :
       std::initializer_list<std::tuple<const char*, const char*, double>>{{"532n", "m", 1.0},
                                                                           {"532", "nm", 1e-9},
                                                                           {"2*3n", "nm", 1e-9},
                                                                           {"n", "nm", 1e-9},
                                                                           {"5e3", "nm", 1e-9},
                                                                           {"532n", "", 1.0},
                                                                           {"532n", "%", 0.01}}) {
    EXPECT_EQ(EngineeringNumberNote(text, unit, factor, "x"), "") << text << " in " << unit;
  }
}

}  // namespace
}  // namespace korvalin::fields
