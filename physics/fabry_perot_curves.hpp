// The plot of the Fabry-Perot window: the transmission of the plano and the confocal
// interferometer against the frequency offset from a peak, over three plano free spectral ranges.
#pragma once

#include <optional>

#include "physics/fabry_perot_model.hpp"
#include "physics/plot.hpp"

namespace korvalin::physics {

// The finesse of mirrors of reflectivity R in an interferometer of factor k (π plano, π/2
// confocal): k·√R/(1 − R); 0 for R = 0.
[[nodiscard]] double MirrorFinesse(double k, double reflectivity);

// The Airy function: the transmission at a frequency offset from one of the peaks of an
// interferometer, peak / (1 + (2F/π)²·sin²(π·offset/fsr)).
[[nodiscard]] double AiryTransmission(double peak, double finesse, double offset, double fsr);

// The full width at half maximum of an Airy peak, 2·fsr/π·asin(π/(2F)); nothing for a finesse
// so low that the transmission never falls to half its peak (π/(2F) > 1).
[[nodiscard]] std::optional<double> AiryLinewidth(double finesse, double fsr);

// Transmission from 0 to 1 against the frequency offset from −1.5 to +1.5 plano FSRs, drawn in
// frequencyUnit (the unit of the window's plano FSR field): the curves "plano FPI" and
// "confocal FPI", Airy functions of the throughput group's mirror reflectivity (the finesse
// group is a separate calculation) peaking at the window's two throughput fields; horizontal
// marks at both peaks and vertical ones at ±half the plano linewidth around the centre peak.
// Sampled densely near every peak, so a fringe of any finesse reaches its peak and shows its
// width. A spacing without a finite FSR gives axes without curves.
[[nodiscard]] Plot AiryFringes(const FabryPerotModel& model, const AxisUnit& frequencyUnit);

}  // namespace korvalin::physics
