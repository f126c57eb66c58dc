// Writing results in every number format.
#include "engine/number_format.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace korvalin {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormatRow {
  const char* name;  // the value as a user would type it
  double value;
  const char* standard;
  const char* engineering;
};

// Values on both sides of the switch to the exponent form and of each prefix letter.
const FormatRow kFormatRows[] = {
    {"2/sqrt(4+3.6^2)", 2 / std::sqrt(4 + std::pow(3.6, 2)), "0.48564293117863", "485.64293117863211m"},
    {"1/3", 1.0 / 3, "0.33333333333333", "333.33333333333331m"},
    {"2/3", 2.0 / 3, "0.66666666666667", "666.66666666666663m"},
    {"0.1", 0.1, "0.1", "100.00000000000001m"},
    {"5", 5, "5", "5"},
    {"100", 100, "100", "100"},
    {"1234.5", 1234.5, "1234.5", "1.2345k"},
    {"123456789", 123456789, "123456789", "123.456789M"},
    {"1e13", 1e13, "10000000000000", "10T"},
    {"1e14", 1e14, "1e14", "100T"},
    {"1e17", 1e17, "1e17", "100P"},
    {"1e20", 1e20, "1e20", "100e18"},
    {"1.5e300", 1.5e300, "1.5e300", "1.5000000000000001e300"},
    {"0.00001", 0.00001, "0.00001", "10.000000000000001u"},
    {"0.000001", 0.000001, "1e-6", "999.99999999999995n"},
    {"-2.5e-7", -2.5e-7, "-2.5e-7", "-249.99999999999999n"},
    {"0.015", 0.015, "0.015", "14.999999999999999m"},
    {"-0.5", -0.5, "-0.5", "-500m"},
    {"1e-24", 1e-24, "1e-24", "999.99999999999992e-27"},
    {"1e-25", 1e-25, "1e-25", "100e-27"},
    {"0", 0, "0", "0"},
};

TEST(NumberFormatTest, StandardKeepsFourteenDigitsAndSwitchesToExponents) {
  for (const auto& row : kFormatRows) {
    EXPECT_EQ(FormatStandard(row.value), row.standard) << "value " << row.name;
  }
}

TEST(NumberFormatTest, EngineeringWritesSeventeenDigitsAndAPrefix) {
  for (const auto& row : kFormatRows) {
    EXPECT_EQ(FormatEngineering(row.value), row.engineering) << "value " << row.name;
  }
}

struct StandardRow {
  const char* name;
  double value;
  const char* expected;
};

TEST(NumberFormatTest, StandardFormsAndRounding) {
  const StandardRow rows[] = {
      // Exact ties at the 14th digit round half to even, as %.*e does.
      {"1234567890123.25", 1234567890123.25, "1234567890123.2"},
      {"1234567890123.75", 1234567890123.75, "1234567890123.8"},
      {"-1234567890123.25", -1234567890123.25, "-1234567890123.2"},
      // The exponent is that of the rounded value.
      {"99999999999999.99", 99999999999999.99, "1e14"},
      {"99999999999999", 99999999999999.0, "99999999999999"},
      {"9.99999999999999e-6", 9.99999999999999e-6, "0.00001"},
      {"123456789012345", 123456789012345.0, "1.2345678901234e14"},
      {"0.0000123", 0.0000123, "0.0000123"},
      {"0.00000123", 0.00000123, "1.23e-6"},
      {"-1e-300", -1e-300, "-1e-300"},
      {"5e-324", 5e-324, "4.9406564584125e-324"},
      {"1.7976931348623157e308", 1.7976931348623157e308, "1.7976931348623e308"},
      {"-123.456", -123.456, "-123.456"},
      {"1e12", 1e12, "1000000000000"},
      {"-0", -0.0, "0"},
      {"+inf", kInf, "+inf"},
      {"-inf", -kInf, "-inf"},
      {"nan", kNaN, "nan"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatStandard(row.value), row.expected) << "value " << row.name;
  }
}

TEST(NumberFormatTest, EngineeringSignsAndNonFinite) {
  const StandardRow rows[] = {
      {"-0", -0.0, "-0"},
      {"+inf", kInf, "+inf"},
      {"-inf", -kInf, "-inf"},
      {"nan", kNaN, "nan"},
      {"-nan", -kNaN, "nan"},
      {"1e15", 1e15, "1P"},
      {"1e18", 1e18, "1e18"},
      {"4700", 4700, "4.7k"},
      {"-1e-6", -1e-6, "-999.99999999999995n"},
      {"1e-21", 1e-21, "999.99999999999991y"},
      {"1e21", 1e21, "1e21"},
      {"2^-70", 8.4703294725430034e-22, "847.03294725430034y"},
      {"1e-300", 1e-300, "1e-300"},
      {"0.5", 0.5, "500m"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatEngineering(row.value), row.expected) << "value " << row.name;
  }
}

struct BaseRow {
  const char* name;
  double value;
  int base;
  const char* prefix;
  const char* expected;
};

TEST(NumberFormatTest, BaseWritesDigitsAndCutsTheFractionAfterTwenty) {
  const BaseRow rows[] = {
      {"255", 255, 16, "0x", "0xFF"},
      {"-255", -255, 16, "0x", "-0xFF"},
      {"255.5", 255.5, 16, "0x", "0xFF.8"},
      {"-0.5", -0.5, 16, "0x", "-0x0.8"},
      {"0", 0, 16, "0x", "0x0"},
      {"10", 10, 8, "0o", "0o12"},
      {"1/3", 1.0 / 3, 8, "0o", "0o0.252525252525252525"},
      {"0.1", 0.1, 2, "0b", "0b0.00011001100110011001"},
      {"2^60", std::ldexp(1.0, 60), 16, "0x", "0x1000000000000000"},
      {"1e-30", 1e-30, 16, "0x", "0x0."},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatBase(row.value, row.base, row.prefix), row.expected)
        << "value " << row.name << ", base " << row.base;
  }
}

TEST(NumberFormatTest, BaseEdgeCases) {
  const BaseRow rows[] = {
      {"-0", -0.0, 16, "0x", "0x0"},    {"+inf", kInf, 16, "0x", "+inf"},
      {"-inf", -kInf, 2, "0b", "-inf"}, {"nan", kNaN, 8, "0o", "nan"},
      {"5", 5, 2, "0b", "0b101"},       {"-5.5", -5.5, 2, "0b", "-0b101.1"},
      {"8", 8, 8, "0o", "0o10"},        {"2^53+2", 9007199254740994.0, 16, "0x", "0x20000000000002"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatBase(row.value, row.base, row.prefix), row.expected)
        << "value " << row.name << ", base " << row.base;
  }
}

TEST(NumberFormatTest, BaseKeepsEveryDigitOfTheLargestDouble) {
  // 53 one bits followed by 971 zero bits: 13 F, an 8 and 242 zeros.
  const std::string hex = "0x" + std::string(13, 'F') + "8" + std::string(242, '0');
  EXPECT_EQ(FormatBase(std::numeric_limits<double>::max(), 16, "0x"), hex);
  EXPECT_EQ(ParseBase(hex, 16), std::numeric_limits<double>::max());
  const std::string binary = "-0b" + std::string(53, '1') + std::string(971, '0');
  EXPECT_EQ(FormatBase(-std::numeric_limits<double>::max(), 2, "0b"), binary);
}

// Only 16, 8 and 2 are passed by the program, but any base it takes must stay inside its digit
// table: the remainders of other bases are not exact for large values and used to index past it.
TEST(NumberFormatTest, EveryAcceptedBaseWritesOnlyItsOwnDigits) {
  const BaseRow exact[] = {
      {"255 in base 10", 255, 10, "", "255"},
      {"12345.5 in base 10", 12345.5, 10, "", "12345.5"},
      {"2^53 in base 10", 9007199254740992.0, 10, "", "9007199254740992"},
      {"100 in base 3", 100, 3, "", "10201"},
      {"255 in base 17", 255, 17, "0x", "0xFF"},
      {"255 in base 1", 255, 1, "0x", "0xFF"},
      {"255 in base -8", 255, -8, "0x", "0xFF"},
  };
  for (const auto& row : exact) {
    EXPECT_EQ(FormatBase(row.value, row.base, row.prefix), row.expected) << row.name;
  }
  const double values[] = {1e30, -1e30, 1.7976931348623157e308, 123456789.123456789, 0.1, 1e-300, 2.5e17};
  for (int base = 2; base <= 16; ++base) {
    const std::string allowed = std::string("0123456789ABCDEF").substr(0, static_cast<std::size_t>(base)) + ".-";
    for (const double value : values) {
      const std::string text = FormatBase(value, base, "");
      EXPECT_EQ(text.find_first_not_of(allowed), std::string::npos) << value << " in base " << base << ": " << text;
    }
  }
  EXPECT_EQ(FormatBase(1e30, 10, "").size(), 31U);
}

struct ParseRow {
  const char* text;
  int base;  // 0 for ParseEngineering, -1 for ParseDecimal
  double expected;
};

double ParseRowValue(const ParseRow& row) {
  if (row.base == 0) {
    return ParseEngineering(row.text);
  }
  if (row.base < 0) {
    return ParseDecimal(row.text);
  }
  return ParseBase(row.text, row.base);
}

TEST(NumberFormatTest, ParsersReadEveryNotation) {
  const ParseRow rows[] = {
      {"0x1f.8", 16, 31.5},
      {"0x1F.8", 16, 31.5},
      {"0b101.1", 2, 5.5},
      {"0o17", 8, 15},
      {"0xff", 16, 255},
      {"0o0.4", 8, 0.5},
      {"0x", 16, 0},
      {"0", 16, 0},
      {"", 16, 0},
      {"0x1000000000000000", 16, 1152921504606846976.0},
      {"4.7k", 0, 4700},
      {"2.2u", 0, 2.2e-6},
      {"5c", 0, 0.05},
      {"5m", 0, 0.005},
      {".m", 0, 0},
      {"1,5k", 0, 1500},
      {"5d", 0, 0.5},
      {"3h", 0, 300},
      {"2p", 0, 2e-12},
      {"1y", 0, 1e-24},
      {"1Y", 0, 1e24},
      {"1E", 0, 1e18},
      {"1Z", 0, 1e21},
      {"5x", 0, 0},
      {"", 0, 0},
      {"12.5", -1, 12.5},
      {"2,5", -1, 2.5},
      {",5", -1, 0.5},
      {"5.", -1, 5},
      {"1e3", -1, 1000},
      {"1E-3", -1, 0.001},
      {"1e+3", -1, 1000},
      {"12.5e-3", -1, 0.0125},
      {".", -1, 0},
      {",", -1, 0},
      {"e+5", -1, 0},
      {"E5", -1, 0},
      {"", -1, 0},
      {"0e999", -1, 0},
      {"1e999", -1, kInf},
      {"0.001e99999999999999999999", -1, kInf},
      {"1e-999", -1, 0},
      {"1000e-99999999999999999999", -1, 0},
      {"1.7976931348623157e308", -1, 1.7976931348623157e308},
      {"4.9406564584124654e-324", -1, 5e-324},
      {"0.1", -1, 0.1},
      {"0.30000000000000004", -1, 0.30000000000000004},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ParseRowValue(row), row.expected) << "text \"" << row.text << "\", base " << row.base;
  }
}

TEST(NumberFormatTest, ParseDecimalReadsSeventeenDigitsBack) {
  const double values[] = {
      0.1,    1.0 / 3,      2 / std::sqrt(4 + std::pow(3.6, 2)), 1.5e300,
      5e-324, -123456789.0, std::numeric_limits<double>::max(),  std::numeric_limits<double>::min()};
  for (const double x : values) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific, 16);
    const std::string text(buffer.data(), result.ptr);
    EXPECT_EQ(ParseDecimal(text), x) << "text " << text;
  }
}

TEST(NumberFormatTest, ParseDecimalOfLongDigitRuns) {
  // Out of the double range by the digits alone, not by the exponent.
  EXPECT_EQ(ParseDecimal("1" + std::string(400, '0')), kInf);
  EXPECT_EQ(ParseDecimal("1" + std::string(400, '0') + "e-100"), 1e300);
  EXPECT_EQ(ParseDecimal("0." + std::string(400, '0') + "1"), 0);
  EXPECT_EQ(ParseDecimal("0." + std::string(400, '0') + "1e500"), 1e99);
  EXPECT_EQ(ParseDecimal("0.1000000000000000055511151231257827"), 0.1);
  EXPECT_EQ(ParseDecimal(std::string(300, '0') + "7.5"), 7.5);
}

struct PrefixRow {
  char letter;
  int exponent;
};

TEST(NumberFormatTest, PrefixExponentOfEveryLetter) {
  const PrefixRow rows[] = {
      {'y', -24}, {'z', -21}, {'a', -18}, {'f', -15}, {'p', -12}, {'n', -9}, {'u', -6}, {'m', -3}, {'c', -2}, {'d', -1},
      {'h', 2},   {'k', 3},   {'M', 6},   {'G', 9},   {'T', 12},  {'P', 15}, {'E', 18}, {'Z', 21}, {'Y', 24},
  };
  for (const auto& row : rows) {
    int exponent = 12345;
    EXPECT_TRUE(PrefixExponent(row.letter, exponent)) << "letter " << row.letter;
    EXPECT_EQ(exponent, row.exponent) << "letter " << row.letter;
  }
  for (const char letter : std::string_view(" eKxXU0.")) {
    int exponent = 0;
    EXPECT_FALSE(PrefixExponent(letter, exponent)) << "letter '" << letter << "'";
  }
}

TEST(NumberFormatTest, PrefixLettersAgreeWithPrefixExponent) {
  for (std::size_t i = 0; i < PrefixLetters.size(); ++i) {
    if (PrefixLetters[i] == ' ') {
      continue;
    }
    int exponent = 0;
    ASSERT_TRUE(PrefixExponent(PrefixLetters[i], exponent)) << "letter " << PrefixLetters[i];
    EXPECT_EQ(exponent, 3 * (static_cast<int>(i) + 1 - 9)) << "letter " << PrefixLetters[i];
  }
}

struct MoveRow {
  const char* before;
  int point;
  bool right;
  const char* after;
  int pointAfter;
};

TEST(NumberFormatTest, MovePointLeftAndRight) {
  const MoveRow rows[] = {
      {"12.5", 3, false, "1.25", 2},      {"1.5", 2, false, "0.15", 2}, {"0.15", 2, false, "0.015", 2},
      {"1.25", 2, true, "12.5", 3},       {"1.5", 2, true, "15.0", 3},  {"0.5", 2, true, "05.0", 3},
      {"123.456", 4, true, "1234.56", 5},
  };
  for (const auto& row : rows) {
    std::string digits = row.before;
    int point = row.point;
    if (row.right) {
      MovePointRight(digits, point);
    } else {
      MovePointLeft(digits, point);
    }
    EXPECT_EQ(digits, row.after) << (row.right ? "right " : "left ") << row.before;
    EXPECT_EQ(point, row.pointAfter) << (row.right ? "right " : "left ") << row.before;
  }
}

// Restores the "C" locale whatever happens in the test.
class CLocaleRestorer {
 public:
  CLocaleRestorer() = default;
  CLocaleRestorer(const CLocaleRestorer&) = delete;
  CLocaleRestorer& operator=(const CLocaleRestorer&) = delete;
  ~CLocaleRestorer() { std::setlocale(LC_ALL, "C"); }
};

TEST(NumberFormatTest, FormatsKeepThePointUnderAGermanLocale) {
  CLocaleRestorer restore;
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  }
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale should use a comma";

  EXPECT_EQ(FormatStandard(1234.5), "1234.5");
  EXPECT_EQ(FormatStandard(-2.5e-7), "-2.5e-7");
  EXPECT_EQ(FormatStandard(1.5e300), "1.5e300");
  EXPECT_EQ(FormatEngineering(1234.5), "1.2345k");
  EXPECT_EQ(FormatEngineering(0.1), "100.00000000000001m");
  EXPECT_EQ(FormatBase(255.5, 16, "0x"), "0xFF.8");

  EXPECT_EQ(ParseDecimal("2.5"), 2.5);
  EXPECT_EQ(ParseDecimal("2,5"), 2.5);
  EXPECT_EQ(ParseDecimal("12.5e-3"), 0.0125);
  EXPECT_EQ(ParseEngineering("4.7k"), 4700);
  EXPECT_EQ(ParseEngineering("1,5k"), 1500);
  EXPECT_EQ(ParseBase("0x1f.8", 16), 31.5);
}

// The decimal point shifted right in a long number leaves a mantissa too large for a double
// before its letter; the number still has its value.
TEST(NumberFormatTest, EngineeringMantissaBeyondTheRangeOfDoublesReadsAsItsValue) {
  const std::string milli = "2" + std::string(308, '0') + "m";
  EXPECT_EQ(ParseEngineering(milli), 2e305) << milli;
  const std::string kilo = "0." + std::string(309, '0') + "5k";
  EXPECT_EQ(ParseEngineering(kilo), 5e-307) << kilo;
  EXPECT_EQ(ParseEngineering("0.1m"), 1e-4);
}

}  // namespace
}  // namespace korvalin
