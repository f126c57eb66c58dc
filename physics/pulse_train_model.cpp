// The relations between a pulse train's duration, peak power, energy, rate and average power.
#include "physics/pulse_train_model.hpp"

#include <charconv>
#include <cmath>

#include "physics/gauss_profile.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {

double PulseTrainModel::ShapeFactor() const {
  for (const PulseShapeRow& row : kTrainPulseShapes) {
    if (row.shape == Shape) return row.factor;
  }
  return 1.0;
}

std::optional<PulseTrainModel> PulseTrainModel::WithField(int index, double x) const {
  if (!(x > 0)) return std::nullopt;
  PulseTrainModel updated = *this;
  switch (index) {
    case kTrainPulseDuration:
      updated.PulseDuration = x;
      break;
    case kPeakPower:
      updated.PeakPower = x;
      break;
    case kRepetitionRate:
      updated.RepetitionRate = x;
      break;
    case kPulseEnergy:
      updated.PeakPower = x / ShapeFactor() / PulseDuration;
      break;
    case kPeriod:
      updated.RepetitionRate = 1 / x;
      break;
    case kDutyCycle:
      updated.PulseDuration = (1 / RepetitionRate) * x;
      break;
    case kAveragePower:
      updated.PeakPower = x / RepetitionRate / PulseDuration / ShapeFactor();
      break;
    default:
      return *this;
  }
  if (!updated.Representable()) return std::nullopt;
  return updated;
}

std::optional<double> PulseTrainModel::FieldValue(int index) const {
  switch (index) {
    case kTrainPulseDuration:
      return PulseDuration;
    case kPeakPower:
      return PeakPower;
    case kRepetitionRate:
      return RepetitionRate;
    case kPulseEnergy:
      return PulseDuration * PeakPower * ShapeFactor();
    case kPeriod:
      return 1 / RepetitionRate;
    case kDutyCycle:
      return PulseDuration * RepetitionRate;
    case kAveragePower:
      return PulseDuration * PeakPower * ShapeFactor() * RepetitionRate;
    default:
      return std::nullopt;
  }
}

bool PulseTrainModel::Representable() const {
  for (const double variable : {PeakPower, PulseDuration, RepetitionRate}) {
    if (!IsPositiveNormal(variable)) return false;
  }
  for (int index = 0; index < kPulseTrainFieldCount; ++index) {
    const double value = *FieldValue(index);
    if (!std::isfinite(value) || !(value > 0)) return false;
  }
  return true;
}

double CrossingLevel(const PulseTrainModel& model) {
  const double b = (1 / model.RepetitionRate) * 0.5;
  switch (model.Shape) {
    case PulseShape::Gaussian:
      return GaussRatio(model.PulseDuration, b);
    case PulseShape::Sech2: {
      const double s = Sech(kSech2Width * b / model.PulseDuration);
      return s * s;
    }
    case PulseShape::Rectangular:
      return model.PulseDuration * 0.5 >= b ? 1 : 0;
  }
  return 0;
}

std::string OverlapWarning(double level) {
  // Strictly above 1 %: pulses crossing at exactly 1 % are still separate enough.
  if (!(level > 0.01)) return {};
  // Fixed point with one decimal, with a point whatever the locale.
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, level * 100, std::chars_format::fixed, 1);
  return "Warning! Check for reasonable pulse separation. (Pulses crossing at " + std::string(digits, end) + "% level)";
}

std::string CheckPulseOverlap(const PulseTrainModel& model) { return OverlapWarning(CrossingLevel(model)); }

}  // namespace korvalin::physics
