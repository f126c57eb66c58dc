// The dispersion formulas of the materials library, each written once and chosen by its kind.
#pragma once

#include <array>
#include <vector>

namespace korvalin::physics {

// The forms in which the literature prints a dispersion formula, λ in µm (the refractiveindex.info
// database's formulas 1, 2 and 4):
//   SellmeierSquared: n² = 1 + c0 + Σ c(2i−1) λ² / (λ² − c(2i)²)   (poles given as wavelengths)
//   Sellmeier:        n² = 1 + c0 + Σ c(2i−1) λ² / (λ² − c(2i))     (poles given as λ², in µm²)
//   Polynomial:       n² = c0 + c1 λ^c2 / (λ² − c3^c4) + c5 λ^c6 / (λ² − c7^c8)
//                          + c9 λ^c10 + c11 λ^c12 + c13 λ^c14 + c15 λ^c16
// Unused coefficients are 0, which leaves their terms out.
enum class FormulaKind { SellmeierSquared, Sellmeier, Polynomial };

inline constexpr std::size_t kFormulaCoefficients = 17;

struct DispersionFormula {
  FormulaKind kind = FormulaKind::Sellmeier;
  std::array<double, kFormulaCoefficients> c{};
};

// The index at the vacuum wavelength in metres; not a number where n² < 0.
[[nodiscard]] double FormulaIndex(const DispersionFormula& formula, double vacuumWavelength);

// The wavelengths in µm at which a term of the formula has its pole, in no particular order.
[[nodiscard]] std::vector<double> FormulaPoles(const DispersionFormula& formula);

}  // namespace korvalin::physics
