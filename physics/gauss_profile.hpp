// The gaussian profile, in the terms of its full width at half maximum.
#pragma once

namespace korvalin::physics {

// The intensity of a gaussian profile of FWHM a at distance b from its centre, relative to the
// peak: exp(-4 ln 2 (b/a)^2). A square beyond the doubles is an infinitely far flank: 0.
[[nodiscard]] double GaussRatio(double a, double b);

}  // namespace korvalin::physics
