// The ratio of gaussian profiles and the gaussian's widths.
#include "physics/gauss_profile.hpp"

#include <cmath>
#include <numbers>

namespace korvalin::physics {

double GaussRatio(double a, double b) {
  const double ratio = b / a;
  return std::exp(ratio * ratio * (-4 * std::numbers::ln2));
}

}  // namespace korvalin::physics
