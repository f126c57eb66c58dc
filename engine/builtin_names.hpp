// The built-in words as the user writes them, each with the one line that tells what it does.
#pragma once

#include <array>
#include <string_view>

#include "scanner.hpp"

namespace korvalin {

struct BuiltinName {
  TokenCode code;
  std::string_view name;         // the small-letter spelling
  std::string_view description;  // one line, for completion lists and tool tips
};

// Every function word of the parser has a row (parser.cpp checks it), and so has pi.
inline constexpr std::array<BuiltinName, 16> kBuiltinNames{{
    {TokenCode::SinWord, "sin", "sine of an angle in the chosen unit"},
    {TokenCode::CosWord, "cos", "cosine of an angle in the chosen unit"},
    {TokenCode::TanWord, "tan", "tangent of an angle in the chosen unit"},
    {TokenCode::ArcSinWord, "arcsin", "inverse sine, an angle in the chosen unit"},
    {TokenCode::ArcCosWord, "arccos", "inverse cosine, an angle in the chosen unit"},
    {TokenCode::ArcTanWord, "arctan", "inverse tangent, an angle in the chosen unit"},
    {TokenCode::SqrtWord, "sqrt", "square root"},
    {TokenCode::ExpWord, "exp", "exponential function e^x"},
    {TokenCode::LnWord, "ln", "natural logarithm"},
    {TokenCode::LogWord, "log", "decimal logarithm (base 10)"},
    {TokenCode::HexWord, "hex", "the result in hexadecimal"},
    {TokenCode::OctWord, "oct", "the result in octal"},
    {TokenCode::BinWord, "bin", "the result in binary"},
    {TokenCode::EngWord, "eng", "the result in engineering notation"},
    {TokenCode::StdWord, "std", "the result in standard notation"},
    {TokenCode::PiWord, "pi", "the number pi, 3.14159265358979"},
}};

// The row of a word's token code; null for codes that are no built-in word.
[[nodiscard]] constexpr const BuiltinName* FindBuiltinName(TokenCode code) {
  for (const BuiltinName& row : kBuiltinNames) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace korvalin
