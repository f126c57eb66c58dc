// The plots of the phase-matching window: the matched angle (or the poling period) against the
// first wavelength across the crystal's range, and sinc²(ΔkL/2) against the angle at the match.
#pragma once

#include "physics/phase_matching_model.hpp"
#include "physics/plot.hpp"

namespace korvalin::physics {

// The first matched angle (degrees) against the first wavelength (nm), the second wavelength as
// entered, over the wavelengths that keep every wave in the crystal's range; for type 0 the
// poling period (µm). Wavelengths without a match have no point (no curve at all with fewer
// than two). A mark at the window's wavelength.
[[nodiscard]] Plot MatchAgainstWavelength(const PhaseMatchingModel& model);

// sinc²(ΔkL/2) against the tuned angle (degrees) over three acceptance widths either side of the
// window's match, or over the quarter where there is none; a mark at the match.
[[nodiscard]] Plot SincAgainstAngle(const PhaseMatchingModel& model);

}  // namespace korvalin::physics
