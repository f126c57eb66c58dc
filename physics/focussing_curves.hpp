// The plots of the focussing window: the beam as it arrives at the lens, and the spot in the focal
// plane from the diffraction integral of the truncated gaussian, beside the window's estimate.
#pragma once

#include "physics/focussing_model.hpp"
#include "physics/plot.hpp"

namespace korvalin::physics {

// The beam's intensity at the lens relative to its centre, exp(−2r²/w²) with w the beam's 1/e²
// radius, against the radius in mm out to a little beyond the pupil rim or 1.5 w, whichever is
// further; the rim, the beam's 1/e² radius and the rim intensity marked, beyond the rim shaded.
[[nodiscard]] Plot LensIntensity(const FocussingModel& model);

// The field in the focal plane at `radius` (m) relative to the field at the centre, signed (it
// changes sign at the dark rings): the paraxial diffraction integral of the gaussian cut off at
// the pupil, ∫₀^a exp(−r²/w²) J0(k r ρ / f) r dr with k = 2π n / λ, so that its first zero for a
// uniformly lit pupil lies at 0.61 λ/NA.
[[nodiscard]] double FocalPlaneAmplitude(const FocussingModel& model, double radius);

// The intensity in the focal plane relative to the centre (the square of FocalPlaneAmplitude)
// against the radius in µm, out to twice the window's spot 1/e² diameter. The window's estimate
// is marked: its FWHM at half the FWHM, its 1/e² diameter at half that (the labels give the
// diameters), and the levels 0.5 and 1/e². The estimate is taken from a copy of the model, so its
// k-factors need not be current.
[[nodiscard]] Plot FocalIntensity(const FocussingModel& model);

}  // namespace korvalin::physics
