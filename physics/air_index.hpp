// The refractive index of standard air against the vacuum wavelength.
#pragma once

namespace korvalin::physics {

// Index of standard air (Edlén 1953) at the vacuum wavelength in metres.
[[nodiscard]] double AirIndex(double vacuumWavelength);

}  // namespace korvalin::physics
