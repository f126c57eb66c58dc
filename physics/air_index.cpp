#include "physics/air_index.hpp"

#include <cmath>

namespace korvalin::physics {

double AirIndex(double vacuumWavelength) {
  const double x = vacuumWavelength * 1e6;
  // x^2/(146 x^2 - 1) written as 1/(146 - 1/x^2): the same number, but no product overflows at
  // long wavelengths, where the terms reach their limits 1/146 and 1/41.
  const double inverseSquare = 1 / (x * x);
  return 1 + 1e-8 * (6432.8 + 2949810 / (146 - inverseSquare) + 25540 / (41 - inverseSquare));
}

}  // namespace korvalin::physics
