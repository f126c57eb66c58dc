#include "physics/plot_label.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvalin::physics {

std::string LabelNumber(double value, int digits) {
  const int significant = std::clamp(digits, 1, 17);
  if (value == 0) return "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  // The exponent after rounding to the digits, so 999.96 to four digits counts as 1000.
  char probe[64];
  const char* const probeEnd =
      std::to_chars(probe, probe + sizeof probe, value, std::chars_format::scientific, significant - 1).ptr;
  const char* const exponentAt = std::find(static_cast<const char*>(probe), probeEnd, 'e');
  int exponent = 0;
  static_cast<void>(std::from_chars(exponentAt + (exponentAt[1] == '+' ? 2 : 1), probeEnd, exponent));
  if (exponent < -4 || exponent >= 6) return {probe, static_cast<std::size_t>(probeEnd - probe)};
  // std::to_chars ignores the global C locale: the decimal point is always '.'.
  char buffer[64];
  const int decimals = std::max(0, significant - 1 - exponent);
  const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  return {buffer, static_cast<std::size_t>(end - buffer)};
}

}  // namespace korvalin::physics
