// Shifting the decimal point of a number in the input line.
#include "engine/decimal_shift.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/scanner.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

// ScanToken needs the token patterns, so every test runs with a started engine.
class DecimalShiftTest : public korvalin::testing::EngineTest {};

struct ShiftRow {
  const char* text;
  int mode;
  const char* expected;
};

void ExpectRows(const ShiftRow* begin, const ShiftRow* end) {
  for (const ShiftRow* row = begin; row != end; ++row) {
    EXPECT_EQ(ShiftDecimalPoint(row->text, row->mode), row->expected)
        << "text \"" << row->text << "\", mode " << row->mode;
  }
}

TEST_F(DecimalShiftTest, PointMovesWhileTheExponentMakesUpForIt) {
  const ShiftRow rows[] = {
      {"1234", 4, "1.234k"},   {"1234", 5, "1234000m"},   {"1234", 2, "1.234e3"},  {"1234", 3, "1234000e-3"},
      {"1234", 0, "123.4e1"},  {"1234", 1, "12340e-1"},   {"4700", 4, "4.7k"},     {"4.7k", 4, "0.0047M"},
      {"1.234k", 5, "1234"},   {"12.5m", 4, "0.0125"},    {"5e-7", 4, "0.5u"},     {"5e-7", 5, "500n"},
      {"1e30", 4, "0.001e33"}, {"2,5", 0, "0.25e1"},      {"1.5E3", 4, "0.0015M"}, {"1500", 4, "1.5k"},
      {"5c", 4, "0.05"},       {"  1234", 4, "  1.234k"}, {".5", 1, "5e-1"},       {"2+3", 4, "2+3"},
      {"-5", 4, "-5"},         {"1234 ", 4, "1234 "},     {"#", 4, "#"},           {"", 4, ""},
  };
  ExpectRows(std::begin(rows), std::end(rows));
}

TEST_F(DecimalShiftTest, RepeatedCallsWalkThroughTheNotations) {
  std::string text = "4700";
  text = ShiftDecimalPoint(text, 4);
  EXPECT_EQ(text, "4.7k");
  text = ShiftDecimalPoint(text, 4);
  EXPECT_EQ(text, "0.0047M");
  text = ShiftDecimalPoint(text, 5);
  EXPECT_EQ(text, "4.7k");
  text = ShiftDecimalPoint(text, 5);
  EXPECT_EQ(text, "4700");
  text = ShiftDecimalPoint(text, 5);
  EXPECT_EQ(text, "4700000m");
}

TEST_F(DecimalShiftTest, PointAtTheEndCommaAndOtherPrefixLetters) {
  const ShiftRow rows[] = {
      // A mantissa that ends in its point reads as if a 0 followed it.
      {"5.", 1, "50e-1"},
      {"5.", 0, "0.5e1"},
      {"12.e3", 4, "0.012M"},
      {"12.e3", 0, "1.2e4"},
      {".", 1, "0e-1"},
      {",", 4, "0k"},
      {".m", 4, "0"},
      {"e+5", 0, "0e6"},
      // A comma reads as the point and is written as one.
      {"1,5k", 5, "1500"},
      {",5", 0, "0.05e1"},
      // c, d and h are read but never written; the next multiple of 3 takes over.
      {"5c", 5, "50m"},
      {"5d", 4, "0.5"},
      {"5d", 2, "0.5"},
      {"3h", 4, "0.3k"},
      {"3h", 5, "300"},
      {"  5c", 4, "  0.05"},
      // The ends of the letters written: y and P; beyond them e and a number.
      {"1y", 5, "1000e-27"},
      {"1z", 5, "1000y"},
      {"1T", 4, "0.001P"},
      {"1P", 4, "0.001e18"},
      {"1P", 5, "1000T"},
      {"1e-30", 5, "1000e-33"},
      {"1e-30", 4, "0.001e-27"},
      {"1E+3", 3, "1000"},
      {"1E+3", 2, "0.001e6"},
      {"0.001e6", 5, "1k"},
      {"0.001e6", 3, "1e3"},
      // Negative exponents that are not multiples of 3 move to the neighbours.
      {"5e-8", 4, "0.05u"},
      {"5e-8", 5, "50n"},
      {"5e-7", 0, "0.5e-6"},
      {"5e-7", 1, "50e-8"},
      {"5e7", 4, "0.05G"},
      {"5e7", 2, "0.05e9"},
      {"5e7", 5, "50M"},
      // Leading and trailing zeros of the mantissa are dropped.
      {"0012.500", 0, "1.25e1"},
      {"000.5", 1, "5e-1"},
      // Any other mode moves nothing, but the number is still written the same way.
      {"1.50", 6, "1.5"},
      {"4.7k", -1, "4.7e3"},
      {"1234", 7, "1234"},
      // Not one unsigned number: unchanged.
      {"x", 4, "x"},
      {"m", 4, "m"},
      {"0x1F", 4, "0x1F"},
      {"0b101", 5, "0b101"},
      {"\t5", 4, "\t5"},
      {"5 ", 0, "5 "},
      {"5min", 4, "5min"},
      {"   ", 4, "   "},
      {"1e5e3", 4, "1e5e3"},
      {"12.5e-x", 4, "12.5e-x"},
      // An exponent too long to rewrite is left as typed.
      {"1e99999999999999999999", 4, "1e99999999999999999999"},
      {"1e123456789012345678", 4, "1e123456789012345678"},
      {"1e-12345678901234567", 1, "1e-12345678901234567"},
      {"1e9999999999999999", 4, "0.001e10000000000000002"},
      {"1e-9999999999999999", 5, "1000e-10000000000000002"},
      {"1e00000000000000000005", 0, "0.1e6"},  // a long exponent of small value is rewritten
  };
  ExpectRows(std::begin(rows), std::end(rows));
}

// Every exponent length, in every mode: the result is either the text unchanged or a number of
// the same value, and never holds a byte the conversion did not write.
TEST_F(DecimalShiftTest, LongExponentsNeverLeaveStrayBytes) {
  std::string digits;
  for (int length = 1; length <= 24; ++length) {
    digits += static_cast<char>('1' + length % 9);
    for (const char* sign : {"", "-", "+"}) {
      const std::string text = std::string("1e") + sign + digits;
      for (int mode = 0; mode <= 5; ++mode) {
        const std::string shifted = ShiftDecimalPoint(text, mode);
        EXPECT_EQ(shifted.find('\0'), std::string::npos) << text << " mode " << mode;
        Token token;
        ASSERT_TRUE(ScanToken(shifted, token)) << text << " mode " << mode << " gave " << shifted;
        EXPECT_EQ(static_cast<std::size_t>(token.length), shifted.size())
            << text << " mode " << mode << " gave " << shifted;
        if (length > 16) {
          EXPECT_EQ(shifted, text) << "mode " << mode;
        }
      }
    }
  }
}

TEST_F(DecimalShiftTest, ValueStaysTheSame) {
  const char* const starts[] = {"1234", "4.7k", "12.5m", "5e-7", "2,5", "0.015", "7.25E-11", "3h"};
  for (const char* start : starts) {
    Token original;
    ASSERT_TRUE(ScanToken(start, original)) << start;
    for (int mode = 0; mode <= 5; ++mode) {
      const std::string shifted = ShiftDecimalPoint(start, mode);
      Token token;
      ASSERT_TRUE(ScanToken(shifted, token)) << start << " mode " << mode << " gave " << shifted;
      EXPECT_EQ(static_cast<std::size_t>(token.length), shifted.size())
          << start << " mode " << mode << " gave " << shifted;
      EXPECT_DOUBLE_EQ(token.value, original.value) << start << " mode " << mode << " gave " << shifted;
    }
  }
}

}  // namespace
}  // namespace korvalin
