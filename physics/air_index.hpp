// The refractive index of standard air against the vacuum wavelength.
#pragma once

namespace korvalin::physics {

// Index of standard air (Edlén 1953) at the vacuum wavelength in metres.
// Between its two poles (near 83 nm and 156 nm) the formula gives infinities or an index below 1.
[[nodiscard]] double AirIndex(double vacuumWavelength);
// d²n/dλ² of AirIndex, per m², from the formula's derivatives.
[[nodiscard]] double AirIndexCurvature(double vacuumWavelength);

// An index a medium can have: a number, at least 1.
[[nodiscard]] constexpr bool IsPhysicalIndex(double n) { return n >= 1 && n <= 1.7976931348623157e308; }

}  // namespace korvalin::physics
