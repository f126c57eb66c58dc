// The plots of the gaussian beam window: the beam's envelope about its waist, and after the lens
// about the new waist.
#pragma once

#include "physics/gaussian_beam_model.hpp"
#include "physics/plot.hpp"

namespace korvalin::physics {

// The envelope ±w(z) against the distance z from the waist, over −3 zR … +3 zR (further where the
// window's z lies beyond), lengths in a unit that reads as a few digits; the waist, ±zR and the
// distance z marked.
[[nodiscard]] Plot BeamAroundWaist(const GaussianBeamModel& model);

// The envelope ±w′(x) behind the lens, x from the lens (0) to 3 zR′ beyond the new waist (or
// beyond the lens, for a virtual waist before it); the new waist and ±zR′ about it marked where
// they lie behind the lens. At x = 0 the envelope meets the incoming beam's radius at the lens.
[[nodiscard]] Plot AfterTheLens(const GaussianBeamModel& model);

}  // namespace korvalin::physics
