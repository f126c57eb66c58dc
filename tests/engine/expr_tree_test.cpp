// Evaluating expression trees: operators, functions and their errors.
#include "engine/expr_tree.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/symbols.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

class ExprTreeTest : public EngineTest {};

TEST_F(ExprTreeTest, DomainErrorsAndTheFirstErrorWins) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"1/0", "error: division by zero."},
      {"0/0", "error: division by zero."},
      {"0/5", "0"},
      {"sqrt(-0)", "0"},
      {"sqrt(-1)", "error: SQRT of negative number."},
      {"ln 0", "error: LN,LOG of negative number."},
      {"log 0", "error: LN,LOG of negative number."},
      {"log(-1)", "error: LN,LOG of negative number."},
      {"log 1000", "3"},
      {"arcsin 1.0000001", "error: invalid parameter in trig. function."},
      {"arccos(-1.5)", "error: invalid parameter in trig. function."},
      {"arccos(-1)", "3.1415926535898"},
      {"2^2", "4"},
      {"(-2)^2", "4"},
      {"(-2)^3", "-8"},
      {"(-3)^2", "9"},
      {"0^3", "0"},
      {"2^-1", "0.5"},
      {"(-2)^2.5", "error: invalid power."},
      {"(-8)^(1/3)", "error: invalid power."},
      {"(-2)^0", "error: invalid power."},
      {"(-2)^-1", "error: invalid power."},
      {"0^0", "error: invalid power."},
      {"0^-1", "error: invalid power."},
      {"(1/0)+sqrt(-1)", "error: division by zero."},
      {"sqrt(-1)+1/0", "error: SQRT of negative number."},
      {"1/(sqrt(-1)*0)", "error: SQRT of negative number."},  // the divisor is evaluated first
      {"-0", "0"},
      {"1e308*10", "+inf"},  // overflow is a value, not an error
      {"-1e308*10", "-inf"},
      {"exp 1000", "+inf"},
      {"1e999", "+inf"},
      {"hex(1e999)", "+inf"},
      {"1e999-1e999", "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text), c.shown) << "input |" << c.text << "|";
}

TEST_F(ExprTreeTest, DegreeModeConvertsAnglesBothWays) {
  SetAngleMode(AngleMode::Degree);
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"sin 30", "0.5"},  {"sin 90", "1"},       {"arcsin 1", "90"},
      {"arctan 1", "45"}, {"arccos(-1)", "180"}, {"cos 60", "0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text), c.shown) << "input |" << c.text << "|";
  const TextOutcome tan90 = EvaluateToText("tan 90", NumberFormat::Standard);
  EXPECT_EQ(tan90.code, ErrorCode::Ok) << "cos of the converted angle is not exactly 0";
  EXPECT_GT(std::stod(tan90.text), 1e15);
  SetAngleMode(AngleMode::Radian);
  EXPECT_EQ(Outcome("sin(pi/2)"), "1");
}

TEST_F(ExprTreeTest, TextBracketsOnlyWhereTheMeaningNeedsIt) {
  const struct {
    const char* body;
    const char* text;
  } cases[] = {
      {"2^(3^2)", "2^(3^2)"},
      {"(2^3)^2", "2^3^2"},
      {"-(2^x)", "-(2^x)"},
      {"(-2)^x", "-2^x"},
      {"a-(b-c)", "a-(b-c)"},
      {"(a-b)-c", "a-b-c"},
      {"a/(b*c)", "a/(b*c)"},
      {"(a+b)*c", "(a+b)*c"},
      {"a*(b*c)", "a*(b*c)"},  // floating-point products do not associate
      {"a+(b-c)", "a+(b-c)"},
      {"(a+b)+c", "a+b+c"},
      {"a*(b/c)", "a*(b/c)"},
      {"a/(b/c)", "a/(b/c)"},
      {"(a*b)/c", "a*b/c"},
      {"a^(-b)", "a^-b"},  // a prefix takes one factor: no bracket needed
      {"-(-a)", "--a"},
      {"-(a*b)", "-(a*b)"},
      {"sin(sin(sin x))", "Sin(Sin(Sin(x)))"},
      {"x*1e400-1e999", "x*1e999-1e999"},
      {"x*arcsin(b)", "x*ArcSin(b)"},
      {"exp(-4*ln 2*(x^2+a^2))", "Exp(-4*Ln(2)*(x^2+a^2))"},
      {"pi*sqrt x+hex a+eng b+std c+bin x+oct x", "Pi*Sqrt(x)+Hex(a)+Eng(b)+Std(c)+Bin(x)+Oct(x)"},
      {"1.23456789012345678*x", "1.2345678901235*x"},
  };
  for (const auto& c : cases) {
    const std::string definition = std::string("function g(a;b;c;x) := ") + c.body;
    ASSERT_EQ(Outcome(definition), "definition ok.") << definition;
    const FunctionNode* g = FindFunction("g");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Text(), std::string("g(a;b;c;x):=") + c.text) << "body |" << c.body << "|";
    // The text is what a save writes, so it must read back as the same function.
    const std::string saved = "function " + g->Text();
    ASSERT_EQ(Outcome(saved), "definition ok.") << saved;
    EXPECT_EQ(FindFunction("g")->Text(), std::string("g(a;b;c;x):=") + c.text);
  }
}

TEST_F(ExprTreeTest, DefinitionTextsMatchTheirSavedForm) {
  ASSERT_EQ(Outcome("function gauss2D(x;y):=exp(-4*ln 2*(x^2+y^2))"), "definition ok.");
  EXPECT_EQ(FindFunction("gauss2D")->Text(), "gauss2D(x;y):=Exp(-4*Ln(2)*(x^2+y^2))");
  ASSERT_EQ(Outcome("function f(x;y) := x*arcsin(y)"), "definition ok.");
  EXPECT_EQ(FindFunction("f")->Text(), "f(x;y):=x*ArcSin(y)");
}

TEST_F(ExprTreeTest, AbsentOperandsReportAMissingParameter) {
  const NodePtr sum = MakeNode<SumNode>(nullptr, MakeNode<NumberNode>(1));
  const NodePtr negation = MakeNode<NegationNode>(nullptr);
  const NodePtr sine = MakeNode<SinNode>(nullptr);
  EXPECT_EQ(sum->Text(), "?+?");
  EXPECT_EQ(negation->Text(), "-?");
  EXPECT_EQ(sine->Text(), "Sin(?)");
  for (const ExprNode* node : {sum.get(), negation.get(), sine.get()}) {
    EvalContext context;
    EXPECT_EQ(node->Evaluate(context), 0);
    EXPECT_EQ(context.status.code, ErrorCode::MissingParameter) << node->Text();
  }
  EvalContext context;
  const ParameterNode unbound("p");
  EXPECT_EQ(unbound.Evaluate(context), 0);
  EXPECT_EQ(context.status.code, ErrorCode::Unbound);
}

TEST_F(ExprTreeTest, FormatFunctionsDecideTheNotationOnlyAtTheRoot) {
  const struct {
    const char* text;
    NumberFormat format;
    const char* shown;
  } cases[] = {
      {"hex 255", NumberFormat::Standard, "0xFF"},     {"hex 255", NumberFormat::Binary, "0xFF"},
      {"hex 255 + 1", NumberFormat::Standard, "256"},  {"255", NumberFormat::Hexadecimal, "0xFF"},
      {"255", static_cast<NumberFormat>(7), "255"},    {"oct 8", NumberFormat::Standard, "0o10"},
      {"bin 5", NumberFormat::Standard, "0b101"},      {"eng 4700", NumberFormat::Standard, "4.7k"},
      {"std 4700", NumberFormat::Engineering, "4700"}, {"4700", NumberFormat::Engineering, "4.7k"},
      {"(hex 255)", NumberFormat::Standard, "0xFF"},   {"-hex 255", NumberFormat::Standard, "-255"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text, c.format), c.shown) << "input |" << c.text << "|";
}

}  // namespace
}  // namespace korvalin
