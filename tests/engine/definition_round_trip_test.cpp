// Whatever definitions the calculator accepts, the lines a save writes must bring them back at the
// next start: same variable values, same function bodies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/definition_files.hpp"
#include "engine/number_format.hpp"
#include "engine/parser.hpp"
#include "engine/symbols.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

namespace fs = std::filesystem;

// What a save keeps of the tables: each function's text and each variable's value, by name.
struct Snapshot {
  std::map<std::string, std::string> functions;
  std::map<std::string, double> variables;
};

Snapshot Take() {
  Snapshot snapshot;
  for (const FunctionNode* function : Functions().Functions()) snapshot.functions[function->Name()] = function->Text();
  for (const auto& variable : Variables().Records()) snapshot.variables[variable->Name()] = variable->Value();
  return snapshot;
}

// Values match when they read the same in the saved notation (14 digits) and agree in sign, so
// 1e999, -1e999 and -0 have to come back as what they were; a nan has no sign that means anything.
bool SameValue(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return ValueAsInput(a) == ValueAsInput(b) && std::signbit(a) == std::signbit(b);
}

class DefinitionRoundTripTest : public testing::EngineFolderTest {
 protected:
  // Saves both tables as the save buttons do (one statement per line, CR LF), starts the engine
  // afresh and loads the files as a start does. Returns what was defined before the save.
  Snapshot SaveAndRestart() {
    const Snapshot before = Take();
    for (const auto& [name, lines] :
         {std::pair{kFunctionFile, FunctionFileLines()}, std::pair{kVariableFile, VariableFileLines()}}) {
      std::ofstream out(folder_ / name, std::ios::binary);
      for (const std::string& line : lines) out << line << "\r\n";
    }
    ShutdownEngine();
    StartEngine();
    EXPECT_EQ(ReloadDefinitions(folder_), LoadResult::Executed);
    return before;
  }

  void ExpectSameDefinitions(const Snapshot& before, const std::string& context) {
    const Snapshot after = Take();
    EXPECT_EQ(after.functions, before.functions) << context;
    ASSERT_EQ(after.variables.size(), before.variables.size()) << context;
    for (const auto& [name, value] : before.variables) {
      const auto found = after.variables.find(name);
      ASSERT_NE(found, after.variables.end()) << name << " is lost; " << context;
      EXPECT_TRUE(SameValue(found->second, value))
          << name << " was " << ValueAsInput(value) << ", came back " << ValueAsInput(found->second) << "; " << context;
    }
  }
};

TEST_F(DefinitionRoundTripTest, NonFiniteAndSignedZeroValuesComeBack) {
  const std::vector<std::string> accepted = {
      "set big:=1e400",
      "set small:=-1e400",
      "set nn:=1e400-1e400",
      "set negzero:=-0",
      "set third:=1/3",
      "set tiny:=4.9e-324",
      "set huge:=1.7976931348623157e308",
      "function f(x):=x*1e400",
      "function g(x;y):=-1e400^x+y/1e999",
      "function h(x):=1e999-1e999+x",
  };
  for (const std::string& line : accepted) {
    const ErrorCode code = EvaluateToValue(line).code;
    ASSERT_TRUE(code == ErrorCode::Ok || code == ErrorCode::DefinitionOk) << line;
  }
  EXPECT_EQ(VariableFileLines()[0], "set big:=1e999");
  EXPECT_EQ(VariableFileLines()[2], "set nn:=1e999-1e999");
  const Snapshot before = SaveAndRestart();
  ExpectSameDefinitions(before, "non-finite values");
  EXPECT_EQ(Outcome("big"), "+inf");
  EXPECT_EQ(Outcome("small"), "-inf");
  EXPECT_EQ(Outcome("nn"), "nan");
  EXPECT_EQ(Outcome("1/negzero"), "error: division by zero.");
  EXPECT_EQ(Outcome("eng(negzero)"), "-0");
}

// Nesting exactly as deep as the parser accepts, in every form that nests: brackets, prefixes,
// function words with and without their bracket, and right-nested operators.
TEST_F(DefinitionRoundTripTest, DefinitionsNestedToTheLimitComeBack) {
  auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  const int deepest = kMaxNesting - 1;  // the leaf itself takes the last level
  const std::vector<std::pair<std::string, std::string>> bodies = {
      {"sins", repeat("sin ", deepest) + "x"},
      {"sinbrack", repeat("sin(", deepest) + "x" + repeat(")", deepest)},
      {"negs", repeat("-", deepest) + "x"},
      {"negbrack", repeat("-(", deepest / 2) + "x" + repeat(")", deepest / 2)},
      {"mixed", repeat("-sqrt -exp ", deepest / 4) + "x"},
      {"brackets", repeat("(", deepest) + "x" + repeat(")", deepest)},
      {"powers", repeat("x^-(", deepest / 2) + "x" + repeat(")", deepest / 2)},
      {"rightdiff", repeat("x-(", deepest) + "x" + repeat(")", deepest)},
      {"rightprod", repeat("x*(", deepest) + "x" + repeat(")", deepest)},
      {"rightsum", repeat("x+(", deepest) + "x" + repeat(")", deepest)},
      {"tower", repeat("x^(", deepest) + "x" + repeat(")", deepest)},
      {"longsum", "x" + repeat("+x", kMaxTreeHeight - 1)},
      {"tallright", "x" + repeat("+x", kMaxTreeHeight - 2) + "+(x+x)"},
  };
  for (const auto& [name, body] : bodies) {
    const std::string definition = "function " + name + "(x):=" + body;
    ASSERT_EQ(EvaluateToValue(definition).code, ErrorCode::DefinitionOk) << name;
  }
  const Snapshot before = SaveAndRestart();
  ExpectSameDefinitions(before, "deep nesting");
}

// Random statements in every form the calculator reads: set lines and function definitions with
// and without brackets around the parameters, keywords in their three spellings, numbers in all
// notations, and bodies built from every operator, prefix and function word.
class RandomDefinitions {
 public:
  explicit RandomDefinitions(unsigned seed) : random_(seed) {}

  std::string Statement() {
    if (Pick(3) == 0) return Pick({"set ", "Set ", "SET "}) + Name() + " := " + Expression({}, 0);
    std::vector<std::string> parameters;
    for (int n = 1 + Pick(3); n > 0; --n) parameters.push_back(Name() + std::to_string(parameters.size()));
    std::string list;
    for (const std::string& p : parameters) list += (list.empty() ? "" : ";") + p;
    const std::string head = Pick(2) == 0 ? "(" + list + ")" : " " + list + " ";
    return Pick({"function ", "Function ", "FUNCTION "}) + Name() + head + ":=" + Expression(parameters, 0);
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::string Pick(std::initializer_list<const char*> choices) {
    return *(choices.begin() + Pick(static_cast<int>(choices.size())));
  }
  // Short names clash often, so redefinitions happen; long ones are cut to 10 characters.
  std::string Name() { return Pick({"a", "b", "f", "g", "Var", "verylongname_1", "verylongname_2", "q_9"}); }

  std::string Number() {
    return Pick({"1e400", "1e999", "1e-400", "0", "2", "0,5", "1.2345678901234567", "4.7k", "12m", "0x1F.8", "0b101",
                 "0o17", "6.02214076e23", "1e-300", "65535", "pi"});
  }

  std::string Expression(const std::vector<std::string>& parameters, int depth) {
    switch (depth > 6 ? Pick(2) : Pick(9)) {
      case 0:
        return Number();
      case 1:
        return parameters.empty() ? Number()
                                  : parameters[static_cast<std::size_t>(Pick(static_cast<int>(parameters.size())))];
      case 2:
        return Pick({"-", "+", "- "}) + Expression(parameters, depth + 1);
      case 3: {
        const std::string word = Pick({"sin", "Cos", "tan", "SQRT", "ArcSin", "arccos", "ARCTAN", "exp", "ln", "log",
                                       "hex", "bin", "oct", "eng", "std"});
        const std::string operand = Expression(parameters, depth + 1);
        return Pick(2) == 0 ? word + "(" + operand + ")" : word + " " + operand;
      }
      case 4:
        return "(" + Expression(parameters, depth + 1) + ")";
      default:
        return Operand(parameters, depth) + Pick({"+", "-", "*", "/", "^"}) + Operand(parameters, depth);
    }
  }
  // An operand of a binary operator, mostly bracketed so that operations nest every way.
  std::string Operand(const std::vector<std::string>& parameters, int depth) {
    const std::string operand = Expression(parameters, depth + 1);
    return Pick(3) == 0 ? operand : "(" + operand + ")";
  }

  std::mt19937 random_;
};

TEST_F(DefinitionRoundTripTest, RandomDefinitionsComeBackAsTheyWere) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    RandomDefinitions random(seed);
    std::string script;
    for (int i = 0; i < 12; ++i) {
      const std::string statement = random.Statement();
      script += statement + "\n";
      (void)EvaluateToValue(statement);
    }
    const Snapshot before = SaveAndRestart();
    ExpectSameDefinitions(before, "seed " + std::to_string(seed) + ":\n" + script);
    if (::testing::Test::HasFailure()) return;
    ShutdownEngine();
    StartEngine();
  }
}

}  // namespace
}  // namespace korvalin
