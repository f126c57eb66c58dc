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
