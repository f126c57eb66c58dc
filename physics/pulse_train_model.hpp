// The physics of a train of laser pulses: one pulse's shape, duration, peak power and energy
// against the train's repetition rate, period, duty cycle and average power, and whether
// neighbouring pulses overlap.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "physics/pulse_shape.hpp"

namespace korvalin::physics {

// The seven fields, by index.
enum PulseTrainField : int {
  kTrainPulseDuration = 0,
  kPeakPower,
  kRepetitionRate,
  kPulseEnergy,
  kPeriod,
  kDutyCycle,
  kAveragePower,
  kPulseTrainFieldCount,
};

// A pulse shape by the name its list shows, with its shape factor: the pulse energy divided by
// peak power times FWHM duration.
struct PulseShapeRow {
  std::string_view name;
  PulseShape shape;
  double factor;
};

inline constexpr std::array<PulseShapeRow, 3> kTrainPulseShapes = {{
    {"gaussian", PulseShape::Gaussian, EnergyFactor(PulseShape::Gaussian)},
    {"sech^2", PulseShape::Sech2, EnergyFactor(PulseShape::Sech2)},
    {"rectangular", PulseShape::Rectangular, EnergyFactor(PulseShape::Rectangular)},
}};

// The model variables in SI units.
struct PulseTrainModel {
  double PeakPower = 1.0;
  double PulseDuration = 1e-13;
  double RepetitionRate = 8e7;
  PulseShape Shape = PulseShape::Gaussian;

  [[nodiscard]] double ShapeFactor() const;
  // The model after the user set field `index` to x (SI units, the duty cycle as a fraction).
  // Nothing when a model variable would not be a positive normal number or a field would not be
  // a finite one (an energy over a femtosecond that no double holds as a peak power).
  [[nodiscard]] std::optional<PulseTrainModel> WithField(int index, double x) const;
  // Field `index` derived from the model, in SI units; nothing for an unknown index.
  [[nodiscard]] std::optional<double> FieldValue(int index) const;
  [[nodiscard]] bool Representable() const;
};

// The relative intensity of one pulse half a period from its peak, where the next pulse's flank
// meets it.
[[nodiscard]] double CrossingLevel(const PulseTrainModel& model);
// The status text for pulses crossing at this relative level: a warning above 1 %, else empty.
[[nodiscard]] std::string OverlapWarning(double level);
// The status text for the model's pulses.
[[nodiscard]] std::string CheckPulseOverlap(const PulseTrainModel& model);

}  // namespace korvalin::physics
