// Writing numbers in the fields' general format and reading the built-in texts' numbers.
#include "fields/core/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace korvalin::fields {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

void AppendInt(std::string& out, int value) {
  char buffer[16];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

}  // namespace

std::string FormatGeneral(double x, int digits, ExponentLetter letter) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  if (x == 0) return "0";  // also for -0
  digits = std::clamp(digits, 1, 15);

  // The digits are rounded from the 17-digit decimal form of the double, half away from zero,
  // as the program has always shown them: 299709438.4855395 (299709438.48553950 in 17 digits)
  // shows with 15 digits as 299709438.48554, not 299709438.485539. A carry (99.95 -> 100)
  // moves the exponent before the notation is chosen.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 16);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  std::string mantissa;
  for (const char c : text.substr(0, e)) {
    if (c != '.') mantissa.push_back(c);
  }
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  const bool roundUp = mantissa[static_cast<std::size_t>(digits)] >= '5';
  mantissa.resize(static_cast<std::size_t>(digits));
  if (roundUp) {
    std::size_t at = mantissa.size();
    while (at > 0 && mantissa[at - 1] == '9') mantissa[--at] = '0';
    if (at == 0) {
      mantissa.insert(mantissa.begin(), '1');
      mantissa.pop_back();
      ++exponent;
    } else {
      ++mantissa[at - 1];
    }
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent >= -5 && exponent < digits) {
    if (exponent < 0) {
      out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(mantissa);
    } else {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      if (mantissa.size() <= whole) {
        out.append(mantissa).append(whole - mantissa.size(), '0');
      } else {
        out.append(mantissa, 0, whole).append(".").append(mantissa, whole);
      }
    }
  } else {
    out.push_back(mantissa.front());
    if (mantissa.size() > 1) out.append(".").append(mantissa, 1);
    out.push_back(static_cast<char>(letter));
    AppendInt(out, exponent);
  }
  return out;
}

std::string FieldText(double x, int digits) {
  if (std::isinf(x)) return x < 0 ? "-∞" : "∞";
  return FormatGeneral(x, digits);
}

std::optional<double> ParseStandardNumber(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars takes a minus itself; a second sign must not slip through that way.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace korvalin::fields
