// The call the caret is in: the function, its parameters, and the one being typed.
#include "engine/call_tip.hpp"

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

class CallTipTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(Outcome("function gauss(x;w):=exp(-x^2/w^2)"), "definition ok.");
  }
};

TEST_F(CallTipTest, TheParameterFollowsTheSemicolonsOfTheInnermostOpenCall) {
  const struct {
    const char* line;
    std::size_t current;
  } cases[] = {
      {"gauss(", 0},           {"gauss(1;", 1}, {"gauss (1; 2", 1}, {"gauss(1;sqrt(4);", 2},  // past the last parameter
      {"2*gauss((1+2)*3;", 1},  // closed brackets inside count for nothing
  };
  for (const auto& c : cases) {
    const std::string line = c.line;
    const std::optional<CallTip> tip = CallAtCaret(line, line.size());
    ASSERT_TRUE(tip.has_value()) << line;
    EXPECT_EQ(tip->name, "gauss") << line;
    EXPECT_EQ(tip->parameters, (std::vector<std::string>{"x", "w"})) << line;
    EXPECT_EQ(tip->current, c.current) << line;
  }
  EXPECT_EQ(CallAtCaret("gauss(1;2)", 10), std::nullopt) << "after the closing bracket";
  EXPECT_EQ(CallAtCaret("gauss(1;2)", 7)->current, 0U) << "the caret, not the end of the line, counts";
}

TEST_F(CallTipTest, ABuiltInShowsItsDescriptionAndOtherBracketsShowNothing) {
  const std::optional<CallTip> sqrt = CallAtCaret("2*Sqrt(2+gauss(1;2)", 19);
  ASSERT_TRUE(sqrt.has_value());
  EXPECT_EQ(sqrt->name, "sqrt");
  EXPECT_EQ(sqrt->description, "square root");
  EXPECT_TRUE(sqrt->parameters.empty());
  for (const char* line : {"(1+", "nosuch(", "2*(gauss", "pi("}) {
    EXPECT_EQ(CallAtCaret(line, std::string_view(line).size()), std::nullopt) << line;
  }
}

TEST_F(CallTipTest, ANamedFunctionShowsItsParametersAndDescriptionUnlessTheUsersNameHidesIt) {
  const struct {
    const char* line;
    const char* name;
    std::vector<std::string> parameters;
    std::size_t current;
  } cases[] = {
      {"atan2(1;", "atan2", {"y", "x"}, 1},
      {"2*ATAN2(", "atan2", {"y", "x"}, 0},
      {"hypot(3;abs(", "abs", {"x"}, 0},
      {"max(1;", "max", {"a", "b"}, 1},
  };
  for (const auto& c : cases) {
    const std::optional<CallTip> tip = CallAtCaret(c.line, std::string_view(c.line).size());
    ASSERT_TRUE(tip.has_value()) << c.line;
    EXPECT_EQ(tip->name, c.name) << c.line;
    EXPECT_EQ(tip->parameters, c.parameters) << c.line;
    EXPECT_EQ(tip->current, c.current) << c.line;
    EXPECT_FALSE(tip->description.empty()) << c.line;
  }
  ASSERT_EQ(Outcome("set erf:=1"), "1");
  EXPECT_EQ(CallAtCaret("erf(", 4), std::nullopt) << "the user's variable hides erf";
  ASSERT_EQ(Outcome("function min(a;b;c):=a"), "definition ok.");
  EXPECT_EQ(CallAtCaret("min(", 4)->parameters, (std::vector<std::string>{"a", "b", "c"})) << "the user's min";
  EXPECT_EQ(CallAtCaret("c0(", 3), std::nullopt) << "a constant takes no arguments";
}

TEST_F(CallTipTest, TheBodyIsTheDefinitionAsSaved) { EXPECT_EQ(CallAtCaret("gauss(", 6)->body, "Exp(-x^2/w^2)"); }

}  // namespace
}  // namespace korvalin
