// The shared number checks and the real power.
#include "physics/numeric.hpp"

#include <algorithm>

namespace korvalin::physics {

double ProductOfPowers(std::initializer_list<PowerFactor> factors) {
  double mantissa = 1;
  long exponent = 0;
  for (const PowerFactor& factor : factors) {
    if (factor.x == 0 || !std::isfinite(factor.x)) {
      double plain = 1;
      for (const PowerFactor& f : factors) plain = f.power < 0 ? plain / f.x : plain * f.x;
      return plain;
    }
    int e = 0;
    const double m = std::frexp(factor.x, &e);
    mantissa = factor.power < 0 ? mantissa / m : mantissa * m;
    exponent += factor.power < 0 ? -e : e;
    // Kept within [0.5, 1) so that any number of factors stays exact in range.
    int shift = 0;
    mantissa = std::frexp(mantissa, &shift);
    exponent += shift;
  }
  // Past the range of ldexp's int the result is 0 or infinite all the same.
  constexpr long kFar = 100000;
  return std::ldexp(mantissa, static_cast<int>(std::clamp(exponent, -kFar, kFar)));
}

std::optional<double> RealPower(double x, double y) {
  if (y == 2) return x * x;
  if (x > 0) return std::exp(y * std::log(x));
  if (std::trunc(y) == y && y > 0) {
    if (x == 0) return 0.0;
    const double sign = std::fmod(y, 2) == 0 ? 1 : -1;
    return std::exp(y * std::log(std::fabs(x))) * sign;
  }
  return std::nullopt;
}

}  // namespace korvalin::physics
