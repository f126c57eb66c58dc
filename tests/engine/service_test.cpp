// The engine's service: evaluating to values and texts, angle modes, start and stop.
#include "engine/service.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/decimal_shift.hpp"
#include "engine/scanner.hpp"
#include "engine/symbols.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

class ServiceTest : public EngineTest {};

TEST_F(ServiceTest, EvaluateToTextRendersTheValueOrSaysWhyNot) {
  using enum ErrorCode;
  const struct {
    const char* text;
    NumberFormat format;
    const char* result;
    ErrorCode code;
    std::int16_t position;
  } cases[] = {
      {"2/sqrt(4+3.6^2)", NumberFormat::Standard, "0.48564293117863", Ok, 0},
      {"2/sqrt(4+3.6^2)", NumberFormat::Engineering, "485.64293117863211m", Ok, 0},
      {"2/sqrt(4+3.6^2)", NumberFormat::Hexadecimal, "0x0.7C53185AF2203", Ok, 0},
      {"255.5", NumberFormat::Hexadecimal, "0xFF.8", Ok, 0},
      {"1/0", NumberFormat::Standard, "0", DivisionByZero, 0},  // the text is written, the code says ignore it
      {"abc", NumberFormat::Standard, "error", UndefinedVariable, 4},
      {"function f(x) := x", NumberFormat::Standard, "", DefinitionOk, 0},
      {"2*(3+4", NumberFormat::Standard, "error", ParenExpected, 7},  // the tree so far is 2
      {")", NumberFormat::Standard, "", FactorExpected, 1},           // no tree at all
  };
  for (const auto& c : cases) {
    const TextOutcome outcome = EvaluateToText(c.text, c.format);
    EXPECT_EQ(outcome.text, c.result) << "input |" << c.text << "|";
    EXPECT_EQ(outcome.code, c.code) << "input |" << c.text << "|";
    EXPECT_EQ(outcome.position, c.position) << "input |" << c.text << "|";
  }
}

TEST_F(ServiceTest, EvaluateToValueGivesMinusOneWhenThereIsNoValue) {
  using enum ErrorCode;
  const struct {
    const char* text;
    double value;
    ErrorCode code;
  } cases[] = {
      {"set x := 2", 2, Ok},          {"x*3", 6, Ok},
      {"abc", -1, UndefinedVariable}, {"function f(x) := x", -1, DefinitionOk},
      {")", -1, FactorExpected},      {"sqrt(-1)", 0, SqrtOfNegative},
  };
  for (const auto& c : cases) {
    const ValueOutcome outcome = EvaluateToValue(c.text);
    EXPECT_EQ(outcome.value, c.value) << "input |" << c.text << "|";
    EXPECT_EQ(outcome.code, c.code) << "input |" << c.text << "|";
  }
}

// The messages that reach users through errors are checked with the parser's cases; these are
// the ones no statement produces, and the codes without a message.
TEST_F(ServiceTest, AResultThatIsNoFiniteNumberReadsBackAsWritten) {
  for (const char* text : {"1e999", "-1e999", "1e999-1e999", "-(1e999-1e999)"}) {
    const std::string written = Outcome(text);
    EXPECT_EQ(Outcome(written), written) << "input |" << text << "| gave |" << written << "|";
  }
}

TEST_F(ServiceTest, TheNamesOfNonFiniteResultsGiveWayToEveryMeaningTheyHaveToday) {
  const struct {
    std::vector<const char*> before;
    const char* text;
    const char* outcome;
  } cases[] = {
      {{}, "inf", "+inf"},
      {{}, "+inf", "+inf"},
      {{}, "-inf*2", "-inf"},
      {{}, "nan", "nan"},
      {{}, "1/inf", "0"},
      {{}, "Inf", "error: undefined variable."},
      {{}, "NaN", "error: undefined variable."},
      {{}, "infinity", "error: undefined variable."},
      {{"set inf:=5"}, "+inf*2", "10"},
      {{"set nan:=1"}, "nan", "1"},
      {{"function inf(x):=x*2"}, "inf(3)", "6"},
      {{"function f(inf):=inf+1"}, "f(2)", "3"},
      {{"function g(x):=x*inf"}, "g(2)", "+inf"},
  };
  for (const auto& c : cases) {
    // Each case with no definitions but its own.
    ShutdownEngine();
    StartEngine();
    for (const char* statement : c.before) static_cast<void>(EvaluateToText(statement, NumberFormat::Standard));
    EXPECT_EQ(Outcome(c.text), c.outcome) << "input |" << c.text << "| after " << c.before.size() << " statements";
  }
}

TEST_F(ServiceTest, ErrorMessageLeavesTheTextAloneForCodesWithoutAMessage) {
  const struct {
    std::int16_t code;
    const char* message;
  } cases[] = {
      {0, "OK."},
      {101, "unexpected end of expression."},
      {200, "expression nested too deeply."},
      {106, "unchanged"},
      {999, "unchanged"},
      {-1, "unchanged"},
  };
  for (const auto& c : cases) {
    std::string text = "unchanged";
    ErrorMessage(text, static_cast<ErrorCode>(c.code));
    EXPECT_EQ(text, c.message) << "code " << c.code;
  }
  EXPECT_EQ(OutcomeLine({"42", ErrorCode::Ok}), "42");
  EXPECT_EQ(OutcomeLine({"42", ErrorCode::DefinitionOk}), "definition ok.");
  EXPECT_EQ(OutcomeLine({"0", ErrorCode::DivisionByZero}), "error: division by zero.");
  EXPECT_EQ(OutcomeLine({"0", ErrorCode::Unbound}), "error: ");
}

TEST_F(ServiceTest, PositionsOfVeryLongTextsStayInSixteenBits) {
  const TextOutcome outcome = EvaluateToText(std::string(40000, ' ') + ")", NumberFormat::Standard);
  EXPECT_EQ(outcome.code, ErrorCode::FactorExpected);
  EXPECT_EQ(outcome.position, 32767);
}

TEST_F(ServiceTest, StartingAgainForgetsDefinitionsAndTheAngleMode) {
  ASSERT_EQ(EvaluateToValue("set x := 1").code, ErrorCode::Ok);
  ASSERT_EQ(EvaluateToValue("function f(x) := x").code, ErrorCode::DefinitionOk);
  SetAngleMode(AngleMode::Degree);
  ShutdownEngine();
  StartEngine();
  EXPECT_EQ(Variables().Count(), 0);
  EXPECT_EQ(Functions().Count(), 0);
  EXPECT_EQ(Outcome("x"), "error: undefined variable.");
  EXPECT_EQ(Outcome("sin(pi/2)"), "1");
}

// The scanner keeps its own view of the compiled patterns; once the engine is shut down it must
// not reach into the released trees, and a second start must scan as well as the first.
TEST_F(ServiceTest, EngineStartsStopsAndStartsAgainInOneProcess) {
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(Outcome("2/sqrt(4+3.6^2)"), "0.48564293117863") << "round " << round;
    EXPECT_EQ(ShiftDecimalPoint("4700", 4), "4.7k") << "round " << round;
    ShutdownEngine();
    Token token;
    EXPECT_FALSE(ScanToken("sin 1", token)) << "round " << round;
    EXPECT_FALSE(detail::ScanTokenTryingEveryRow("sin 1", token)) << "round " << round;
    EXPECT_EQ(ShiftDecimalPoint("4700", 4), "4700") << "round " << round;
    StartEngine();
  }
}

// Whatever a user types, the engine answers with one of its codes and never crashes; run under
// the sanitizers this also checks that no scan or parse reads past a text.
TEST_F(ServiceTest, AnyTextGivesAKnownCodeAndNeverCrashes) {
  using namespace std::string_literals;
  const std::string alphabet = "0123456789.,eExXbBoOkmMpPsinScqrtdlgfuhaxyzSETFUNC+-*/^;:=()@ _#\t\xB5\0"s;
  const std::set<int> known{0, 1, 2, 3, 4, 5, 6, 100, 102, 103, 104, 105, 106, 107, 108, 110, 200};
  std::mt19937 random(2026);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> size(0, 24);
  for (int i = 0; i < 20000; ++i) {
    std::string text(static_cast<std::size_t>(size(random)), ' ');
    for (char& c : text) c = alphabet[pick(random)];
    const TextOutcome outcome = EvaluateToText(text, static_cast<NumberFormat>(i % 6));
    const int code = static_cast<int>(outcome.code);
    ASSERT_TRUE(known.count(code)) << "code " << code << " for |" << text << "|";
    ASSERT_GE(outcome.position, 0) << "|" << text << "|";
    (void)ShiftDecimalPoint(text, i % 7);
  }
}

// The locale decides how the C library writes and reads numbers; the engine must not care.
TEST_F(ServiceTest, NumbersKeepThePointUnderAGermanLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(Outcome("1,5+1"), "2.5");
  EXPECT_EQ(Outcome("1.25*2"), "2.5");
  EXPECT_EQ(Outcome("2/sqrt(4+3.6^2)"), "0.48564293117863");
  EXPECT_EQ(Outcome("1.5e-10"), "1.5e-10");
  EXPECT_EQ(Outcome("1234.5", NumberFormat::Engineering), "1.2345k");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace korvalin
