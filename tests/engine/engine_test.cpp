// Engines as objects: each keeps its own variables, functions, angle mode and evaluation state.
#include "engine/engine.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/call_tip.hpp"
#include "engine/completion.hpp"
#include "engine/definition_files.hpp"
#include "engine/preview.hpp"
#include "engine/service.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

// A line typed into one of the engines and what it shows.
struct Step {
  int engine;
  const char* text;
  const char* shown;
};

class EngineObjectTest : public EngineTest {
 protected:
  // 0 and 1 are engines of the test's own, 2 the default engine the free functions use.
  Engine& At(int which) { return which == 2 ? DefaultEngine() : engines_[static_cast<std::size_t>(which)]; }
  std::string Line(int which, const char* text) {
    return OutcomeLine(At(which).EvaluateToText(text, NumberFormat::Standard));
  }

  std::array<Engine, 2> engines_;
};

TEST_F(EngineObjectTest, TwoEnginesNeverSeeEachOthersDefinitionsOrAngleMode) {
  const Step steps[] = {
      {0, "set x := 2", "2"},
      {1, "x", "error: undefined variable."},
      {2, "x", "error: undefined variable."},
      {1, "set x := 5", "5"},
      {0, "x*10", "20"},
      {1, "x*10", "50"},
      {0, "function f(t) := t+1", "definition ok."},
      {0, "f(1)", "2"},
      {1, "f(1)", "error: undefined variable."},
      {1, "function f(t) := t*10", "definition ok."},
      {0, "f(x)", "3"},
      {1, "f(x)", "50"},
      // A user name hides a named function in its own engine only.
      {0, "set abs := 7", "7"},
      {0, "abs", "7"},
      {1, "abs(-3)", "3"},
      // An error in one engine leaves the other's evaluation clean.
      {0, "1/0", "error: division by zero."},
      {1, "1+1", "2"},
      {2, "2/sqrt(4+3.6^2)", "0.48564293117863"},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(Line(step.engine, step.text), step.shown) << "engine " << step.engine << ": " << step.text;
  }
  EXPECT_EQ(DefaultEngine().Variables().Count(), 0);
  EXPECT_EQ(DefaultEngine().Functions().Count(), 0);
}

TEST_F(EngineObjectTest, TheAngleModeBelongsToOneEngine) {
  engines_[0].SetAngleMode(AngleMode::Degree);
  const Step cases[] = {
      {0, "sin(90)", "1"},
      {1, "sin(pi/2)", "1"},
      {2, "sin(pi/2)", "1"},
      {0, "arctan(1)", "45"},
      {1, "arctan(1)*4", "3.1415926535898"},
      {0, "atan2(1;1)", "45"},
      {1, "atan2(1;0)*2", "3.1415926535898"},
      {0, "function d(a) := cos(a)", "definition ok."},
      {0, "d(180)", "-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(c.engine, c.text), c.shown) << "engine " << c.engine << ": " << c.text;
  EXPECT_EQ(engines_[1].Angle(), AngleMode::Radian);
  EXPECT_EQ(CurrentAngleMode(), AngleMode::Radian);
}

// What reads the tables (saving, the preview, completion, call tips) reads the engine it is given.
TEST_F(EngineObjectTest, EveryQueryReadsTheTablesOfItsOwnEngine) {
  ASSERT_EQ(Line(0, "set w0 := 2"), "2");
  ASSERT_EQ(Line(0, "function gauss(x;w) := exp(-x^2/w^2)"), "definition ok.");
  ASSERT_EQ(Line(1, "set w0 := 3"), "3");

  EXPECT_EQ(VariableFileLines(engines_[0]), std::vector<std::string>{"set w0:=2"});
  EXPECT_EQ(VariableFileLines(engines_[1]), std::vector<std::string>{"set w0:=3"});
  EXPECT_EQ(FunctionFileLines(engines_[0]), std::vector<std::string>{"function gauss(x;w):=Exp(-x^2/w^2)"});
  EXPECT_TRUE(FunctionFileLines(engines_[1]).empty());

  EXPECT_EQ(PreviewLine(engines_[0], "w0+1", NumberFormat::Standard).text, "= 3");
  EXPECT_EQ(PreviewLine(engines_[1], "w0+1", NumberFormat::Standard).text, "= 4");
  EXPECT_EQ(PreviewLine("w0+1", NumberFormat::Standard).text, "error at 3: undefined variable.");
  // A checked definition stores nothing in either engine.
  EXPECT_EQ(PreviewLine(engines_[1], "set v := 1", NumberFormat::Standard).text, "defines v = 1");
  EXPECT_EQ(engines_[1].Variables().Find("v"), nullptr);

  const auto names = [&](int which) {
    std::vector<std::string> found;
    for (const Completion& c : Completions("ga", At(which).Variables(), At(which).Functions())) found.push_back(c.name);
    return found;
  };
  EXPECT_EQ(names(0), std::vector<std::string>{"gauss"});
  EXPECT_TRUE(names(1).empty());
  EXPECT_TRUE(CallAtCaret("gauss(1;", 8, engines_[0].Functions(), engines_[0].Variables()).has_value());
  EXPECT_FALSE(CallAtCaret("gauss(1;", 8, engines_[1].Functions(), engines_[1].Variables()).has_value());

  engines_[0].Reset();
  EXPECT_EQ(engines_[0].Variables().Count(), 0);
  EXPECT_EQ(Line(1, "w0"), "3");
}

}  // namespace
}  // namespace korvalin
