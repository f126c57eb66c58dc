// The Bessel function J0 for the diffraction integrals, fast enough for thousands of calls per plot.
#pragma once

namespace korvalin::physics {

// J0(x) within 5e-8 (the polynomial and asymptotic forms of Abramowitz and Stegun, 9.4.1 and
// 9.4.3); about twenty times faster than std::cyl_bessel_j, which a focal-plane plot would call
// some ten thousand times.
[[nodiscard]] double BesselJ0(double x);

}  // namespace korvalin::physics
