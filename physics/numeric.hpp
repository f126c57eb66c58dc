// The number checks and the real power the optics models and their curves share.
#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>

namespace korvalin::physics {

// A positive number a double holds: not 0, not infinite, not a number.
[[nodiscard]] inline bool IsPositive(double x) { return std::isfinite(x) && x > 0; }

// A positive number with the double's full precision: no subnormal either, so that its reciprocal
// and its square root are ordinary numbers too.
[[nodiscard]] inline bool IsPositiveNormal(double x) { return std::isnormal(x) && x > 0; }

[[nodiscard]] inline bool AllFinite(std::initializer_list<double> values) {
  for (const double x : values) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

// A factor of ProductOfPowers: the number and whether it multiplies (+1) or divides (-1).
struct PowerFactor {
  double x;
  int power;
};

// The product of the factors, each to the power +1 or -1, with the factors' binary exponents summed
// apart from their mantissas: every partial product keeps a double's full precision, so none
// overflows or loses digits among the subnormals on the way to a result that a double holds
// (D/(2·NA)·n with an NA of 1e125 and an index of 1e35). A factor of 0 or one that is not finite
// gives the plain product.
[[nodiscard]] double ProductOfPowers(std::initializer_list<PowerFactor> factors);

// x to the power y as the calculator's ^ takes it: x·x for y = 2, exp(y·ln x) for x > 0, and a
// positive whole power of a base ≤ 0 with its sign.
// Nothing where the engine reports "invalid power": a model's formula without a value is no error of the user's.
[[nodiscard]] std::optional<double> RealPower(double x, double y);

// x rounded to `decimals` places, for constants shown with a fixed number of digits; at compile
// time, for 0 <= x and x·10^decimals within a long long.
[[nodiscard]] constexpr double RoundedToDecimals(double x, int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return static_cast<double>(static_cast<long long>(x * scale + 0.5)) / scale;
}

}  // namespace korvalin::physics
