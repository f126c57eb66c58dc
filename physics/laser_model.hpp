// The physics of one laser: its wavelength, pulses and power, the focus of its beam behind a lens,
// the intensity, fluence and photon flux there, and the margin to an optic's damage threshold.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "physics/pulse_shape.hpp"

namespace korvalin::physics {

// The nineteen fields, by index.
enum LaserField : int {
  kLaserWavelength = 0,
  kLaserPulseDuration,
  kLaserRepetitionRate,
  kLaserAveragePower,
  kLaserPulseEnergy,
  kLaserPeakPower,
  kLaserBeamRadius,
  kLaserBeamQuality,
  kLaserFocalLength,
  kLaserWaistRadius,
  kLaserRayleighRange,
  kLaserPeakIntensity,
  kLaserPeakFluence,
  kLaserAverageIntensity,
  kLaserPhotonsPerPulse,
  kLaserPhotonsPerSecond,
  kLaserDamageThreshold,
  kLaserThresholdDuration,
  kLaserDamageMargin,
  kLaserFieldCount,
};

// The laser's output: pulses of one of the pulse-train window's shapes, or a continuous wave.
enum class LaserShape { Gaussian, Sech2, Rectangular, ContinuousWave };

// A shape by the name its list shows, with the pulse energy over peak power times FWHM duration
// (the factors of the pulse-train window; 1 for a continuous wave, which has no pulses).
struct LaserShapeRow {
  std::string_view name;
  LaserShape shape;
  double factor;
};

inline constexpr std::array<LaserShapeRow, 4> kLaserShapes = {{
    {"gaussian", LaserShape::Gaussian, EnergyFactor(PulseShape::Gaussian)},
    {"sech^2", LaserShape::Sech2, EnergyFactor(PulseShape::Sech2)},
    {"rectangular", LaserShape::Rectangular, EnergyFactor(PulseShape::Rectangular)},
    {"continuous wave", LaserShape::ContinuousWave, 1.0},
}};

// The laser's pulsed shapes as the pulse shapes of the windows that follow it; a continuous wave
// has no pulses and so none.
inline constexpr std::array<std::pair<LaserShape, PulseShape>, 3> kLaserPulseShapes = {{
    {LaserShape::Gaussian, PulseShape::Gaussian},
    {LaserShape::Sech2, PulseShape::Sech2},
    {LaserShape::Rectangular, PulseShape::Rectangular},
}};

[[nodiscard]] constexpr std::optional<PulseShape> PulseShapeOf(LaserShape shape) {
  for (const auto& [laser, pulse] : kLaserPulseShapes) {
    if (laser == shape) return pulse;
  }
  return std::nullopt;
}

[[nodiscard]] constexpr std::optional<LaserShape> LaserShapeOf(PulseShape shape) {
  for (const auto& [laser, pulse] : kLaserPulseShapes) {
    if (pulse == shape) return laser;
  }
  return std::nullopt;
}

// The pulse durations between which a damage threshold scales as √τ, in seconds: above about
// 10 ps the damage is thermal and the threshold fluence grows with the square root of the pulse
// duration (Stuart, Feit, Herman, Rubenchik, Shore and Perry 1996); the law is used up to 100 ns.
inline constexpr double kShortestScaledDuration = 10e-12;
inline constexpr double kLongestScaledDuration = 100e-9;

// The model variables in SI units (fluences in J/m²). The average power, the repetition rate and
// the pulse duration are the laser; the pulse energy and peak power follow from them.
struct LaserModel {
  double Wavelength = 800e-9;
  double PulseDuration = 12e-15;
  double RepetitionRate = 80e6;
  double AveragePower = 2;
  double BeamRadius = 1e-3;
  double BeamQuality = 1;
  double FocalLength = 50e-3;
  double DamageThreshold = 10e4;
  double ThresholdDuration = 10e-9;
  LaserShape Shape = LaserShape::Sech2;

  [[nodiscard]] bool Pulsed() const { return Shape != LaserShape::ContinuousWave; }
  [[nodiscard]] double ShapeFactor() const;
  // The waist radius behind the lens, w0 = M²·λ·f/(π·w), where the waist is small beside the beam
  // at the lens (Siegman 1986).
  [[nodiscard]] double WaistRadius() const;
  // Whether this pulse and the threshold's both lie where the √τ law holds.
  [[nodiscard]] bool ThresholdScales() const;
  // The model after the user set field `index` to x (SI units); nothing when a variable would not
  // be a positive normal number, a field not a finite positive one, or the field means nothing
  // for this laser (a pulse duration of a continuous wave, the margin, which is only derived).
  [[nodiscard]] std::optional<LaserModel> WithField(int index, double x) const;
  // Field `index` derived from the model, in SI units; nothing for an unknown index, for a pulse
  // quantity of a continuous wave, and for the margin where the √τ law does not hold.
  [[nodiscard]] std::optional<double> FieldValue(int index) const;
  [[nodiscard]] bool Representable() const;
};

}  // namespace korvalin::physics
