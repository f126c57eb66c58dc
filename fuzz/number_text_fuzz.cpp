// Moving the decimal point and reading number texts. The first byte chooses the shift mode (0 to 5,
// other values leave the number as it is); the rest is the input line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/decimal_shift.hpp"
#include "engine/number_format.hpp"
#include "engine/scanner.hpp"
#include "engine/service.hpp"

namespace {

using namespace korvalin;

// The value of text when the scanner reads it whole as one decimal or engineering number.
bool NumberValue(std::string_view text, double& value) {
  Token token;
  if (!ScanToken(text, token) || static_cast<std::size_t>(token.length) != text.size()) return false;
  if (token.code != TokenCode::DecimalNumber && token.code != TokenCode::EngNumber) return false;
  value = token.value;
  return true;
}

// Equal up to the rounding of two differently written decimals; below the normal range the
// spacing of doubles is coarse, so there an absolute slack.
bool Close(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  if (std::isinf(a) || std::isinf(b)) return a == b;
  return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b)) + 1e-300;
}

[[noreturn]] void Fail(const char* what, std::string_view text, int mode, const std::string& result) {
  std::fprintf(stderr, "%s: \"%.*s\" mode %d gave \"%s\"\n", what, static_cast<int>(text.size()), text.data(), mode,
               result.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (StartEngine(), true);
  (void)started;
  if (size == 0) return 0;
  const int mode = static_cast<std::int8_t>(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string shifted = ShiftDecimalPoint(text, mode);
  if (shifted.find('\0') != std::string::npos && text.find('\0') == std::string_view::npos) {
    Fail("NUL written", text, mode, shifted);
  }
  double before = 0;
  if (shifted != text && NumberValue(text, before)) {
    double after = 0;
    if (!NumberValue(shifted, after)) Fail("not one number after the shift", text, mode, shifted);
    if (!Close(before, after)) Fail("value changed by the shift", text, mode, shifted);
  }

  // The readers take any text; their results only have to exist.
  (void)ParseDecimal(text);
  (void)ParseEngineering(text);
  for (const int base : {2, 8, 16}) (void)ParseBase(text, base);
  int exponent = 0;
  if (!text.empty()) (void)PrefixExponent(text.front(), exponent);
  std::string mantissa(text);
  TidyMantissa(mantissa);
  return 0;
}
