// A transform-limited pulse of a given shape propagated exactly through a spectral phase: its
// spectrum times exp(iφ(ω)), transformed to time on a grid fitted to the phase.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "physics/pulse_shape.hpp"

namespace korvalin::physics {

struct EnteringPulse {
  double wavelength = 8e-7;                 // centre, in vacuum, m
  double duration = 10e-15;                 // FWHM of the transform-limited pulse, s
  PulseShape shape = PulseShape::Gaussian;  // gaussian or sech²
  double chirp = 0;                         // an initial GDD, s²
};

// The time-bandwidth product of the shape's transform-limited pulse (sech² or else gaussian).
[[nodiscard]] double TransformLimitedProduct(PulseShape shape);

// How many spectral FWHMs from the centre the propagation takes the spectrum: there its amplitude
// has fallen to 1e-5 of the peak, and what lies beyond changes the FWHM by far less than 0.1 %.
[[nodiscard]] double SpectralReach(PulseShape shape);

// The spectral amplitude at ω − ω0 relative to its peak, for a transform-limited pulse of FWHM τ.
[[nodiscard]] double SpectralAmplitude(PulseShape shape, double duration, double detuning);

struct PropagatedPulse {
  double inputDuration = 0;   // FWHM with the initial chirp, s
  double outputDuration = 0;  // s
  double peakRatio = 0;       // output peak power over the input's
  double timeBandwidth = 0;   // output FWHM times the spectral FWHM
  // The grid, centred on t = 0, and both intensities relative to the input's peak.
  std::vector<double> time;
  std::vector<double> inputIntensity;
  std::vector<double> outputIntensity;
};

// The largest grid the propagation takes: a pulse that needs more is too long to compute.
inline constexpr std::size_t kLargestGrid = std::size_t{1} << 22;

// The pulse after the phase `phase(ω)` in radians, with its constant and linear part at ω0
// (`centrePhase`, `centreDelay`) taken off so that the pulse stays at the grid's centre;
// `delaySpread` is a first estimate of how far the group delay strays across the spectrum, s;
// the grid then follows the group delay of the phase itself.
// Nothing where the phase has no value inside the spectrum or the grid would outgrow kLargestGrid.
[[nodiscard]] std::optional<PropagatedPulse> Propagate(const EnteringPulse& pulse,
                                                       const std::function<double(double)>& phase, double centrePhase,
                                                       double centreDelay, double delaySpread);

// The FWHM of samples spaced dt apart, between the outermost half-maximum crossings, each by
// linear interpolation; 0 without a peak.
[[nodiscard]] double SampledFwhm(const std::vector<double>& intensity, double dt);

}  // namespace korvalin::physics
