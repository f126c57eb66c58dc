// Cutting texts into tokens.
#include "engine/scanner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine_fixture.hpp"

namespace korvalin {
namespace {

using testing::EngineTest;
using enum TokenCode;

struct ScanCase {
  const char* text;
  TokenCode code;
  std::int32_t length;
  double value;
  const char* token;
};

class ScannerTest : public EngineTest {};

TEST_F(ScannerTest, LongestMatchWinsAndTheEarlierRowBreaksTies) {
  const ScanCase cases[] = {
      {"sin(x)", SinWord, 3, 0, "sin"},
      {"sine", Identifier, 4, 0, "sine"},
      {"sIn", Identifier, 3, 0, "sIn"},
      {"PI", Identifier, 2, 0, "PI"},
      {"Pi", PiWord, 2, 0, "Pi"},
      {"m", Identifier, 1, 0, "m"},
      {"5m", EngNumber, 2, 0.005, "5m"},
      {"1,5k", EngNumber, 4, 1500, "1,5k"},
      {"2,5;3", DecimalNumber, 3, 2.5, "2,5"},
      {"  1e3+x", DecimalNumber, 5, 1000, "1e3"},
      {"1E-3", DecimalNumber, 4, 0.001, "1E-3"},
      {"0x1F.8", HexNumber, 6, 31.5, "0x1F.8"},
      {"0b102", BinNumber, 4, 2, "0b10"},
      {"0o17", OctNumber, 4, 15, "0o17"},
      {"2pi", EngNumber, 2, 2e-12, "2p"},
      {"delete x", DeleteWord, 6, 0, "delete"},
      {"del", DeleteWord, 3, 0, "del"},
      {"DEL", DeleteWord, 3, 0, "DEL"},
      {"deleted", Identifier, 7, 0, "deleted"},
      {":=", Assign, 2, 0, ":="},
      {"@", EndMarker, 1, 0, "@"},
      {"cosx", Identifier, 4, 0, "cosx"},
      {"ln2", Identifier, 3, 0, "ln2"},
      {"Pie", Identifier, 3, 0, "Pie"},
      {".", DecimalNumber, 1, 0, "."},
      {",", DecimalNumber, 1, 0, ","},
      {",5", DecimalNumber, 2, 0.5, ",5"},
      {"e+5", DecimalNumber, 3, 0, "e+5"},
      {"e5", Identifier, 2, 0, "e5"},
      {"12.5e-3", DecimalNumber, 7, 0.0125, "12.5e-3"},
      {"12.5e-x", DecimalNumber, 4, 12.5, "12.5"},
      {"5min", EngNumber, 2, 0.005, "5m"},
      {"0xg", DecimalNumber, 1, 0, "0"},
      {"5u", EngNumber, 2, 5e-6, "5u"},
      {"1E", DecimalNumber, 1, 1, "1"},
      {"1e999", DecimalNumber, 5, HUGE_VAL, "1e999"},
      {"sqrt16", Identifier, 6, 0, "sqrt16"},
      {"function", FunctionWord, 8, 0, "function"},
      {"x^2", Identifier, 1, 0, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text |") + c.text + "|");
    Token token;
    EXPECT_TRUE(ScanToken(c.text, token));
    EXPECT_EQ(token.code, c.code);
    EXPECT_EQ(token.length, c.length);
    EXPECT_DOUBLE_EQ(token.value, c.value);
    EXPECT_EQ(token.text, c.token);
  }
}

TEST_F(ScannerTest, NothingMatchesAtUnknownCharactersOrTheEnd) {
  const struct {
    const char* text;
    std::int32_t length;
  } cases[] = {{":", 0}, {"  ", 2}, {"", 0}, {"#", 0}, {"\t1", 0}, {"  \xC2\xB5", 2}};
  for (const auto& c : cases) {
    Token token;
    EXPECT_FALSE(ScanToken(c.text, token)) << "|" << c.text << "|";
    EXPECT_EQ(token.code, NoToken) << "|" << c.text << "|";
    EXPECT_EQ(token.length, c.length) << "|" << c.text << "|";
    EXPECT_EQ(token.value, 0);
    EXPECT_EQ(token.text, "");
  }
}

// The fast scan skips rows that cannot start with the current character; it must give exactly
// the tokens of a scan that tries every row.
TEST_F(ScannerTest, SkippingRowsNeverChangesAToken) {
  const std::string alphabet = "0123456789.,eExXbBoOkmMpPsinScdlgu+-*/^;:=()@ _#\t";
  std::vector<std::string> texts;
  for (const char a : alphabet) {
    for (const char b : alphabet) {
      for (const char c : alphabet) texts.push_back({a, b, c});
    }
  }
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> size(4, 16);
  for (int i = 0; i < 20000; ++i) {
    std::string text(static_cast<std::size_t>(size(random)), ' ');
    for (char& ch : text) ch = alphabet[pick(random)];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    Token fast;
    Token every;
    const bool foundFast = ScanToken(text, fast);
    const bool foundEvery = detail::ScanTokenTryingEveryRow(text, every);
    ASSERT_EQ(foundFast, foundEvery) << "|" << text << "|";
    ASSERT_EQ(fast.code, every.code) << "|" << text << "|";
    ASSERT_EQ(fast.length, every.length) << "|" << text << "|";
    ASSERT_EQ(fast.text, every.text) << "|" << text << "|";
    ASSERT_TRUE(fast.value == every.value || (fast.value != fast.value && every.value != every.value))
        << "|" << text << "|";
  }
}

}  // namespace
}  // namespace korvalin
