// The plots of the refraction window: the Fresnel reflectivities and transmissions against the
// angle of a ray arriving from vacuum, and the reflectivities of a ray arriving from inside the
// glass with its region of total reflection.
#pragma once

#include "physics/plot.hpp"
#include "physics/refraction_model.hpp"

namespace korvalin::physics {

// R_p, R_s, T_p and T_s against the angle in vacuum from 0° to 90°; marks at the window's
// vacuum angle and at the Brewster angle. At the window's angle the curves take the values of
// the window's four fields.
[[nodiscard]] Plot FresnelFromVacuum(const RefractionModel& model);

// R_p and R_s against the angle in the glass from 0° to 90°, the band of total reflection from
// the critical angle on (with n = 1 there is none); marks at the window's glass angle, the
// internal Brewster angle and the critical angle.
[[nodiscard]] Plot FresnelFromGlass(const RefractionModel& model);

}  // namespace korvalin::physics
