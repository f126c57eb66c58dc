// The preview of a line: what Enter would give, while nothing is run or stored.
#include "engine/preview.hpp"

#include <gtest/gtest.h>

#include "engine/symbols.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;

class PreviewTest : public EngineTest {};

TEST_F(PreviewTest, SaysWhatEnterWouldGive) {
  ASSERT_EQ(EvaluateToValue("set a:=2").code, ErrorCode::Ok);
  ASSERT_EQ(Outcome("function f(x;y):=x*y"), "definition ok.");
  const struct {
    const char* line;
    NumberFormat format;
    PreviewKind kind;
    const char* text;
  } cases[] = {
      {"sqrt(50)", NumberFormat::Standard, PreviewKind::Value, "= 7.0710678118655"},
      {"255.5", NumberFormat::Hexadecimal, PreviewKind::Value, "= 0xFF.8"},
      {"f(a;3)", NumberFormat::Standard, PreviewKind::Value, "= 6"},
      {"2/(4+3.6^2", NumberFormat::Standard, PreviewKind::Error, "error at 11: ) expected."},
      {"1/0", NumberFormat::Standard, PreviewKind::Error, "error: division by zero."},
      {"nosuch*2", NumberFormat::Standard, PreviewKind::Error, "error at 7: undefined variable."},
      {"set b:=a+1", NumberFormat::Standard, PreviewKind::Defines, "defines b = 3"},
      {"set a := a*10", NumberFormat::Standard, PreviewKind::Defines, "defines a = 20"},
      {"set a:=", NumberFormat::Standard, PreviewKind::Error, "error at 8: (,number or function expected."},
      {"function g (x; w) := x+w", NumberFormat::Standard, PreviewKind::Defines, "defines g(x;w)"},
      {"function g(x;x):=x", NumberFormat::Standard, PreviewKind::Error,
       "error at 14: multiple identical identifiers."},
      {"del a", NumberFormat::Standard, PreviewKind::Error, "error at 3: (,number or function expected."},
      {"   ", NumberFormat::Standard, PreviewKind::Empty, ""},
  };
  for (const auto& c : cases) {
    const Preview preview = PreviewLine(c.line, c.format);
    EXPECT_EQ(preview.text, c.text) << c.line;
    EXPECT_EQ(preview.kind, c.kind) << c.line;
    if (c.kind == PreviewKind::Value) {
      EXPECT_EQ("= " + Outcome(c.line, c.format), c.text) << c.line << ": as Enter";
    }
  }
}

TEST_F(PreviewTest, AStatementIsCheckedNeverRun) {
  ASSERT_EQ(EvaluateToValue("set a:=2").code, ErrorCode::Ok);
  ASSERT_EQ(Outcome("function f(x):=x+1"), "definition ok.");
  for (const char* line : {"set a:=5", "set new:=1", "function f(x):=x*100", "function g(y):=y", "set a:=1/0"}) {
    static_cast<void>(PreviewLine(line, NumberFormat::Standard));
    EXPECT_EQ(FindVariable("a")->Value(), 2) << line;
    EXPECT_EQ(FindVariable("new"), nullptr) << line;
    EXPECT_EQ(FindFunction("g"), nullptr) << line;
    EXPECT_EQ(Outcome("f(1)"), "2") << line;
    EXPECT_EQ(Variables().Count(), 1) << line;
    EXPECT_EQ(Functions().Count(), 1) << line;
  }
}

TEST_F(PreviewTest, LinesPastTheLimitsAreNotTried) {
  const std::string longLine = "1" + std::string(100'000, '+') + "1";
  EXPECT_EQ(PreviewLine(longLine, NumberFormat::Standard).kind, PreviewKind::Skipped);
  const std::string limit(kMaxPreviewLength - 1, '1');
  EXPECT_EQ(PreviewLine(limit + "+", NumberFormat::Standard).kind, PreviewKind::Error) << "at the limit it is tried";
  const std::string nested = std::string(kMaxPreviewNesting + 1, '(') + "1";
  EXPECT_EQ(PreviewLine(nested, NumberFormat::Standard).text, "preview skipped: brackets nested deeper than 64");
  EXPECT_EQ(PreviewLine(std::string(kMaxPreviewNesting, '(') + "1", NumberFormat::Standard).kind, PreviewKind::Error);
}

}  // namespace
}  // namespace korvalin
