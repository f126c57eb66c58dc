// Parsing statements and expressions, and where their errors are.
#include "engine/parser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/symbols.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

// One line typed into the calculator and what the history shows for it.
struct Step {
  const char* input;
  const char* shown;
};

class ParserTest : public EngineTest {
 protected:
  // Runs the steps in order in one engine, so definitions carry over.
  void RunScript(const std::vector<Step>& steps) {
    for (const Step& step : steps) EXPECT_EQ(Outcome(step.input), step.shown) << "input |" << step.input << "|";
  }
};

TEST_F(ParserTest, PrecedenceAndGrouping) {
  RunScript({
      {"2^3^2", "64"},  // ^ groups from the left
      {"-2^2", "4"},    // a prefix minus binds tighter than ^
      {"2^-2", "0.25"},
      {"--3", "3"},
      {"+-+3", "-3"},
      {"1+2*3", "7"},
      {"(1+2)*3", "9"},
      {"8/2/2", "2"},
      {"10-4-3", "3"},
      {"sin 0^2", "0"},
      {"ln 2*3", "2.0794415416798"},  // (ln 2)*3
      {"sqrt 16", "4"},
      {"sqrt(16)", "4"},
      {"2@3", "2"},
      {"pi", "3.1415926535898"},
      {"Pi*2", "6.2831853071796"},
      {"  1 + 1  ", "2"},
      {"1,5+1.5", "3"},
      {"4.7k*2", "9400"},
      {"0x10+0b10+0o10", "26"},
  });
}

TEST_F(ParserTest, SyntaxErrors) {
  RunScript({
      {"2*(3+4", "error: ) expected."},
      {"2*(3+4))", "error: end of expression expected."},
      {")", "error: (,number or function expected."},
      {"", "error: (,number or function expected."},
      {"1 2", "error: end of expression expected."},
      {"2 sin 1", "error: end of expression expected."},  // no implicit multiplication
      {"sin2", "error: undefined variable."},
      {"delete x", "error: (,number or function expected."},
      {"abc#", "error: (,number or function expected."},  // the failed scan was recorded first
      {"#", "error: (,number or function expected."},
      {"2+", "error: (,number or function expected."},
      {"(#", "error: (,number or function expected."},
      {"(2#", "error: (,number or function expected."},
      {"(2)#", "error: ) expected."},  // a failed scan after the ) reads as a missing )
  });
}

TEST_F(ParserTest, SetStatementsChangeVariablesOnlyWhenTheyEvaluate) {
  RunScript({
      {"set x := 5", "5"},
      {"set x := x*2", "10"},
      {"x", "10"},
      {"set x 5", "error: := expected."},
      {"set x #", "error: := expected."},
      {"set #", "error: (,number or function expected."},
      {"set 5 := 1", "error: identifier expected."},
      {"set x := 1/0", "error: division by zero."},
      {"x", "10"},
      {"set y := 1/0", "error: division by zero."},
      {"y", "error: undefined variable."},
      {"set n := n + 1", "error: undefined variable."},
      {"set z := 5 6", "error: end of expression expected."},
      {"z", "5"},  // complete before the end, so it took effect
      {"set abcdefghijkl := 3", "3"},
      {"abcdefghijxy", "3"},  // names are significant to 10 characters
      {"set Abc := 1", "1"},
      {"abc", "error: undefined variable."},
      {"SET Q := 2", "2"},
  });
  EXPECT_EQ(Variables().Count(), 5);  // x, z, abcdefghij, Abc, Q
}

TEST_F(ParserTest, FunctionDefinitionsAndCalls) {
  RunScript({
      {"function f(x;y) := x*y", "definition ok."},
      {"f(2;3)", "6"},
      {"f(2;3", "6"},  // the closing bracket is optional
      {"f 2", "error: missing parameter."},
      {"f(2;#)", "error: missing parameter."},
      {"f(2;3;4)", "error: end of expression expected."},
      {"f", "error: (,number or function expected."},
      {"f(1/0;2)", "error: division by zero."},
      {"function g(x) := x + y", "error: undefined variable."},
      {"function g(x;x) := x", "error: multiple identical identifiers."},
      {"function g(x;) := x", "error: identifier expected."},
      {"function g() := 3", "error: identifier expected."},
      {"function g(x) 2*x", "error: := expected."},
      {"function 5 := 1", "error: identifier expected."},
      {"g(1)", "error: undefined variable."},
      {"function d x := 2*x", "definition ok."},
      {"d 3", "6"},
      {"function s(x) := sqrt x", "definition ok."},
      {"s(-4)", "error: SQRT of negative number."},
      {"function k(x) := x 5", "error: end of expression expected."},
      {"k 7", "7"},  // stored although the line went on
  });
}

TEST_F(ParserTest, RedefinitionReplacesAndFunctionsShadowVariables) {
  RunScript({
      {"function f(x) := 2*x", "definition ok."},
      {"function f(x) := 3*x", "definition ok."},
      {"f 1", "3"},
      {"set f := 10", "10"},
      {"f 2", "6"},               // the function wins in expressions
      {"set f := f 1 + 1", "6"},  // the argument is a whole expression: f(1+1)
  });
  EXPECT_EQ(Functions().Count(), 1);
  ASSERT_NE(FindVariable("f"), nullptr);
  EXPECT_EQ(FindVariable("f")->Value(), 6);
}

TEST_F(ParserTest, NestedCallsOfTheSameFunctionKeepTheirOwnArguments) {
  RunScript({
      {"function h(x;y) := x-y", "definition ok."},
      {"h(10;h(3;1))", "8"},
      {"h(h(10;1);h(3;1))", "7"},
      {"h(h(h(10;1);1);h(3;h(5;4)))", "6"},
      {"function f(x) := x*x", "definition ok."},
      {"f(f(2))", "16"},
      {"h(f(3);2)", "7"},
  });
}

TEST_F(ParserTest, SyntaxErrorPositionsCountToTheEndOfTheLookahead) {
  const struct {
    const char* text;
    ErrorCode code;
    std::int32_t position;
  } cases[] = {
      {"2*(3+4", ErrorCode::ParenExpected, 7},  // the end marker is the lookahead
      {"1 2", ErrorCode::EndExpected, 3},
      {"  )", ErrorCode::FactorExpected, 3},
      {"abc#", ErrorCode::FactorExpected, 3},
      {"set x 5", ErrorCode::AssignExpected, 7},
      {"function f(x) := x", ErrorCode::DefinitionOk, 0},
  };
  for (const auto& c : cases) {
    const ParseResult result = ParseText(c.text);
    EXPECT_EQ(result.status.code, c.code) << c.text;
    EXPECT_EQ(result.status.position, c.position) << c.text;
  }
}

TEST_F(ParserTest, PathologicalNestingFailsCleanlyInsteadOfOverflowingTheStack) {
  const std::string deep[] = {
      std::string(100000, '(') + "1",
      std::string(100000, '-') + "1",
      [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += "sin ";
        return s + "1";
      }(),
      [] {
        std::string s = "1";
        for (int i = 0; i < 100000; ++i) s += "+1";
        return s;
      }(),
  };
  for (const std::string& text : deep) {
    EXPECT_EQ(Outcome(text), "error: expression nested too deeply.") << text.substr(0, 20) << "...";
  }
  std::string moderate = "1";
  for (int i = 0; i < 1000; ++i) moderate += "+1";
  EXPECT_EQ(Outcome(moderate), "1001");
  EXPECT_EQ(Outcome(std::string(200, '(') + "2" + std::string(200, ')')), "2");
}

}  // namespace
}  // namespace korvalin
