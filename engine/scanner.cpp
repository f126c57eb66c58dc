// One token at a time: the longest match among the token table's patterns, numbers converted on the spot.
#include "scanner.hpp"

#include <bit>
#include <bitset>

#include "number_format.hpp"
#include "pattern_matcher.hpp"

namespace korvalin {
namespace {

constexpr std::size_t kRows = TokenTable.size();

std::array<std::uint16_t, kRows> patternIndex{};
std::array<const PatternNode*, kRows> patternTree{};
// Bit r is set when row r can begin a non-empty match with that byte. Since a zero-length match
// never wins, the other rows need not be tried at all.
std::array<std::uint64_t, 256> rowsStartingWith{};

// The decimal readers take a comma as the point themselves; the base reader needs the point.
double BaseValue(std::string_view matched, int base) {
  std::string t(matched);
  if (const auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
  return ParseBase(t, base);
}

double TokenValue(TokenCode code, std::string_view matched) {
  switch (code) {
    case TokenCode::DecimalNumber:
      return ParseDecimal(matched);
    case TokenCode::HexNumber:
      return BaseValue(matched, 16);
    case TokenCode::BinNumber:
      return BaseValue(matched, 2);
    case TokenCode::OctNumber:
      return BaseValue(matched, 8);
    case TokenCode::EngNumber:
      return ParseEngineering(matched);
    default:
      return 0;
  }
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t blanks = 0;
  while (blanks < text.size() && text[blanks] == ' ') ++blanks;
  return blanks;
}

// Fills token from the winning row (or NoToken) once the rows have been tried.
bool Finish(std::string_view s, std::size_t blanks, int winner, std::int32_t best, Token& token) {
  const bool found = winner >= 0;
  token.code = found ? TokenTable[static_cast<std::size_t>(winner)].code : TokenCode::NoToken;
  token.text = s.substr(0, static_cast<std::size_t>(best));
  token.value = found ? TokenValue(token.code, token.text) : 0;
  token.length = best + static_cast<std::int32_t>(blanks);
  return found;
}

}  // namespace

void ReleaseTokenPatterns() {
  rowsStartingWith.fill(0);
  patternTree.fill(nullptr);
  patternIndex.fill(0);  // no pattern is ever filed under 0
}

void CompileTokenPatterns() {
  ReleaseTokenPatterns();
  for (std::size_t row = 0; row < kRows; ++row) {
    std::int32_t error = 0;
    patternIndex[row] = CompilePattern(TokenTable[row].pattern, error);
    patternTree[row] = FindPattern(patternIndex[row]);
    std::bitset<256> first;
    if (patternTree[row] != nullptr) patternTree[row]->CollectFirstBytes(first);
    for (std::size_t byte = 0; byte < first.size(); ++byte) {
      if (first[byte]) rowsStartingWith[byte] |= std::uint64_t{1} << row;
    }
  }
}

bool ScanToken(std::string_view text, Token& token) {
  const std::size_t blanks = SkipBlanks(text);
  const std::string_view s = text.substr(blanks);
  int winner = -1;
  std::int32_t best = 0;
  if (!AtTextEnd(s)) {
    // Rows in table order, so a later row wins only by matching strictly more characters.
    for (std::uint64_t rows = rowsStartingWith[static_cast<unsigned char>(s.front())]; rows != 0; rows &= rows - 1) {
      const int row = std::countr_zero(rows);
      std::int32_t length = 0;
      if (patternTree[static_cast<std::size_t>(row)]->Match(s, length) && length > best) {
        best = length;
        winner = row;
      }
    }
  }
  return Finish(s, blanks, winner, best, token);
}

namespace detail {
bool ScanTokenTryingEveryRow(std::string_view text, Token& token) {
  const std::size_t blanks = SkipBlanks(text);
  const std::string_view s = text.substr(blanks);
  int winner = -1;
  std::int32_t best = 0;
  for (std::size_t row = 0; row < kRows; ++row) {
    MatchResult result;
    if (MatchPattern(patternIndex[row], s, result) == 0 && result.status == 0 && result.length > best) {
      best = result.length;
      winner = static_cast<int>(row);
    }
  }
  return Finish(s, blanks, winner, best, token);
}
}  // namespace detail

}  // namespace korvalin
