// The scanner's patterns: longest match, ties and compilation.
#include "engine/pattern_matcher.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvalin {
namespace {

class PatternTest : public ::testing::Test {
 protected:
  void SetUp() override { ReleasePatterns(); }
  void TearDown() override { ReleasePatterns(); }

  // -1 for no match, else the matched length.
  static int Match(std::string_view pattern, std::string_view text) {
    std::int32_t error = 0;
    const auto index = CompilePattern(pattern, error);
    EXPECT_EQ(error, 0) << "pattern " << pattern;
    MatchResult result;
    return MatchPattern(index, text, result) == 0 ? result.length : -1;
  }
};

struct MatchCase {
  const char* pattern;
  const char* text;
  int expected;  // -1: no match
};

TEST_F(PatternTest, MatchesAnchoredGreedyAndWithoutBacktracking) {
  const MatchCase cases[] = {
      {R"([0-9]*[\.\,]?[0-9]*([eE][\+\-]?[0-9]+)?)", "12.5e-3*2", 7},
      {R"([0-9]*[\.\,]?[0-9]*([eE][\+\-]?[0-9]+)?)", "1e+x", 1},
      {R"([0-9]*[\.\,]?[0-9]*([eE][\+\-]?[0-9]+)?)", "+1", 0},
      {R"([0-9]*[\.\,]?[0-9]*[yzafpnumcdhkMGTP])", "12,5m+3", 5},
      {R"([0-9]*[\.\,]?[0-9]*[yzafpnumcdhkMGTP])", "12.5+3", -1},
      {R"(0x[0-9a-fA-F]+[\.\,]?[0-9a-fA-F]*)", "0xff,8)", 6},
      {R"(0x[0-9a-fA-F]+[\.\,]?[0-9a-fA-F]*)", "0x", -1},
      {R"([a-zA-Z][A-Za-z0-9\_]*)", "x_1+2", 3},
      {R"(["delete""del""Delete""Del""DELETE""DEL"])", "del x", 3},
      {R"(["delete""del""Delete""Del""DELETE""DEL"])", "Delete x", 6},
      {R"(["del""delete"])", "delete", 3},  // the first member that matches wins
      {R"(["sin""Sin""SIN"])", "sIn", -1},
      {":=", ":= 5", 2},
      {" *", "   7", 3},
      {"a-z", "q", 1},  // a range needs no brackets
      {R"([\+\-])", "-", 1},
      {R"([\+\-])", "+", 1},
      {R"(["pi""Pi"])", "PI", -1},
      {R"(["pi""Pi"])", "pie", 2},
      {R"(([eE][\+\-]?[0-9]+)?)", "e5", 2},
      {R"(([eE][\+\-]?[0-9]+)?)", "e", 0},
      {R"(([eE][\+\-]?[0-9]+)?)", "E-7x", 3},
      {R"(0b[01]+[\.\,]?[01]*)", "0b102", 4},
      {"[0-9]*[0-9]", "123", -1},  // the repetition keeps every digit it took
      {"a**", "aa*", 3},           // a second quantifier is a plain character
      {".+", "abc", 3},
      {R"("")", "x", 0},
      {"(a?)*", "b", 0},  // a repetition that consumes nothing ends instead of looping
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("pattern ") + c.pattern + " on |" + c.text + "|");
    EXPECT_EQ(Match(c.pattern, c.text), c.expected);
  }
}

TEST_F(PatternTest, ZeroByteEndsTheText) {
  EXPECT_EQ(Match("[a-z]*", std::string_view("ab\0cd", 5)), 2);
  EXPECT_EQ(Match(".*", std::string_view("ab\0cd", 5)), 2);
  EXPECT_EQ(Match(R"("abc")", std::string_view("ab\0", 3)), -1);
}

TEST_F(PatternTest, MalformedPatternsReportAnErrorAndNeverMatch) {
  const char* malformed[] = {
      "",         // empty pattern
      R"("abc)",  // unterminated quote
      "(ab",      // missing )
      "[ab",      // missing ]
      "ab\\",     // nothing after the escape
      "a-",       // a range without its upper bound
      "[+-]",     // + - ] is read as a range, leaving the set unclosed
  };
  for (const char* pattern : malformed) {
    std::int32_t error = 0;
    const auto index = CompilePattern(pattern, error);
    EXPECT_NE(error, 0) << "pattern |" << pattern << "|";
    MatchResult result;
    EXPECT_NE(MatchPattern(index, "a", result), 0) << "pattern |" << pattern << "|";
  }
}

TEST_F(PatternTest, QuotedLiteralsHoldAtMostOneHundredCharacters) {
  std::int32_t error = 0;
  (void)CompilePattern("\"" + std::string(100, 'a') + "\"", error);
  EXPECT_EQ(error, 0);
  (void)CompilePattern("\"" + std::string(101, 'a') + "\"", error);
  EXPECT_NE(error, 0);
}

TEST_F(PatternTest, IndicesCountEveryCompilationEvenFailedOnes) {
  std::int32_t error = 0;
  EXPECT_EQ(CompilePattern("a", error), 1);
  EXPECT_EQ(CompilePattern("(", error), 2);
  EXPECT_NE(error, 0);
  EXPECT_EQ(CompilePattern("b", error), 3);
  MatchResult result;
  EXPECT_EQ(MatchPattern(3, "b", result), 0);
  EXPECT_EQ(result.length, 1);
  EXPECT_NE(MatchPattern(2, "(", result), 0);
}

TEST_F(PatternTest, MatchReportsEmptyTextsAndUnknownIndices) {
  std::int32_t error = 0;
  const auto index = CompilePattern("a*", error);
  MatchResult result{7, 7};
  EXPECT_EQ(MatchPattern(index, "", result), -1);
  EXPECT_EQ(result.length, 0);
  MatchResult untouched{7, 7};
  EXPECT_GT(MatchPattern(99, "a", untouched), 0);
  EXPECT_EQ(untouched.length, 7);
}

TEST_F(PatternTest, SequencesAndSetsNestToTheRightInWrittenOrder) {
  std::int32_t error = 0;
  const auto index = CompilePattern(R"([a-zA-Z][A-Za-z0-9\_]*)", error);
  ASSERT_NE(FindPattern(index), nullptr);
  EXPECT_EQ(DescribePattern(*FindPattern(index)),
            "Seq(Alt(Range(a,z),Range(A,Z)),Star(Alt(Range(A,Z),Alt(Range(a,z),Alt(Range(0,9),Char(_))))))");
  const auto group = CompilePattern(R"(x(ab)?"cd".)", error);
  EXPECT_EQ(DescribePattern(*FindPattern(group)), "Seq(Char(x),Seq(Opt(Seq(Char(a),Char(b))),Seq(Lit(cd),Any)))");
}

TEST_F(PatternTest, TopLevelClosingBracketEndsThePattern) { EXPECT_EQ(Match("ab)cd", "abcd"), 2); }

}  // namespace
}  // namespace korvalin
