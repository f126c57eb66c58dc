#include "physics/air_index.hpp"

#include <cmath>

namespace korvalin::physics {

double AirIndex(double vacuumWavelength) {
  const double x = vacuumWavelength * 1e6;
  const double x2 = x * x;
  // A wavelength whose square leaves the range of a double would read inf/inf and give no number
  // at all; the formula's long-wave limit is what it means there.
  if (std::isinf(x2)) return 1 + 1e-8 * (6432.8 + 2949810.0 / 146 + 25540.0 / 41);
  double square = x2;
  // Both dispersion terms have a pole in the far ultraviolet (82.76 nm and 156.17 nm), where a
  // typed wavelength can make a denominator exactly 0 and the index infinite; there the formula's
  // value at the next wavelength a double holds is taken, a large number but a number.
  while (146 * square - 1 == 0 || 41 * square - 1 == 0) square = std::nextafter(square, 1.0);
  return 1 + 1e-8 * (6432.8 + 2949810 * square / (146 * square - 1) + 25540 * square / (41 * square - 1));
}

}  // namespace korvalin::physics
