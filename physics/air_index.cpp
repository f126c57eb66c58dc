#include "physics/air_index.hpp"

#include <cmath>

namespace korvalin::physics {

double AirIndex(double vacuumWavelength) {
  const double x = vacuumWavelength * 1e6;
  const double x2 = x * x;
  // A wavelength whose square leaves the range of a double would read inf/inf and give no number
  // at all; the formula's long-wave limit is what it means there.
  if (std::isinf(x2)) return 1 + 1e-8 * (6432.8 + 2949810.0 / 146 + 25540.0 / 41);
  return 1 + 1e-8 * (6432.8 + 2949810 * x2 / (146 * x2 - 1) + 25540 * x2 / (41 * x2 - 1));
}

}  // namespace korvalin::physics
