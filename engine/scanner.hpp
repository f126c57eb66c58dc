// The token scanner: cuts calculator input into tokens, the longest match of the token table winning.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvalin {

enum class TokenCode : std::int32_t {
  LeftParen = 1,
  RightParen = 2,
  SinWord = 3,
  CosWord = 4,
  Caret = 5,
  Identifier = 6,
  DecimalNumber = 7,
  PlusSign = 8,
  MinusSign = 9,
  Star = 10,
  Slash = 11,
  EndMarker = 12,
  ExpWord = 13,
  LnWord = 14,
  ArcTanWord = 15,
  SqrtWord = 16,
  SetWord = 17,
  FunctionWord = 18,
  DeleteWord = 19,
  Assign = 20,
  Semicolon = 21,
  Blanks = 22,
  PiWord = 23,
  TanWord = 24,
  ArcSinWord = 25,
  ArcCosWord = 26,
  LogWord = 27,
  HexNumber = 28,
  BinNumber = 29,
  OctNumber = 30,
  HexWord = 31,
  BinWord = 32,
  OctWord = 33,
  EngWord = 34,
  EngNumber = 35,
  StdWord = 36,
  NoToken = 37,
};

struct TokenRow {
  std::string_view pattern;
  TokenCode code;
};

// The rows are tried in this order; on equally long matches the earlier row wins, which is what
// makes "sin" a keyword, "m" an identifier and "0x1F" a hexadecimal number.
inline constexpr std::array<TokenRow, 36> TokenTable{{
    {R"(\()", TokenCode::LeftParen},
    {R"(\))", TokenCode::RightParen},
    {R"(\+)", TokenCode::PlusSign},
    {R"(\-)", TokenCode::MinusSign},
    {R"(\*)", TokenCode::Star},
    {R"(\/)", TokenCode::Slash},
    {R"(\;)", TokenCode::Semicolon},
    {R"(["pi""Pi"])", TokenCode::PiWord},
    {R"(["sin""Sin""SIN"])", TokenCode::SinWord},
    {R"(["cos""Cos""COS"])", TokenCode::CosWord},
    {R"(["tan""Tan""TAN"])", TokenCode::TanWord},
    {R"(["sqrt""Sqrt""SQRT"])", TokenCode::SqrtWord},
    {R"(["arcsin""ArcSin""ARCSIN"])", TokenCode::ArcSinWord},
    {R"(["arccos""ArcCos""ARCCOS"])", TokenCode::ArcCosWord},
    {R"(["arctan""ArcTan""ARCTAN"])", TokenCode::ArcTanWord},
    {R"(["ln""Ln""LN"])", TokenCode::LnWord},
    {R"(["log""Log""LOG"])", TokenCode::LogWord},
    {R"(["exp""Exp""EXP"])", TokenCode::ExpWord},
    {R"(["hex""Hex""HEX"])", TokenCode::HexWord},
    {R"(["bin""Bin""BIN"])", TokenCode::BinWord},
    {R"(["oct""Oct""OCT"])", TokenCode::OctWord},
    {R"(["eng""Eng""ENG"])", TokenCode::EngWord},
    {R"(["std""Std""STD"])", TokenCode::StdWord},
    {R"(\^)", TokenCode::Caret},
    {R"(["set""Set""SET"])", TokenCode::SetWord},
    {R"(["function""Function""FUNCTION"])", TokenCode::FunctionWord},
    {R"(["delete""del""Delete""Del""DELETE""DEL"])", TokenCode::DeleteWord},
    {R"(:=)", TokenCode::Assign},
    {R"([a-zA-Z][A-Za-z0-9\_]*)", TokenCode::Identifier},
    {R"(0x[0-9a-fA-F]+[\.\,]?[0-9a-fA-F]*)", TokenCode::HexNumber},
    {R"(0b[01]+[\.\,]?[01]*)", TokenCode::BinNumber},
    {R"(0o[0-7]+[\.\,]?[0-7]*)", TokenCode::OctNumber},
    {R"([0-9]*[\.\,]?[0-9]*[yzafpnumcdhkMGTP])", TokenCode::EngNumber},
    {R"([0-9]*[\.\,]?[0-9]*([eE][\+\-]?[0-9]+)?)", TokenCode::DecimalNumber},
    {R"(\@)", TokenCode::EndMarker},
    {R"( *)", TokenCode::Blanks},
}};

struct Token {
  TokenCode code = TokenCode::NoToken;
  std::int32_t length = 0;  // leading blanks plus the token's characters
  double value = 0;         // the number of a number token, else 0
  // The token as written, without the leading blanks: a view into the scanned text, so it is
  // valid as long as that text is.
  std::string_view text;
};

// Compiles the token table's patterns; row i gets pattern index i. Run once by StartEngine.
void CompileTokenPatterns();
// Forgets the compiled token patterns before the pattern registry frees them, so that a scan
// afterwards finds no token instead of reading freed trees. Run by ShutdownEngine.
void ReleaseTokenPatterns();

// Scans one token at the start of text (after blanks). Returns whether any row matched.
[[nodiscard]] bool ScanToken(std::string_view text, Token& token);

namespace detail {
// The same scan trying every row at every position, without skipping rows that cannot start
// with the current character; kept so tests can prove the fast scan gives identical tokens.
[[nodiscard]] bool ScanTokenTryingEveryRow(std::string_view text, Token& token);
}  // namespace detail

}  // namespace korvalin
