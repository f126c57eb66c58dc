// The symbol tables of variables and functions.
#include "engine/symbols.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace korvalin {
namespace {

class SymbolsTest : public testing::EngineTest {
 protected:
  static std::vector<std::string> VariableNames() {
    std::vector<std::string> names;
    for (const VariableRecord* record : Variables().Records()) names.push_back(record->Name());
    return names;
  }
  static std::vector<std::string> FunctionNames() {
    std::vector<std::string> names;
    for (const FunctionNode* function : Functions().Functions()) names.push_back(function->Name());
    return names;
  }
};

TEST_F(SymbolsTest, VariablesListOldestFirstAndFunctionsNewestFirst) {
  for (const char* line : {"set b:=1", "set a:=2", "set c:=3", "set a:=4", "function f(x):=x", "function g(x):=x",
                           "function h(x):=x", "function g(y):=y"}) {
    (void)EvaluateToValue(line);
  }
  // Setting a again changes its value, not its place; defining g again makes it the newest.
  EXPECT_EQ(VariableNames(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(FunctionNames(), (std::vector<std::string>{"g", "h", "f"}));
  DeleteVariable("a");
  DeleteFunction("h");
  DeleteFunction("nosuch");
  (void)EvaluateToValue("set a:=5");
  EXPECT_EQ(VariableNames(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(FunctionNames(), (std::vector<std::string>{"g", "f"}));
  EXPECT_EQ(Outcome("a+b+c"), "9");
}

TEST_F(SymbolsTest, NamesAreCaseSensitiveAndSignificantToTenCharacters) {
  (void)EvaluateToValue("set abcdefghijk:=1");
  (void)EvaluateToValue("set Abcdefghij:=2");
  (void)EvaluateToValue("function longfunction1(firstparam;secondparam):=firstparamX-secondparaY");
  EXPECT_EQ(VariableNames(), (std::vector<std::string>{"abcdefghij", "Abcdefghij"}));
  EXPECT_EQ(Outcome("abcdefghijXYZ"), "1");
  EXPECT_EQ(Outcome("Abcdefghij"), "2");
  EXPECT_EQ(Outcome("ABCDEFGHIJ"), "error: undefined variable.");
  EXPECT_EQ(Outcome("longfunctionZZ(5;3)"), "2");
  EXPECT_EQ(Outcome("function dup(parameter01;parameter0X):=1"), "error: multiple identical identifiers.");
  DeleteVariable("abcdefghij-anything-after");
  EXPECT_EQ(VariableNames(), (std::vector<std::string>{"Abcdefghij"}));
}

}  // namespace
}  // namespace korvalin
