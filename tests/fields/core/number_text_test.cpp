// General-format display, the plain number conversion and comma-text splitting.
#include "fields/core/number_text.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fields/core/comma_text.hpp"

namespace korvalin::fields {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct DisplayCase {
  double x;
  int digits;
  const char* expected;
};

TEST(FormatGeneral, FixedWithinTheDigitsScientificOutsideTrailingZerosDropped) {
  const DisplayCase cases[] = {
      {800, 8, "800"},
      {0.5, 8, "0.5"},
      {1.2e-5, 8, "0.000012"},
      {-3.25, 8, "-3.25"},
      {299792458, 8, "2.9979246e8"},
      {1.5e-7, 8, "1.5e-7"},
      {1e20, 8, "1e20"},
      {12345678, 8, "12345678"},
      {1e-5, 8, "0.00001"},
      {1e-6, 8, "1e-6"},
      {1234.5, 8, "1234.5"},
      {-0.00000123, 8, "-1.23e-6"},
      {0, 8, "0"},
      {-0.0, 8, "0"},
      // Rounding carries into the exponent before the notation is chosen.
      {99999999.5, 8, "1e8"},
      {9.99996, 5, "10"},
      {849.93, 4, "849.9"},
      {374.740573125, 8, "374.74057"},
      {299710028.300230, 15, "299710028.30023"},
      {199861638.6666667, 15, "199861638.666667"},
      {1.000275028, 7, "1.000275"},
      // Rounded from the 17 digits 299709438.48553950, not from the exact binary value.
      {299792458 / 1.000277, 15, "299709438.48554"},
      {0.125, 2, "0.13"},
      {kInf, 8, "inf"},
      {-kInf, 8, "-inf"},
  };
  for (const DisplayCase& c : cases) {
    EXPECT_EQ(FormatGeneral(c.x, c.digits), c.expected) << "x=" << c.x << " digits=" << c.digits;
  }
  EXPECT_EQ(FormatGeneral(std::nan(""), 8), "nan");
}

TEST(FieldText, AnInfinityShowsAsTheSignAndEveryNumberAsFormatGeneral) {
  const DisplayCase cases[] = {
      {kInf, 8, "∞"}, {-kInf, 8, "-∞"}, {5.90525, 6, "5.90525"}, {-1.5e-7, 8, "-1.5e-7"}, {0, 8, "0"},
  };
  for (const DisplayCase& c : cases) {
    EXPECT_EQ(FieldText(c.x, c.digits), c.expected) << "x=" << c.x << " digits=" << c.digits;
  }
  EXPECT_EQ(FieldText(std::nan(""), 8), "nan");
}

TEST(FormatGeneral, StatusTextsKeepAnUpperCaseExponent) {
  EXPECT_EQ(FormatGeneral(1.5e-7, 8, ExponentLetter::Upper), "1.5E-7");
  EXPECT_EQ(FormatGeneral(1e20, 15, ExponentLetter::Upper), "1E20");
}

TEST(NumberText, ThePointStaysUnderADecimalCommaLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  const std::string text = FormatGeneral(1234.5, 8);
  const std::optional<double> parsed = ParseStandardNumber("1.5e-3");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, "1234.5");
  EXPECT_EQ(parsed, 1.5e-3);
}

TEST(ParseStandardNumber, AcceptsPlainNumbersAndTheWordsInfAndNanOnly) {
  const struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"1", 1.0},           {" -2.5e3 ", -2500.0}, {"+inf", kInf},        {"-INF", -kInf},    {"3000e-9", 3000e-9},
      {".5", 0.5},          {"1,5", std::nullopt}, {"2*3", std::nullopt}, {"", std::nullopt}, {"+-1", std::nullopt},
      {"1e", std::nullopt}, {"abc", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseStandardNumber(c.text), c.expected) << "text: " << c.text;
  const std::optional<double> nan = ParseStandardNumber("NaN");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(SplitCommaText, SkipsLeadingBlanksAndEndsEntriesAtCommasAndBlanks) {
  const struct {
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {" =1,%=0.01", {"=1", "%=0.01"}},
      {"5,6,7,8,10,9", {"5", "6", "7", "8", "10", "9"}},
      {"  5, 6", {"5", "6"}},
      {"a b", {"a", "b"}},
      {"", {}},
      {"a,", {"a", ""}},
      {"a,,b", {"a", "", "b"}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommaText(c.text), c.expected) << "text: [" << c.text << "]";
}

}  // namespace
}  // namespace korvalin::fields
