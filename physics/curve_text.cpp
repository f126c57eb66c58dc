// Locale-free number texts and readable units for plot labels.
#include "physics/curve_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvalin::physics {

std::string FixedText(double x, int decimals) {
  // to_chars writes no locale's separator, unlike printf once a program has set its locale.
  char digits[400];
  const auto [end, ec] =
      std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, std::clamp(decimals, 0, 30));
  if (ec != std::errc{}) return "?";
  return std::string(digits, end);
}

std::string SignificantText(double x, int digits) {
  digits = std::clamp(digits, 1, 17);
  const double magnitude = std::abs(x);
  if (!std::isfinite(x) || (magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-15))) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, digits - 1);
    return ec == std::errc{} ? std::string(text, end) : "?";
  }
  if (magnitude == 0) return FixedText(0, digits - 1);
  // The exponent of x rounded to its digits: 9.9996 to four digits is 10.00, not 9.9996's 10.000.
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, digits - 1);
  const char* e = std::find(text, end, 'e');
  int exponent = 0;
  if (ec != std::errc{} || e == end || std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent).ec != std::errc{}) {
    return "?";
  }
  return FixedText(x, std::max(0, digits - 1 - exponent));
}

ScaleUnit ReadableUnit(double x, std::span<const ScaleUnit> units) {
  if (units.empty()) return {"", 1};
  ScaleUnit chosen = units.front();
  for (const ScaleUnit& unit : units) {
    // A value a rounding below a whole unit (a milliwatt computed as 0.99999999999 mW) reads as
    // one of it, not as a thousand of the next smaller.
    if (x >= unit.factor * (1 - 1e-9)) chosen = unit;
  }
  return chosen;
}

}  // namespace korvalin::physics
