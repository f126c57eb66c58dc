// The functions and physical constants known by name: values, domains, spellings and the user's names winning.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/definition_files.hpp"
#include "engine/named_functions.hpp"
#include "engine/physical_constants.hpp"
#include "engine/symbols.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineFolderTest;
using testing::EngineTest;

class NamedFunctionTest : public EngineTest {};

struct Case {
  const char* text;
  const char* shown;
};

TEST_F(NamedFunctionTest, ValuesSignsAndDomainEdges) {
  const Case cases[] = {
      {"abs(-2.5)", "2.5"},
      {"abs 0", "0"},
      {"abs -3+1", "4"},  // a plain argument is one factor, as for sin
      {"sign(-7)", "-1"},
      {"sign 0", "0"},
      {"sign(-0)", "0"},
      {"sign 1e-300", "1"},
      {"sinh 0", "0"},
      {"sinh(-1)", "-1.1752011936438"},
      {"cosh 0", "1"},
      {"cosh(-1)", "1.5430806348152"},
      {"tanh 0", "0"},
      {"tanh 1000", "1"},
      {"tanh(-1000)", "-1"},
      {"arsinh 0", "0"},
      {"arsinh(-1)", "-0.88137358701954"},
      {"arcosh 1", "0"},
      {"arcosh 2", "1.3169578969248"},
      {"arcosh 0.999", "error: invalid parameter in trig. function."},
      {"artanh 0", "0"},
      {"artanh 0.5", "0.54930614433405"},
      {"artanh 1", "error: invalid parameter in trig. function."},
      {"artanh(-1)", "error: invalid parameter in trig. function."},
      {"sech 0", "1"},
      {"sech(1)^2", "0.41997434161403"},
      {"sech 1000", "0"},
      {"atan2(1;-1)", "2.3561944901923"},
      {"atan2(0;1)", "0"},
      {"atan2(1;0)", "1.5707963267949"},
      {"atan2(-1;0)", "-1.5707963267949"},
      {"atan2(0;-1)", "3.1415926535898"},
      {"atan2(-1;-1)", "-2.3561944901923"},
      {"atan2(0;0)", "error: invalid parameter in trig. function."},
      {"atan2 1;-1", "2.3561944901923"},  // brackets optional, as in a user function's call
      {"hypot(3;4)", "5"},
      {"hypot(-3;-4)", "5"},
      {"hypot(1e300;1e300)", "1.4142135623731e300"},
      {"hypot(3;4)^2", "25"},
      {"erf 0", "0"},
      {"erf 1", "0.84270079294971"},
      {"erf(-1)", "-0.84270079294971"},
      {"erfc 0", "1"},
      {"erfc 10", "2.0884875837625e-45"},
      {"min(2;-3)", "-3"},
      {"max(2;-3)", "2"},
      {"min(1;1)", "1"},
      {"min(1e999-1e999;1)", "nan"},
      {"max(1;1e999-1e999)", "nan"},
      {"max(-1e999;1)", "1"},
      {"floor 2.7", "2"},
      {"floor(-2.2)", "-3"},
      {"ceil 2.2", "3"},
      {"ceil(-2.7)", "-2"},
      {"round 2.5", "3"},
      {"round(-2.5)", "-3"},
      {"round 2.4999", "2"},
      {"round(-0.4)", "0"},
      {"log2 8", "3"},
      {"log2 0.5", "-1"},
      {"log2 0", "error: LN,LOG of negative number."},
      {"log2(-1)", "error: LN,LOG of negative number."},
      {"sqrt(-1)+abs 1/0", "error: SQRT of negative number."},  // the first error still wins
      {"abs(1e999-1e999)", "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text), c.shown) << "input |" << c.text << "|";
}

TEST_F(NamedFunctionTest, Atan2GivesTheFullCircleInTheChosenUnitAndHyperbolicsTakeNoAngles) {
  SetAngleMode(AngleMode::Degree);
  const Case cases[] = {
      {"atan2(1;-1)", "135"},           {"atan2(-1;-1)", "-135"}, {"atan2(1;1)", "45"},
      {"atan2(0;-1)", "180"},           {"atan2(-1;0)", "-90"},   {"sinh 1", "1.1752011936438"},
      {"tanh 0.5", "0.46211715726001"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text), c.shown) << "degree mode, input |" << c.text << "|";
}

TEST_F(NamedFunctionTest, ArgumentsFollowTheRulesOfTodaysFunctions) {
  const struct {
    const char* text;
    ErrorCode code;
    int position;
  } cases[] = {
      {"atan2(1)", ErrorCode::MissingParameter, 8}, {"hypot 3", ErrorCode::MissingParameter, 8},
      {"min(1;)", ErrorCode::MissingParameter, 7},  {"max(1;2;3)", ErrorCode::EndExpected, 8},
      {"abs", ErrorCode::FactorExpected, 4},        {"abs()", ErrorCode::FactorExpected, 5},
      {"abs(2", ErrorCode::ParenExpected, 6},       {"2 abs 1", ErrorCode::EndExpected, 5},
  };
  for (const auto& c : cases) {
    const ValueOutcome outcome = EvaluateToValue(c.text);
    EXPECT_EQ(outcome.code, c.code) << "input |" << c.text << "|";
    EXPECT_EQ(outcome.position, c.position) << "input |" << c.text << "|";
  }
}

// Like sin, Sin and SIN: small letters, capitalised as the table writes them, or capitals.
TEST_F(NamedFunctionTest, ThreeSpellingsAndAnyOtherMixIsAnOrdinaryName) {
  const Case cases[] = {
      {"abs(-1)", "1"},
      {"Abs(-1)", "1"},
      {"ABS(-1)", "1"},
      {"ArSinh 0", "0"},
      {"ARSINH 0", "0"},
      {"Log2 4", "2"},
      {"LOG2 4", "2"},
      {"Atan2(0;1)", "0"},
      {"aBs(-1)", "error: undefined variable."},
      {"Arsinh 0", "error: undefined variable."},
      {"abs2", "error: undefined variable."},  // letters and digits run on into one name, as sin2 does
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text), c.shown) << "input |" << c.text << "|";
  for (const NamedFunctionRow& row : kNamedFunctions) {
    EXPECT_EQ(FindNamedFunction(row.written), &row) << row.name;
  }
}

TEST_F(NamedFunctionTest, TheUsersFunctionOrVariableOfTheSameNameWins) {
  ASSERT_EQ(Outcome("function abs(x):=2*x"), "definition ok.");
  EXPECT_EQ(Outcome("abs(-3)"), "-6");
  ASSERT_EQ(Outcome("set erf:=5"), "5");
  EXPECT_EQ(Outcome("erf"), "5");
  EXPECT_EQ(Outcome("erf 1"), "error: end of expression expected.");
  EXPECT_EQ(Outcome("Abs(-3)"), "3") << "only the spelling the user defined is theirs";
  DeleteFunction("abs");
  // Every named function is hidden the same way by a variable of its name.
  for (const NamedFunctionRow& row : kNamedFunctions) {
    const std::string name(row.name);
    ASSERT_EQ(EvaluateToValue("set " + name + ":=7").code, ErrorCode::Ok) << name;
    EXPECT_EQ(Outcome(name + "*2"), "14") << name;
  }
}

TEST_F(NamedFunctionTest, ABodyUsesThemAndIsSavedInAFormThatReadsBack) {
  ASSERT_EQ(Outcome("function pulse(t;w):=sech(1.7627*t/w)^2*Abs(w)+MIN(t;w)+atan2(t;w)*c0"), "definition ok.");
  const FunctionNode* pulse = FindFunction("pulse");
  ASSERT_NE(pulse, nullptr);
  const std::string saved = pulse->Text();
  EXPECT_EQ(saved, "pulse(t;w):=sech(1.7627*t/w)^2*Abs(w)+MIN(t;w)+atan2(t;w)*c0") << "in the spellings typed";
  const std::string before = Outcome("pulse(1;2)");
  ASSERT_EQ(Outcome("function " + saved), "definition ok.");
  EXPECT_EQ(FindFunction("pulse")->Text(), saved);
  EXPECT_EQ(Outcome("pulse(1;2)"), before);
  // A parameter wins over a constant or function of its name, and a function written in another
  // spelling than a parameter's name stays a function when the body is read back.
  ASSERT_EQ(Outcome("function lens(h;abs):=h*abs"), "definition ok.");
  EXPECT_EQ(Outcome("lens(2;3)"), "6");
  ASSERT_EQ(Outcome("function mix(Abs;x):=abs(x)*Abs+ABS(x)"), "definition ok.");
  const std::string mix = FindFunction("mix")->Text();
  EXPECT_EQ(mix, "mix(Abs;x):=abs(x)*Abs+ABS(x)");
  ASSERT_EQ(Outcome("function " + mix), "definition ok.");
  EXPECT_EQ(Outcome("mix(2;-3)"), "9");
  EXPECT_EQ(Outcome("function g(x):=x+nosuch"), "error: undefined variable.");
}

class PhysicalConstantTest : public EngineFolderTest {};

TEST_F(PhysicalConstantTest, EveryConstantHasItsTableValueAndTheDerivedOnesAgreeWithTheirDefinitions) {
  for (const PhysicalConstant& constant : kPhysicalConstants) {
    const ValueOutcome outcome = EvaluateToValue(constant.name);
    ASSERT_EQ(outcome.code, ErrorCode::Ok) << constant.name;
    EXPECT_EQ(outcome.value, constant.value) << constant.name;
  }
  // The printed CODATA 2022 values of the three derived from exact constants.
  const struct {
    const char* name;
    double printed;
  } derived[] = {{"hbar", 1.054571817e-34}, {"Rgas", 8.314462618}, {"sigmaSB", 5.670374419e-8}};
  for (const auto& d : derived) {
    EXPECT_NEAR(EvaluateToValue(d.name).value / d.printed, 1, 1e-9) << d.name;
  }
  // Consistency of the measured ones: Z0 = mu0 c0, eps0 = 1/(mu0 c0^2), a0 = hbar/(me c0 alpha).
  const struct {
    const char* text;
    double expected;
  } relations[] = {
      {"Z0/(mu0*c0)", 1},
      {"eps0*mu0*c0^2", 1},
      {"a0*me*c0*alpha/hbar", 1},
      {"me*c0^2/qe/1e6/0.51099895069", 1},  // the electron's rest energy in MeV, CODATA 2022
  };
  for (const auto& r : relations) EXPECT_NEAR(EvaluateToValue(r.text).value, r.expected, 1e-9) << r.text;
}

TEST_F(PhysicalConstantTest, TheLaboratoryChecks) {
  const Case cases[] = {
      {"h*c0/532n/qe", "2.3305300457368"},
      {"h*c0/qe*1e9", "1239.841984332"},
      {"kB*300/qe", "0.025851999786436"},
      {"1m*633n/(h*c0)", "3.1865957872545e15"},
      {"gn*2", "19.6133"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text), c.shown) << "input |" << c.text << "|";
}

TEST_F(PhysicalConstantTest, AVariableOrFunctionOfTheUsersHidesEachConstant) {
  ASSERT_EQ(Outcome("set h:=2"), "2");
  EXPECT_EQ(Outcome("h*3"), "6");
  for (const PhysicalConstant& constant : kPhysicalConstants) {
    const std::string name(constant.name);
    ASSERT_EQ(Outcome("set " + name + ":=2"), "2") << name;
    EXPECT_EQ(Outcome(name + "*3"), "6") << name;
    DeleteVariable(name);
    EXPECT_EQ(EvaluateToValue(name).value, constant.value) << "deleting the variable brings back " << name;
    ASSERT_EQ(Outcome("function " + name + "(x):=x+1"), "definition ok.") << name;
    EXPECT_EQ(Outcome(name + "(4)"), "5") << name;
    DeleteFunction(name);
  }
  // A set statement may use the constant it is about to hide.
  EXPECT_EQ(Outcome("set c0:=c0/1.5"), "199861638.66667");
  EXPECT_EQ(Outcome("c0"), "199861638.66667");
}

TEST_F(PhysicalConstantTest, ADefinitionFileThatDefinesAConstantsNameKeepsItsOwnValue) {
  std::ofstream(folder_ / kFunctionFile, std::ios::binary) << "function qe(x):=x/2\r\nfunction f(x):=x*c0\r\n";
  std::ofstream(folder_ / kVariableFile, std::ios::binary) << "set c0:=3e8\r\nset lam:=c0/1e15\r\nset e1:=qe(4)\r\n";
  ASSERT_EQ(ReloadDefinitions(folder_), LoadResult::Executed);
  EXPECT_EQ(Outcome("c0"), "300000000");
  EXPECT_EQ(Outcome("lam"), "3e-7");
  EXPECT_EQ(Outcome("e1"), "2");
  // Inside a body only parameters and built-in names are seen, never the user's variables.
  EXPECT_EQ(Outcome("f(1)"), "299792458");
  EXPECT_EQ(VariableFileLines(), (std::vector<std::string>{"set c0:=300000000", "set lam:=3e-7", "set e1:=2"}));
}

// Names are cut to 10 characters before they are looked up; no built-in name is that long, so a
// longer name never reaches one. Number literals scan as before: a prefix letter glued to digits
// stays a prefix.
TEST_F(PhysicalConstantTest, NameCuttingAndEngineeringSuffixesScanAsBefore) {
  const Case cases[] = {
      {"hbarhbarhbar", "error: undefined variable."},
      {"sigmaSBxyzw", "error: undefined variable."},
      {"2h", "200"},
      {"2*h", "1.32521403e-33"},
      {"5a", "5e-18"},
      {"5a0", "error: end of expression expected."},
      {"2 h", "error: end of expression expected."},
      {"1/a0", "18897261259.078"},
      {"H", "error: undefined variable."},  // a constant's name has one spelling
      {"C0", "error: undefined variable."},
      {"Pi*1", "3.1415926535898"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.text), c.shown) << "input |" << c.text << "|";
}

}  // namespace
}  // namespace korvalin
