// The shared number checks and the real power.
#include "physics/numeric.hpp"

namespace korvalin::physics {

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
