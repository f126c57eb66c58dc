// Values the program provides by name: read like variables, hidden by the user's own names, never saved.
#include "engine/provided_values.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/completion.hpp"
#include "engine/definition_files.hpp"
#include "engine/engine.hpp"
#include "engine/preview.hpp"
#include "engine_fixture.hpp"
#include "physics/laser_names.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

class ProvidedValuesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(engine_.Provide("laser_E", 2.5e-8, "laser pulse energy", "J"));
    ASSERT_TRUE(engine_.Provide("laser_lam", 800e-9, "laser wavelength in vacuum", "m"));
    ASSERT_TRUE(engine_.Provide("laser_marg", std::nullopt, "damage margin"));
  }
  std::string Line(const char* text) { return OutcomeLine(engine_.EvaluateToText(text, NumberFormat::Standard)); }

  Engine engine_;
};

TEST_F(ProvidedValuesTest, ProvidedNamesReadLikeVariablesAndTheUsersOwnNamesWin) {
  struct Step {
    const char* text;
    const char* shown;
  };
  const Step steps[] = {
      {"laser_E*1e9", "25"},
      {"h*c0/laser_lam/laser_E", "9.9322292857446e-12"},
      {"laser_marg", "error: no value: the laser has none for this quantity."},
      {"1+laser_marg*2", "error: no value: the laser has none for this quantity."},
      // Names are significant to ten characters, as the user's are.
      {"laser_margin", "error: no value: the laser has none for this quantity."},
      // A function body sees no provided values, as it sees no variables.
      {"function g(x) := x*laser_E", "error: undefined variable."},
      // A set statement defines the user's own variable, which then wins.
      {"set laser_E := 1", "1"},
      {"laser_E*2", "2"},
      {"set laser_marg := 3", "3"},
      {"laser_marg", "3"},
      {"function laser_lam(x) := 7+x", "definition ok."},
      {"laser_lam(1)", "8"},
  };
  for (const Step& step : steps) EXPECT_EQ(Line(step.text), step.shown) << step.text;
}

TEST_F(ProvidedValuesTest, AnAbsentValueIsAnErrorWhereAnUndefinedNameWouldBe) {
  for (const char* text : {"laser_marg", "2*laser_marg+1", "sqrt(4)-laser_marg"}) {
    const ValueOutcome absent = engine_.EvaluateToValue(text);
    std::string undefined(text);
    undefined.replace(undefined.find("laser_marg"), 10, "nosuchname");
    EXPECT_EQ(absent.code, ErrorCode::NoValue) << text;
    EXPECT_EQ(absent.position, engine_.EvaluateToValue(undefined).position) << text;
  }
}

TEST_F(ProvidedValuesTest, ChangingAndClearingValuesReachesTheNextLine) {
  ASSERT_TRUE(engine_.Provide("laser_marg", 4.5, "damage margin"));
  EXPECT_EQ(Line("laser_marg"), "4.5");
  ASSERT_TRUE(engine_.Provide("laser_E", std::nullopt, "laser pulse energy", "J"));
  EXPECT_EQ(Line("laser_E"), "error: no value: the laser has none for this quantity.");
  ASSERT_TRUE(engine_.Provide("other", 1, "something else"));
  engine_.ClearProvided("laser_");
  EXPECT_EQ(Line("laser_lam"), "error: undefined variable.");
  EXPECT_EQ(Line("other"), "1");
  engine_.Reset();
  EXPECT_EQ(engine_.Provided().Count(), 0);
}

TEST_F(ProvidedValuesTest, TwoEnginesKeepTheirOwnProvidedValues) {
  Engine other;
  EXPECT_EQ(OutcomeLine(other.EvaluateToText("laser_E", NumberFormat::Standard)), "error: undefined variable.");
  EXPECT_EQ(OutcomeLine(EvaluateToText("laser_E", NumberFormat::Standard)), "error: undefined variable.");
  ASSERT_TRUE(other.Provide("laser_E", 1, "laser pulse energy", "J"));
  EXPECT_EQ(OutcomeLine(other.EvaluateToText("laser_E", NumberFormat::Standard)), "1");
  EXPECT_EQ(Line("laser_E"), "2.5e-8");
}

TEST(ProvidedNames, OnlyNamesAnExpressionCanReadAreProvided) {
  struct Case {
    const char* name;
    bool taken;
  };
  const Case cases[] = {
      {"laser_E", true}, {"x1_y", true},  {"abcdefghij", true}, {"abcdefghijk", false}, {"", false},
      {"1abc", false},   {"_abc", false}, {"laser.E", false},   {"laser E", false},     {"sin", false},
      {"SQRT", false},   {"Pi", false},   {"set", false},       {"del", false},         {"atan2", false},
      {"hbar", false},   {"inf", false},  {"NaN", false},
  };
  for (const Case& c : cases) {
    ProvidedValues values;
    EXPECT_EQ(values.Set(c.name, 1.0, "q", ""), c.taken) << '"' << c.name << '"';
    EXPECT_EQ(values.Count(), c.taken ? 1 : 0) << '"' << c.name << '"';
  }
}

TEST(ProvidedNames, EveryLaserNameCanBeProvidedAndNoneRepeats) {
  ProvidedValues values;
  for (const physics::LaserName& row : physics::kLaserNames) {
    EXPECT_TRUE(row.name.starts_with(physics::kLaserPrefix)) << row.name;
    EXPECT_TRUE(values.Set(row.name, 1.0, row.quantity, row.unit)) << row.name;
  }
  EXPECT_EQ(values.Count(), static_cast<std::int32_t>(physics::kLaserNames.size()));
}

TEST_F(ProvidedValuesTest, CompletionOffersProvidedNamesUnlessTheUserHidesThem) {
  const auto listed = [&](const char* prefix) {
    std::vector<std::string> entries;
    for (const Completion& c : Completions(prefix, engine_)) entries.push_back(c.name + ":" + c.detail);
    return entries;
  };
  EXPECT_EQ(listed("laser_"), (std::vector<std::string>{"laser_E:laser pulse energy, J = 2.5e-8",
                                                        "laser_lam:laser wavelength in vacuum, m = 8e-7",
                                                        "laser_marg:damage margin, no value"}));
  EXPECT_EQ(Completions("laser_e", engine_).front().Inserted(), "laser_E");
  ASSERT_EQ(Line("set laser_E := 3"), "3");
  EXPECT_EQ(listed("laser_"), (std::vector<std::string>{"laser_E:= 3", "laser_lam:laser wavelength in vacuum, m = 8e-7",
                                                        "laser_marg:damage margin, no value"}));
  // The tables alone, without their engine, know no provided names.
  EXPECT_EQ(Completions("laser_l", engine_.Variables(), engine_.Functions()).size(), 0U);
}

TEST_F(ProvidedValuesTest, PreviewReadsThemAndSavingNeverWritesThem) {
  EXPECT_EQ(PreviewLine(engine_, "laser_E*2", NumberFormat::Standard).text, "= 5e-8");
  EXPECT_EQ(PreviewLine(engine_, "laser_marg", NumberFormat::Standard).kind, PreviewKind::Error);
  EXPECT_TRUE(VariableFileLines(engine_).empty());
  ASSERT_EQ(Line("set laser_lam := laser_lam*2"), "1.6e-6");
  EXPECT_EQ(VariableFileLines(engine_), std::vector<std::string>{"set laser_lam:=1.6e-6"});
}

}  // namespace
}  // namespace korvalin
