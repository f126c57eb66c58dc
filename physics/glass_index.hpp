// The refractive indices of the optical glasses the refraction and short-pulse windows offer.
#pragma once

#include <array>

namespace korvalin::physics {

// n(λ) of a medium, λ the vacuum wavelength in metres.
using IndexFunction = double (*)(double vacuumWavelength);

// Sellmeier form n = sqrt(1 + Σ B_i x / (x - C_i)), x = (λ / 1 µm)².
struct SellmeierCoefficients {
  std::array<double, 3> B;
  std::array<double, 3> C;
};

// Not a number where the sum under the root is negative (just below a pole of the formula).
[[nodiscard]] double SellmeierIndex(const SellmeierCoefficients& glass, double vacuumWavelength);
// d²n/dλ² of SellmeierIndex, per m², from the formula's derivatives; not a number where the
// index is none.
[[nodiscard]] double SellmeierCurvature(const SellmeierCoefficients& glass, double vacuumWavelength);
// The longest wavelength at which the formula has a pole in the ultraviolet (C1 and C2 are
// there, C3 in the infrared): below it the formula says nothing about the glass.
[[nodiscard]] double UltravioletPole(const SellmeierCoefficients& glass);

// BK7, fused silica, F2, SF10, SF11.
inline constexpr std::array<SellmeierCoefficients, 5> kSellmeierGlasses = {{
    {{1.03961212, 0.231792344, 1.01046945}, {0.00600069867, 0.0200179144, 103.560653}},
    {{0.6961663, 0.4079426, 0.8974794}, {0.00467914826, 0.0135120631, 97.9340025}},
    {{1.34533359, 0.209073176, 0.937357162}, {0.00997743871, 0.0470450767, 111.886764}},
    {{1.61625977, 0.259229334, 1.07762317}, {0.0127534559, 0.0581983954, 116.60768}},
    {{1.73848403, 0.311168974, 1.17490871}, {0.0136068604, 0.0615960463, 121.922711}},
}};

[[nodiscard]] double IndexBK7(double vacuumWavelength);
[[nodiscard]] double IndexFusedSilica(double vacuumWavelength);
[[nodiscard]] double IndexF2(double vacuumWavelength);
[[nodiscard]] double IndexSF10(double vacuumWavelength);
[[nodiscard]] double IndexSF11(double vacuumWavelength);

// The five glasses in the order the glass lists offer them: BK7, fused silica, F2, SF10, SF11.
inline constexpr std::array<IndexFunction, 5> kGlassIndices = {IndexBK7, IndexFusedSilica, IndexF2, IndexSF10,
                                                               IndexSF11};

// An index a glass field can hold: a number of at least 1. The dispersion formulas give others
// only outside the glass's transparent range, near and below their ultraviolet poles.
[[nodiscard]] bool IsGlassIndex(double n);

}  // namespace korvalin::physics
