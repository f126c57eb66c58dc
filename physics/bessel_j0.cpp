// J0 from its polynomial and asymptotic approximations.
#include "physics/bessel_j0.hpp"

#include <array>
#include <cmath>

namespace korvalin::physics {
namespace {

// Coefficients in powers of (x/3)² for |x| ≤ 3, and of 3/x for the modulus and phase beyond.
constexpr std::array<double, 7> kSeries = {1, -2.2499997, 1.2656208, -0.3163866, 0.0444479, -0.0039444, 0.0002100};
constexpr std::array<double, 7> kModulus = {0.79788456, -0.00000077, -0.00552740, -0.00009512,
                                            0.00137237, -0.00072805, 0.00014476};
constexpr std::array<double, 7> kPhase = {-0.78539816, -0.04166397, -0.00003954, 0.00262573,
                                          -0.00054125, -0.00029333, 0.00013558};

double Horner(const std::array<double, 7>& c, double y) {
  double sum = 0;
  for (auto at = c.rbegin(); at != c.rend(); ++at) sum = sum * y + *at;
  return sum;
}

}  // namespace

double BesselJ0(double x) {
  x = std::fabs(x);
  if (x <= 3) {
    const double third = x / 3;
    return Horner(kSeries, third * third);
  }
  const double y = 3 / x;
  return Horner(kModulus, y) * std::cos(x + Horner(kPhase, y)) / std::sqrt(x);
}

}  // namespace korvalin::physics
