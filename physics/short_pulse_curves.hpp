// The plots of the short-pulse window: the pulse before and after the glass, and the glass's group
// velocity dispersion against the wavelength.
#pragma once

#include "physics/plot.hpp"
#include "physics/short_pulse_model.hpp"

namespace korvalin::physics {

// The intensity of the Fourier-limited pulse (its FWHM the pulse-duration field, peak 1) and of
// the pulse after the glass (the same shape with the chirped-duration field as FWHM, peak τ/τ',
// so both carry the same energy) against time on ±2 FWHM of the longer, in the unit of the
// longer's scale (fs to s). Both FWHMs are marked at ±FWHM/2, and the curves pass exactly
// through half their peaks there. The sech² pulse after the glass is drawn sech² as well, as
// the window's estimate of its width assumes.
[[nodiscard]] Plot PulseIntensities(const ShortPulseModel& model);

// The group velocity dispersion of the selected glass or air (s²/m) at a vacuum wavelength from
// the second derivative of its index formula; not a number where the formula gives no index.
[[nodiscard]] double GlassGroupVelocityDispersion(int glass, double wavelength);

// The selected glass's group velocity dispersion in fs²/mm against the vacuum wavelength in nm,
// from 300 to 2500 nm (from the glass's ultraviolet pole plus the fit's margin where that lies
// higher; widened to the current wavelength where that lies outside). The curve passes through
// the window's GVD field at the current wavelength, which is marked. Nothing but the glass
// shapes the curve; the wavelength adds its own point and the mark, and widens the range only
// outside 300..2500 nm. A material's curve spans its own range less the fit's margin at both
// ends, from the window's fit at every point.
[[nodiscard]] Plot DispersionCurve(const ShortPulseModel& model);

}  // namespace korvalin::physics
