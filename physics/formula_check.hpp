// Whether a dispersion formula gives an index across a whole range: its poles, then the extremes of
// n² where its slope changes sign, so that no dip between two wavelengths goes unseen.
#pragma once

#include <optional>
#include <string>

#include "physics/dispersion_formula.hpp"

namespace korvalin::physics {

// What keeps a formula from giving a glass's index at a wavelength.
enum class IndexFault {
  Pole,      // a term of the formula is infinite there
  NotReal,   // n² < 0, or no number at all
  BelowOne,  // 0 ≤ n² < 1
  Infinite,  // n² overflows
};

struct FormulaFault {
  IndexFault fault = IndexFault::NotReal;
  double at = 0;  // the wavelength in µm
};

// The fault of one index, as the formulas give it; nothing for a finite index of at least 1.
[[nodiscard]] std::optional<IndexFault> IndexValueFault(double n);

// A fault of the formula between the vacuum wavelengths shortest and longest (µm, both included),
// or nothing when its index is a finite number of at least 1 all the way. A pole comes first; a
// dip is given at its deepest point found, an end of the range before the inside. Only the two
// Sellmeier forms allow the check: for a polynomial formula nothing is found.
[[nodiscard]] std::optional<FormulaFault> FindFormulaFault(const DispersionFormula& formula, double shortest,
                                                           double longest);

// "no real index at 5 µm", "the index is below 1 at 0.3 µm", "a pole at 2.5 µm": the fault in words.
[[nodiscard]] std::string FormulaFaultText(const FormulaFault& fault);

}  // namespace korvalin::physics
