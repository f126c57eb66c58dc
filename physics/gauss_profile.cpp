// The gaussian profile's height at a distance from its centre, in terms of its full width at half maximum.
#include "physics/gauss_profile.hpp"

#include <cmath>
#include <numbers>

namespace korvalin::physics {

double GaussRatio(double a, double b) {
  const double ratio = b / a;
  return std::exp(ratio * ratio * (-4 * std::numbers::ln2));
}

}  // namespace korvalin::physics
