// Moving the decimal point of a typed number while its value stays.
#include "decimal_shift.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "number_format.hpp"
#include "scanner.hpp"

namespace korvalin {

namespace {

// Exponents of more than 16 digits are left as typed: no double has such a power of ten, and
// moving one by 3 stays far inside int64.
constexpr std::int64_t kLargestExponent = 9'999'999'999'999'999;

// Reads the signed integer after an exponent letter. False when it does not fit.
bool ReadExponent(std::string_view text, std::int64_t& exponent) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || magnitude > kLargestExponent) {
    return false;
  }
  exponent = negative ? -magnitude : magnitude;
  return true;
}

// The number of places to the next multiple of 3: above f (upward) or below f (downward).
int PlacesToMultipleOfThree(std::int64_t f, bool upward) {
  const auto r = static_cast<int>((f < 0 ? -f : f) % 3);
  if (r == 0) {
    return 3;
  }
  if (upward) {
    return f > 0 ? 3 - r : r;
  }
  return f > 0 ? r : 3 - r;
}

}  // namespace

std::string ShiftDecimalPoint(std::string_view text, int mode) {
  Token token;
  const bool found = ScanToken(text, token);
  if (!found || (token.code != TokenCode::DecimalNumber && token.code != TokenCode::EngNumber) || token.length < 0 ||
      static_cast<std::size_t>(token.length) != text.size() || token.text.size() > text.size()) {
    return std::string(text);
  }

  const std::string_view blanks = text.substr(0, text.size() - token.text.size());
  std::string_view number = token.text;

  // Split the number into its mantissa and the power of ten f.
  std::int64_t f = 0;
  std::string_view mantissaText = number;
  if (token.code == TokenCode::EngNumber) {
    int letterPower = 0;
    if (number.empty() || !PrefixExponent(number.back(), letterPower)) {
      return std::string(text);
    }
    f = letterPower;
    mantissaText = number.substr(0, number.size() - 1);
  } else if (const std::size_t ePos = number.find_first_of("eE"); ePos != std::string_view::npos) {
    if (!ReadExponent(number.substr(ePos + 1), f)) {
      return std::string(text);  // an exponent too long to rewrite; leave the line as it is
    }
    mantissaText = number.substr(0, ePos);
  }

  std::string mantissa(mantissaText);
  std::size_t pointIndex = mantissa.find_first_of(".,");
  if (pointIndex == std::string::npos) {
    mantissa += ".0";
    pointIndex = mantissa.size() - 2;
  } else {
    mantissa[pointIndex] = '.';
  }
  if (pointIndex == 0) {
    mantissa.insert(mantissa.begin(), '0');
    pointIndex = 1;
  }
  if (pointIndex + 1 == mantissa.size()) {
    mantissa += '0';  // "5." and "12.e3": as if a 0 followed the point
  }
  int point = static_cast<int>(pointIndex) + 1;  // 1-based, as MovePointLeft/Right keep it

  switch (mode) {
    case 0:
      MovePointLeft(mantissa, point);
      f += 1;
      break;
    case 1:
      MovePointRight(mantissa, point);
      f -= 1;
      break;
    case 2:
    case 4: {
      const int n = PlacesToMultipleOfThree(f, true);
      for (int i = 0; i < n; ++i) {
        MovePointLeft(mantissa, point);
      }
      f += n;
      break;
    }
    case 3:
    case 5: {
      const int n = PlacesToMultipleOfThree(f, false);
      for (int i = 0; i < n; ++i) {
        MovePointRight(mantissa, point);
      }
      f -= n;
      break;
    }
    default:
      break;
  }

  const std::string suffix = ExponentSuffix(f, mode == 4 || mode == 5);
  TidyMantissa(mantissa);

  std::string result(blanks);
  result += mantissa;
  result += suffix;
  return result;
}

}  // namespace korvalin
