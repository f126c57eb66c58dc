// The plots of the dispersion budget: the input and output pulse against time, and the total
// group delay and GDD of the elements against the wavelength across the pulse's spectrum.
#pragma once

#include "physics/dispersion_budget_model.hpp"
#include "physics/plot.hpp"

namespace korvalin::physics {

// Both intensities relative to the input's peak, on the part of the grid where either exceeds a
// thousandth of its peak, in fs to s as the span reads best; both FWHMs are marked. An empty plot
// where the pulse could not be computed.
[[nodiscard]] Plot BudgetPulses(const BudgetOutcome& outcome);

// The group delay (relative to the centre's, in fs) of the elements switched on, against the
// vacuum wavelength in nm, over the spectrum's FWHM twice on either side; the centre marked.
[[nodiscard]] Plot BudgetGroupDelay(const DispersionBudget& budget);
// Their GDD in fs² over the same wavelengths.
[[nodiscard]] Plot BudgetGdd(const DispersionBudget& budget);

}  // namespace korvalin::physics
