// The index of standard air from its dispersion formula, and which indices are physical.
#include "physics/air_index.hpp"

#include <cmath>

namespace korvalin::physics {
namespace {

// n − 1 = 1e-8 · (6432.8 + Σ gain / (pole − 1/x²)), x the wavelength in µm.
struct AirTerm {
  double gain;
  double pole;
};
constexpr double kAirConstant = 6432.8;
constexpr AirTerm kAirTerms[] = {{2949810, 146}, {25540, 41}};

}  // namespace

double AirIndex(double vacuumWavelength) {
  const double x = vacuumWavelength * 1e6;
  // x^2/(146 x^2 - 1) written as 1/(146 - 1/x^2): the same number, but no product overflows at
  // long wavelengths, where the terms reach their limits 1/146 and 1/41.
  const double inverseSquare = 1 / (x * x);
  double sum = kAirConstant;
  for (const AirTerm& term : kAirTerms) sum += term.gain / (term.pole - inverseSquare);
  return 1 + 1e-8 * sum;
}

double AirIndexCurvature(double vacuumWavelength) {
  const double x = vacuumWavelength * 1e6;
  const double inverseSquare = 1 / (x * x);
  // d²/dx² of gain/(pole − v), v = 1/x²: 8·gain/(pole − v)³/x⁶ + 6·gain/(pole − v)²/x⁴.
  double sum = 0;
  for (const AirTerm& term : kAirTerms) {
    const double inverse = 1 / (term.pole - inverseSquare);
    const double fraction = term.gain * inverse * inverse * inverseSquare * inverseSquare;
    sum += fraction * (8 * inverse * inverseSquare + 6);
  }
  return 1e-8 * sum * 1e12;  // per µm² to per m²
}

}  // namespace korvalin::physics
