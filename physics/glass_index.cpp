// The glasses' dispersion formulas and their derivatives.
#include "physics/glass_index.hpp"

#include <algorithm>
#include <cmath>

namespace korvalin::physics {

double SellmeierIndex(const SellmeierCoefficients& glass, double vacuumWavelength) {
  const double micrometres = vacuumWavelength * 1e6;
  const double x = micrometres * micrometres;
  double sum = 1;
  for (std::size_t i = 0; i < glass.B.size(); ++i) sum += glass.B[i] * x / (x - glass.C[i]);
  return std::sqrt(sum);
}

double SellmeierCurvature(const SellmeierCoefficients& glass, double vacuumWavelength) {
  const double micrometres = vacuumWavelength * 1e6;
  const double x = micrometres * micrometres;
  // n² = S(λ): n' = S'/(2n), n'' = (S'' − 2n'²)/(2n), with the terms B λ²/(λ² − C) giving
  // S' = −2BCλ/(λ² − C)² and S'' = 2BC(3λ² + C)/(λ² − C)³.
  double sum = 1;
  double first = 0;
  double second = 0;
  for (std::size_t i = 0; i < glass.B.size(); ++i) {
    const double bc = glass.B[i] * glass.C[i];
    const double inverse = 1 / (x - glass.C[i]);
    sum += glass.B[i] * x * inverse;
    first += -2 * bc * micrometres * inverse * inverse;
    second += 2 * bc * (3 * x + glass.C[i]) * inverse * inverse * inverse;
  }
  const double n = std::sqrt(sum);
  const double slope = first / (2 * n);
  return (second - 2 * slope * slope) / (2 * n) * 1e12;  // per µm² to per m²
}

double UltravioletPole(const SellmeierCoefficients& glass) {
  return std::sqrt(std::max(glass.C[0], glass.C[1])) * 1e-6;
}

double IndexBK7(double vacuumWavelength) { return SellmeierIndex(kSellmeierGlasses[0], vacuumWavelength); }
double IndexFusedSilica(double vacuumWavelength) { return SellmeierIndex(kSellmeierGlasses[1], vacuumWavelength); }
double IndexF2(double vacuumWavelength) { return SellmeierIndex(kSellmeierGlasses[2], vacuumWavelength); }
double IndexSF10(double vacuumWavelength) { return SellmeierIndex(kSellmeierGlasses[3], vacuumWavelength); }
double IndexSF11(double vacuumWavelength) { return SellmeierIndex(kSellmeierGlasses[4], vacuumWavelength); }

bool IsGlassIndex(double n) { return std::isfinite(n) && n >= 1; }

}  // namespace korvalin::physics
