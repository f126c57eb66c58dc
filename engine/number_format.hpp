// Reading and writing numbers in the five notations: standard, engineering, hexadecimal, octal, binary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvalin {

// The notation of a result. Any value outside 0..4 acts as Standard.
enum class NumberFormat : std::int32_t {
  Standard = 0,
  Engineering = 1,
  Hexadecimal = 2,
  Octal = 3,
  Binary = 4,
};

// Index i (counted from 1) stands for the power of ten 3 * (i - 9); the blank is 10^0.
inline constexpr std::string_view PrefixLetters = "yzafpnum kMGTPEZY";

// 14 significant digits, fixed form for exponents -5..13, else scientific ("1.5e300").
// Never "-0"; non-finite values are "+inf", "-inf" and "nan". Always a point, whatever the locale.
[[nodiscard]] std::string FormatStandard(double x);
// A mantissa of 17 significant digits and an SI prefix letter (or e and a multiple of 3).
[[nodiscard]] std::string FormatEngineering(double x);
// base 16, 8 or 2 with its prefix ("0x", "0o", "0b"); the fraction is cut after 20 digits.
// Any base from 2 to 16 gives digits of that base only (exact below 2^53); others act as 16.
[[nodiscard]] std::string FormatBase(double x, int base, std::string_view prefix);

// The value as calculator input that reads back as the same value: FormatStandard for finite
// values (so 14 significant digits), "1e999" for infinity (the reader overflows to it), and
// "1e999-1e999" for a nan, since the language has no literal for one; a negative value,
// negative zero among them, is a minus sign before its magnitude.
[[nodiscard]] std::string ValueAsInput(double x);

// The value of the name a non-finite result is written with, less its sign: infinity for "inf",
// a nan for "nan"; nothing for any other name. The parser reads them only where the name means
// nothing else, so that a user's own variable, function or parameter inf keeps its meaning.
[[nodiscard]] std::optional<double> NonFiniteName(std::string_view name);

// The value of a number text that starts with its two-character prefix, such as "0x1f.8".
[[nodiscard]] double ParseBase(std::string_view text, int base);
// The value of a number text that ends in a prefix letter, such as "4.7k".
[[nodiscard]] double ParseEngineering(std::string_view text);
// The value of a decimal text: digits, an optional point (or comma), digits, an optional
// exponent. A text with no digit before its exponent is 0. Independent of the locale.
[[nodiscard]] double ParseDecimal(std::string_view text);
// The power of ten of a prefix letter that may end a number (y..P, c, d, h); false for others.
[[nodiscard]] bool PrefixExponent(char letter, int& exponent);

// Removes leading zeros (one stays before the point), then trailing zeros and a point left last.
void TidyMantissa(std::string& mantissa);
// What follows a mantissa for the power of ten: nothing for 0; with letters wanted, the prefix
// letter y..P for a multiple of 3 from -24 to 15; else "e" and the exponent ("e-27", "e18").
[[nodiscard]] std::string ExponentSuffix(std::int64_t exponent, bool prefixLetter);

// Move the point of a digit text one place; point is its 1-based position and is kept up to date.
// Both expect a point with at least one character on each side.
void MovePointLeft(std::string& digits, int& point);
void MovePointRight(std::string& digits, int& point);

}  // namespace korvalin
