// Physical constants shared by the optics models.
#pragma once

namespace korvalin::physics {

// The vacuum speed of light, m/s.
inline constexpr double kVacuumLightSpeed = 299792458.0;

// Planck's constant in electronvolt seconds.
inline constexpr double kPlanckEvSeconds = 4.1356676623402e-15;

// Planck's constant in joule seconds, exact since the SI of 2019 (CODATA 2018, Tiesinga et al. 2021).
inline constexpr double kPlanckJouleSeconds = 6.62607015e-34;

}  // namespace korvalin::physics
