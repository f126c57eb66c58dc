// The built-in functions known by name rather than by keyword: their spellings, parameters and descriptions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvalin {

enum class NamedFunction {
  Abs,
  Sign,
  Sinh,
  Cosh,
  Tanh,
  ArSinh,
  ArCosh,
  ArTanh,
  Sech,
  Atan2,
  Hypot,
  Erf,
  Erfc,
  Min,
  Max,
  Floor,
  Ceil,
  Round,
  Log2,
};

struct NamedFunctionRow {
  NamedFunction kind;
  std::string_view name;        // the small-letter spelling
  std::string_view written;     // the capitalised spelling
  std::string_view parameters;  // the parameters' names as a call writes them, "y;x"
  std::string_view description;
};

// Like the keyword functions, each is written in small letters, capitalised as shown or in
// capitals (abs, Abs, ABS; arsinh, ArSinh, ARSINH); any other mix is an ordinary name.
inline constexpr std::array<NamedFunctionRow, 19> kNamedFunctions{{
    {NamedFunction::Abs, "abs", "Abs", "x", "absolute value"},
    {NamedFunction::Sign, "sign", "Sign", "x", "sign: -1, 0 or 1"},
    {NamedFunction::Sinh, "sinh", "Sinh", "x", "hyperbolic sine"},
    {NamedFunction::Cosh, "cosh", "Cosh", "x", "hyperbolic cosine"},
    {NamedFunction::Tanh, "tanh", "Tanh", "x", "hyperbolic tangent"},
    {NamedFunction::ArSinh, "arsinh", "ArSinh", "x", "inverse hyperbolic sine"},
    {NamedFunction::ArCosh, "arcosh", "ArCosh", "x", "inverse hyperbolic cosine, x >= 1"},
    {NamedFunction::ArTanh, "artanh", "ArTanh", "x", "inverse hyperbolic tangent, -1 < x < 1"},
    {NamedFunction::Sech, "sech", "Sech", "x", "hyperbolic secant 1/cosh x, for sech^2 pulses"},
    {NamedFunction::Atan2, "atan2", "Atan2", "y;x", "angle of the point (x;y), full circle, in the chosen unit"},
    {NamedFunction::Hypot, "hypot", "Hypot", "x;y", "length sqrt(x^2+y^2) without overflow"},
    {NamedFunction::Erf, "erf", "Erf", "x", "error function"},
    {NamedFunction::Erfc, "erfc", "Erfc", "x", "complementary error function 1-erf x"},
    {NamedFunction::Min, "min", "Min", "a;b", "the smaller of two numbers"},
    {NamedFunction::Max, "max", "Max", "a;b", "the larger of two numbers"},
    {NamedFunction::Floor, "floor", "Floor", "x", "the next whole number down"},
    {NamedFunction::Ceil, "ceil", "Ceil", "x", "the next whole number up"},
    {NamedFunction::Round, "round", "Round", "x", "the nearest whole number, halves away from zero"},
    {NamedFunction::Log2, "log2", "Log2", "x", "binary logarithm (base 2)"},
}};

// How many arguments a call takes: one more than the semicolons in its parameter list.
[[nodiscard]] constexpr int ParameterCount(const NamedFunctionRow& row) {
  int count = 1;
  for (const char c : row.parameters) count += c == ';' ? 1 : 0;
  return count;
}

namespace named_detail {
constexpr char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool IsCapitals(std::string_view spelling, std::string_view name) {
  if (spelling.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (spelling[i] != Upper(name[i])) return false;
  }
  return true;
}
}  // namespace named_detail

// The function written this way, in one of its three spellings; null for any other name.
[[nodiscard]] constexpr const NamedFunctionRow* FindNamedFunction(std::string_view spelling) {
  for (const NamedFunctionRow& row : kNamedFunctions) {
    if (spelling == row.name || spelling == row.written || named_detail::IsCapitals(spelling, row.name)) return &row;
  }
  return nullptr;
}

// Which of its three spellings a function was written in; a saved body keeps it, since a
// parameter may have another spelling's name (function f(Abs;x) := abs(x)*Abs).
enum class Spelling : std::uint8_t { Small, Capitalised, Capitals };

[[nodiscard]] constexpr Spelling SpellingOf(const NamedFunctionRow& row, std::string_view spelling) {
  if (spelling == row.name) return Spelling::Small;
  return spelling == row.written ? Spelling::Capitalised : Spelling::Capitals;
}

[[nodiscard]] constexpr const NamedFunctionRow& RowOf(NamedFunction kind) {
  return kNamedFunctions[static_cast<std::size_t>(kind)];
}

static_assert(
    [] {
      for (std::size_t i = 0; i < kNamedFunctions.size(); ++i) {
        if (static_cast<std::size_t>(kNamedFunctions[i].kind) != i) return false;
      }
      return true;
    }(),
    "the rows follow the order of NamedFunction");

}  // namespace korvalin
