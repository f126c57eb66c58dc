// Converting between a power, its level on each scale and their ratios.
#include "physics/decibel_model.hpp"

#include <cmath>
#include <numbers>

#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

constexpr double kLog10OfE = 0.4342944819032518;

// The power u²/R of a voltage across the termination where the square and the power stay within
// the normal doubles, otherwise from the power's natural logarithm: the square of a large voltage
// can overflow, and that of a small one fall among the subnormal doubles, where it has lost
// digits, although the power itself is an ordinary number.
double PowerOfVoltage(double u, double termination, double logPower) {
  const double square = u * u;
  const double direct = square / termination;
  return IsPositiveNormal(square) && IsPositiveNormal(direct) ? direct : std::exp(logPower);
}

// scale · log10(numerator / denominator); from the two logarithms where the quotient leaves the
// normal doubles, so a quotient that underflows to 0 never becomes log(0). Where the quotient is
// normal it is used itself: near a ratio of 1 the difference of two logarithms would cancel.
double Level(double scale, double numerator, double denominator) {
  const double ratio = numerator / denominator;
  if (IsPositiveNormal(ratio)) return scale * DecimalLog(ratio);
  return scale * (std::log(numerator) - std::log(denominator)) * kLog10OfE;
}

bool IsLevel(int index) { return index == kPowerLevel || index == kVoltageLevel; }

}  // namespace

double TenToThe(double y) { return std::exp(y * std::numbers::ln10); }

double DecimalLog(double x) { return std::log(x) * kLog10OfE; }

double RoundVoltageLevel(double level) {
  // nearbyint rounds halves to even in the default rounding mode; adding 0 turns the -0 of a
  // level just below 0 into 0, which shows without a sign.
  return std::nearbyint(level / 1e-5) * 1e-5 + 0.0;
}

std::optional<DecibelModel> DecibelModel::WithField(int index, double x) const {
  // Every field but the two levels admits only positive values.
  if (!IsLevel(index) && !(x > 0)) return std::nullopt;
  constexpr double ln10 = std::numbers::ln10;
  const double lnR = std::log(Termination);
  DecibelModel updated = *this;
  switch (index) {
    case kInputPower:
      updated.Power = x;
      break;
    case kReferencePower:
      updated.ReferencePower = x;
      break;
    case kPowerRatio:
      updated.Power = x * ReferencePower;
      break;
    case kPowerLevel:
      // No way round 10^y here: where it overflows, so does the ratio it is.
      updated.Power = TenToThe(x / 10) * ReferencePower;
      break;
    case kRmsVoltage:
      updated.Power = PowerOfVoltage(x, Termination, 2 * std::log(x) - lnR);
      break;
    case kReferenceVoltage:
      updated.ReferenceVoltage = x;
      break;
    case kVoltageRatio: {
      const double u = x * ReferenceVoltage;
      updated.Power = PowerOfVoltage(u, Termination, 2 * (std::log(x) + std::log(ReferenceVoltage)) - lnR);
      break;
    }
    case kVoltageLevel: {
      const double u = TenToThe(x / 20) * ReferenceVoltage;
      updated.Power = PowerOfVoltage(u, Termination, 2 * (x / 20 * ln10 + std::log(ReferenceVoltage)) - lnR);
      break;
    }
    case kTermination:
      updated.Termination = x;
      break;
    default:
      return *this;
  }
  if (!updated.Representable()) return std::nullopt;
  return updated;
}

std::optional<double> DecibelModel::FieldValue(int index) const {
  switch (index) {
    case kInputPower:
      return Power;
    case kReferencePower:
      return ReferencePower;
    case kPowerRatio:
      return Power / ReferencePower;
    case kPowerLevel:
      return Level(10, Power, ReferencePower);
    case kRmsVoltage:
      return RmsVoltage();
    case kReferenceVoltage:
      return ReferenceVoltage;
    case kVoltageRatio:
      return RmsVoltage() / ReferenceVoltage;
    case kVoltageLevel: {
      const double ratio = RmsVoltage() / ReferenceVoltage;
      const double level =
          IsPositiveNormal(ratio)
              ? 20 * DecimalLog(ratio)
              : 20 * kLog10OfE * ((std::log(Power) + std::log(Termination)) / 2 - std::log(ReferenceVoltage));
      return RoundVoltageLevel(level);
    }
    case kTermination:
      return Termination;
    default:
      return std::nullopt;
  }
}

double DecibelModel::RmsVoltage() const {
  const double product = Power * Termination;
  return IsPositiveNormal(product) ? std::sqrt(product) : std::sqrt(Power) * std::sqrt(Termination);
}

bool DecibelModel::Representable() const {
  for (const double variable : {Power, ReferencePower, ReferenceVoltage, Termination}) {
    if (!IsPositiveNormal(variable)) return false;
  }
  for (int index = 0; index < kDecibelFieldCount; ++index) {
    const double value = *FieldValue(index);
    if (!std::isfinite(value) || (!IsLevel(index) && !(value > 0))) return false;
  }
  return true;
}

}  // namespace korvalin::physics
