// Reading and writing numbers in the five notations.
//
// Every text goes through std::to_chars / std::from_chars, which never consult the locale, so the
// point stays the decimal separator whatever LC_NUMERIC says.
#include "number_format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

namespace korvalin {

namespace {

constexpr std::string_view kDigitAlphabet = "0123456789ABCDEF";

// The text of a value that is not finite, shared by every writing operation.
std::string NonFiniteText(double x) {
  if (std::isnan(x)) {
    return "nan";
  }
  return std::signbit(x) ? "-inf" : "+inf";
}

// x in scientific notation with precision digits after the point: the digits (without sign,
// "d.ddd...") go to mantissa, the decimal exponent of the rounded value to exponent.
// x must be finite; its sign is left to the caller.
void WriteScientific(double x, int precision, std::string& mantissa, int& exponent) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                    std::chars_format::scientific, precision);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t ePos = text.find('e');
  mantissa.assign(text.substr(0, ePos));
  std::string_view exponentText = text.substr(ePos + 1);
  if (!exponentText.empty() && exponentText.front() == '+') {
    exponentText.remove_prefix(1);  // from_chars takes a minus sign but no plus sign
  }
  exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
}

// Room for every 64-bit integer: 19 digits and a sign. Only what the conversion wrote is appended.
void AppendInteger(std::string& text, std::int64_t value) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (result.ec == std::errc{}) text.append(buffer.data(), result.ptr);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The letters that may end an engineering number and the power of ten they stand for.
struct Prefix {
  char letter;
  int exponent;
};
constexpr std::array<Prefix, 19> kPrefixes{{
    {'y', -24}, {'z', -21}, {'a', -18}, {'f', -15}, {'p', -12}, {'n', -9}, {'u', -6}, {'m', -3}, {'c', -2}, {'d', -1},
    {'h', 2},   {'k', 3},   {'M', 6},   {'G', 9},   {'T', 12},  {'P', 15}, {'E', 18}, {'Z', 21}, {'Y', 24},
}};

const Prefix* FindPrefix(char letter) {
  for (const Prefix& prefix : kPrefixes) {
    if (prefix.letter == letter) return &prefix;
  }
  return nullptr;
}

}  // namespace

// Results are formatted once per calculation, so this works in one buffer and allocates once.
std::string FormatStandard(double x) {
  if (!std::isfinite(x)) {
    return NonFiniteText(x);
  }
  // "d.ddddddddddddde-XX": 14 significant digits, rounded half to even on exact ties.
  std::array<char, 32> scientific{};
  const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(), std::fabs(x),
                                     std::chars_format::scientific, 13);
  std::array<char, 14> digits{};
  digits[0] = scientific[0];
  std::copy(scientific.begin() + 2, scientific.begin() + 15, digits.begin() + 1);
  int e = 0;
  const char* exponent = scientific.data() + 16;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, written.ptr, e);

  std::size_t used = digits.size();  // significant digits left once trailing zeros are dropped
  while (used > 1 && digits[used - 1] == '0') --used;

  std::array<char, 48> out{};
  std::size_t n = 0;
  if (x < 0) out[n++] = '-';  // negative zero is not below zero, so "-0" never appears
  if (e < -5 || e >= 14) {
    out[n++] = digits[0];
    if (used > 1) {
      out[n++] = '.';
      for (std::size_t i = 1; i < used; ++i) out[n++] = digits[i];
    }
    out[n++] = 'e';
    n = static_cast<std::size_t>(std::to_chars(out.data() + n, out.data() + out.size(), e).ptr - out.data());
  } else if (e >= 0) {
    const auto integerDigits = static_cast<std::size_t>(e) + 1;
    for (std::size_t i = 0; i < integerDigits; ++i) out[n++] = digits[i];
    if (used > integerDigits) {
      out[n++] = '.';
      for (std::size_t i = integerDigits; i < used; ++i) out[n++] = digits[i];
    }
  } else {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < -e - 1; ++i) out[n++] = '0';
    for (std::size_t i = 0; i < used; ++i) out[n++] = digits[i];
  }
  return std::string(out.data(), n);
}

std::string FormatEngineering(double x) {
  if (!std::isfinite(x)) {
    return NonFiniteText(x);
  }
  std::string mantissa;  // "d.dddddddddddddddd": 17 significant digits
  int e = 0;
  WriteScientific(x, 16, mantissa, e);

  const int k = ((e % 3) + 3) % 3;
  const int bigE = e - k;
  int point = 2;  // 1-based position of the point in "d.ddd..."
  for (int i = 0; i < k; ++i) {
    MovePointRight(mantissa, point);
  }

  const std::string suffix = ExponentSuffix(bigE, true);
  TidyMantissa(mantissa);

  std::string text;
  if (std::signbit(x)) {  // negative zero is written "-0" here
    text += '-';
  }
  text += mantissa;
  text += suffix;
  return text;
}

std::string FormatBase(double x, int base, std::string_view prefix) {
  if (!std::isfinite(x)) {
    return NonFiniteText(x);
  }
  if (base < 2 || base > 16) {
    base = 16;  // the callers pass 16, 8 or 2; anything else must not index past the alphabet
  }
  const double b = base;
  const double magnitude = std::fabs(x);
  // Every digit found below lies in 0 .. base-1 by construction; the bound keeps the table read
  // safe whatever rounding does.
  const auto digitOf = [base](double digit) {
    return kDigitAlphabet[std::min(static_cast<std::size_t>(digit), static_cast<std::size_t>(base - 1))];
  };

  // Integer part: the remainder is exact for every base (fmod is), and so is each step for the
  // powers of two, so large values keep all their digits in base 16, 8 and 2. In other bases a
  // value beyond 2^53 gets digits of its rounded quotients, but never one outside the base.
  std::string integerDigits;
  double n = std::trunc(magnitude);
  do {
    const double digit = std::fmod(n, b);
    integerDigits += digitOf(digit);
    n = std::trunc((n - digit) / b);
  } while (n != 0);
  std::string digits(integerDigits.rbegin(), integerDigits.rend());

  // Fraction: cut after 20 digits, not rounded; only its own trailing zeros are removed.
  double f = magnitude - std::trunc(magnitude);
  if (f != 0) {
    digits += '.';
    f *= b;
    for (int i = 0; i < 20; ++i) {
      const double whole = std::trunc(f);  // f < b, as f was below 1 before the multiplication
      digits += digitOf(whole);
      f = (f - whole) * b;
    }
    while (digits.back() == '0') {
      digits.pop_back();
    }
  }

  std::string text;
  if (x < 0) {
    text += '-';
  }
  text += prefix;
  text += digits;
  return text;
}

std::string ValueAsInput(double x) {
  if (std::isnan(x)) return "1e999-1e999";
  if (std::signbit(x)) return "-" + ValueAsInput(-x);
  if (std::isinf(x)) return "1e999";
  return FormatStandard(x);
}

std::optional<double> NonFiniteName(std::string_view name) {
  if (name == "inf") return std::numeric_limits<double>::infinity();
  if (name == "nan") return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

double ParseBase(std::string_view text, int base) {
  const double b = base;
  double value = 0;
  double multiplier = b;
  double divisor = 1;
  double weight = 1;
  for (std::size_t i = 2; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c == '.') {
      multiplier = 1;
      divisor = b;
      continue;
    }
    value *= multiplier;
    weight /= divisor;
    if (IsDigit(c)) {
      value += (c - '0') * weight;
    } else if (c >= 'a' && c <= 'f') {
      value += (c - 'a' + 10) * weight;
    }
  }
  return value;
}

double ParseEngineering(std::string_view text) {
  if (text.empty()) {
    return 0;
  }
  const Prefix* prefix = FindPrefix(text.back());
  if (prefix == nullptr) {
    return 0;
  }
  // The letter's power joins the exponent before the conversion: a mantissa beyond the range of
  // doubles, such as a long number shifted to "...000m", still reads as the value it stands for,
  // and the result is the nearest double rather than a rounded product.
  text.remove_suffix(1);
  return ParseDecimal(std::string(text) + "e" + std::to_string(prefix->exponent));
}

double ParseDecimal(std::string_view text) {
  // Whole numbers of up to 15 digits are exact in a double: most typed numbers take this path.
  if (!text.empty() && text.size() <= 15 && std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); })) {
    std::uint64_t whole = 0;
    for (const char c : text) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    return static_cast<double>(whole);
  }
  // Copy the longest leading part that fits the grammar, the separator written as a point:
  // [sign] digits [separator digits] [e|E [sign] digits]
  std::string number;
  number.reserve(text.size());
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int integerDigits = 0;         // digits before the point, leading zeros not counted
  int leadingFractionZeros = 0;  // zeros after the point before the first non-zero digit
  bool anyDigit = false;
  bool nonzeroSeen = false;
  while (i < text.size() && IsDigit(text[i])) {
    anyDigit = true;
    if (text[i] != '0' || nonzeroSeen) {
      nonzeroSeen = true;
      ++integerDigits;
    }
    number += text[i++];
  }
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    number += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      anyDigit = true;
      if (text[i] != '0') {
        nonzeroSeen = true;
      } else if (!nonzeroSeen) {
        ++leadingFractionZeros;
      }
      number += text[i++];
    }
  }
  if (!anyDigit || !nonzeroSeen) {
    return negative ? -0.0 : 0.0;  // no digit at all (".", "e+5"), or every digit a zero
  }
  if (number.back() == '.') {
    number += '0';
  }
  // The exponent counts only when it is complete: a letter, an optional sign and digits.
  std::size_t exponentStart = number.size();
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      exponent += text[j++];
    }
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) {
        exponent += text[j++];
      }
      number += exponent;
    }
  }

  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the decimal exponent of the leading digit.
    long long power = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);
    bool exponentNegative = false;
    long long exponentValue = 0;
    for (std::size_t k = exponentStart + 1; k < number.size(); ++k) {
      const char c = number[k];
      if (c == '-') {
        exponentNegative = true;
      } else if (IsDigit(c) && exponentValue < 1'000'000'000'000LL) {
        exponentValue = exponentValue * 10 + (c - '0');  // saturates far beyond the double range
      }
    }
    power += exponentNegative ? -exponentValue : exponentValue;
    value = power >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (result.ec != std::errc{}) {
    value = 0;
  }
  return negative ? -value : value;
}

void TidyMantissa(std::string& mantissa) {
  std::size_t zeros = 0;
  while (zeros < mantissa.size() && mantissa[zeros] == '0') {
    ++zeros;
  }
  if (zeros > 0 && (zeros == mantissa.size() || mantissa[zeros] == '.')) {
    --zeros;
  }
  mantissa.erase(0, zeros);
  if (mantissa.find('.') == std::string::npos) {
    return;  // the zeros of a whole number are digits
  }
  while (!mantissa.empty() && mantissa.back() == '0') {
    mantissa.pop_back();
  }
  if (!mantissa.empty() && mantissa.back() == '.') {
    mantissa.pop_back();
  }
}

std::string ExponentSuffix(std::int64_t exponent, bool prefixLetter) {
  std::string suffix;
  if (exponent == 0) {
    return suffix;
  }
  if (prefixLetter && exponent % 3 == 0 && exponent >= -24 && exponent <= 15) {
    suffix += PrefixLetters[static_cast<std::size_t>(exponent / 3 + 8)];
  } else {
    suffix += 'e';
    AppendInteger(suffix, exponent);
  }
  return suffix;
}

bool PrefixExponent(char letter, int& exponent) {
  const Prefix* prefix = FindPrefix(letter);
  if (prefix == nullptr) {
    return false;
  }
  exponent = prefix->exponent;
  return true;
}

void MovePointLeft(std::string& digits, int& point) {
  // The caller guarantees a character before the point; the guard only keeps memory safe.
  if (point < 2 || static_cast<std::size_t>(point) > digits.size()) {
    return;
  }
  const auto p = static_cast<std::size_t>(point) - 1;  // 0-based position of the point
  digits[p] = digits[p - 1];
  digits[p - 1] = '.';
  if (point == 2) {
    digits.insert(digits.begin(), '0');  // the point stands at position 2 again
  } else {
    --point;
  }
}

void MovePointRight(std::string& digits, int& point) {
  // The caller guarantees a character after the point; the guard only keeps memory safe.
  if (point < 1 || static_cast<std::size_t>(point) >= digits.size()) {
    return;
  }
  const auto p = static_cast<std::size_t>(point) - 1;  // 0-based position of the point
  digits[p] = digits[p + 1];
  digits[p + 1] = '.';
  if (p + 2 == digits.size()) {
    digits += '0';
  }
  ++point;
}

}  // namespace korvalin
