// Completing names: which name the caret is in, and which names could finish it, in what order.
#include "engine/completion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/named_functions.hpp"
#include "engine/physical_constants.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

class CompletionTest : public EngineTest {
 protected:
  // name:detail of each entry, in list order.
  static std::vector<std::string> Listed(std::string_view prefix) {
    std::vector<std::string> entries;
    for (const Completion& c : Completions(prefix)) entries.push_back(c.name + ":" + c.detail);
    return entries;
  }
};

TEST_F(CompletionTest, TheNameAtTheCaretIsOneTheScannerReadsAsAName) {
  const struct {
    const char* line;
    std::size_t caret;
    std::optional<std::size_t> start;  // none: no completion here
    std::size_t length = 0;
  } cases[] = {
      {"w0*sq", 5, 3, 2},        {"sq", 2, 0, 2},
      {"sq(2)", 1, 0, 2},                                   // in the middle: the whole name is replaced
      {"2*sin", 5, 2, 3},                                   // a built-in word is a name too
      {"a_1+b", 3, 0, 3},        {"2e5", 3, std::nullopt},  // an exponent
      {"2e", 2, std::nullopt},                              // an exponent being typed
      {"0x1F", 4, std::nullopt}, {"0xab", 4, std::nullopt},
      {"532n", 4, std::nullopt},  // an engineering number
      {"5kab", 4, std::nullopt},  // letters glued to a number
      {"2*", 2, std::nullopt},   {"sq ", 3, std::nullopt},
      {"", 0, std::nullopt},     {"sq", 9, std::nullopt},  // a caret past the end
  };
  for (const auto& c : cases) {
    const std::optional<NameSpan> span = NameAtCaret(c.line, c.caret);
    ASSERT_EQ(span.has_value(), c.start.has_value()) << c.line << " caret " << c.caret;
    if (!span) continue;
    EXPECT_EQ(span->start, *c.start) << c.line;
    EXPECT_EQ(span->length, c.length) << c.line;
  }
}

TEST_F(CompletionTest, AWordLongerThanAnyNameIsNotLookedAtWhole) {
  const std::string letters(100'000, 'a');
  EXPECT_FALSE(NameAtCaret(letters, letters.size()).has_value());
  EXPECT_TRUE(NameAtCaret(letters + "+ab", letters.size() + 3).has_value());
}

TEST_F(CompletionTest, TheUsersNamesComeFirstThenTheBuiltInsEachAlphabetically) {
  ASSERT_EQ(EvaluateToValue("set sqz:=4").code, ErrorCode::Ok);
  ASSERT_EQ(EvaluateToValue("set Sqa:=1064n").code, ErrorCode::Ok);
  ASSERT_EQ(Outcome("function sqr(x;w):=x*w"), "definition ok.");
  EXPECT_EQ(Listed("sq"), (std::vector<std::string>{"Sqa:= 1.064e-6", "sqr:(x;w)", "sqz:= 4", "sqrt:square root"}));
  EXPECT_EQ(Listed("SQ").size(), 4U) << "letter case aside";
  EXPECT_EQ(Listed("p"), (std::vector<std::string>{"pi:the number pi, 3.14159265358979"}));
  EXPECT_EQ(Listed("arc").size(), 4U) << "arcsin, arccos, arctan and arcosh";
  EXPECT_TRUE(Listed("zz").empty());
  EXPECT_EQ(Listed("").size(), 3U + 16U + kNamedFunctions.size() + kPhysicalConstants.size())
      << "an empty prefix lists every name";
}

TEST_F(CompletionTest, TakingAFunctionWritesItsOpeningBracket) {
  ASSERT_EQ(Outcome("function gauss(x;w):=x*w"), "definition ok.");
  ASSERT_EQ(EvaluateToValue("set gain:=2").code, ErrorCode::Ok);
  std::vector<std::string> inserted;
  for (const Completion& c : Completions("g")) inserted.push_back(c.Inserted());
  EXPECT_EQ(inserted, (std::vector<std::string>{"gain", "gauss(", "gn"}));
  EXPECT_EQ(Completions("sqrt").front().Inserted(), "sqrt(");
  EXPECT_EQ(Completions("pi").front().Inserted(), "pi");
}

TEST_F(CompletionTest, ALongListIsCutAndTheUsersNamesStayInFront) {
  for (int i = 0; i < 200; ++i) ASSERT_EQ(EvaluateToValue("set s" + std::to_string(i) + ":=1").code, ErrorCode::Ok);
  const std::vector<Completion> listed = Completions("s");
  ASSERT_EQ(listed.size(), kMaxCompletions);
  EXPECT_EQ(listed.back().kind, CompletionKind::Variable);
}

}  // namespace
}  // namespace korvalin
