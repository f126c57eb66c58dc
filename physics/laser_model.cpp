// The relations between a laser's pulses, power, focus, intensities, photon flux and damage margin.
#include "physics/laser_model.hpp"

#include <cmath>
#include <numbers>

#include "physics/constants.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

// The energy of one photon of vacuum wavelength lambda, J.
double PhotonEnergy(double lambda) { return kPlanckJouleSeconds * kVacuumLightSpeed / lambda; }

// The area that turns a power at the peak of a gaussian focus into its intensity there: π·w0²/2.
double FocusArea(double waist) { return pi * waist * waist / 2; }

bool PulseField(int index) {
  switch (index) {
    case kLaserPulseDuration:
    case kLaserRepetitionRate:
    case kLaserPulseEnergy:
    case kLaserPeakFluence:
    case kLaserPhotonsPerPulse:
      return true;
    default:
      return false;
  }
}

// The ends count as inside, also where a typed 100 ns is a few ulps beyond them.
bool InScaledRange(double duration) {
  constexpr double kSlack = 1e-12;
  return duration >= kShortestScaledDuration * (1 - kSlack) && duration <= kLongestScaledDuration * (1 + kSlack);
}

}  // namespace

double LaserModel::ShapeFactor() const {
  for (const LaserShapeRow& row : kLaserShapes) {
    if (row.shape == Shape) return row.factor;
  }
  return 1.0;
}

double LaserModel::WaistRadius() const { return BeamQuality * Wavelength * FocalLength / (pi * BeamRadius); }

bool LaserModel::ThresholdScales() const {
  return Pulsed() && InScaledRange(PulseDuration) && InScaledRange(ThresholdDuration);
}

std::optional<LaserModel> LaserModel::WithField(int index, double x) const {
  if (!(x > 0) || (!Pulsed() && PulseField(index))) return std::nullopt;
  LaserModel updated = *this;
  // The average power that gives this pulse energy, or this peak power.
  const auto energy = [this](double e) { return e * RepetitionRate; };
  const auto peak = [this](double p) { return Pulsed() ? p * ShapeFactor() * PulseDuration * RepetitionRate : p; };
  const double area = FocusArea(WaistRadius());
  switch (index) {
    case kLaserWavelength:
      updated.Wavelength = x;
      break;
    case kLaserPulseDuration:
      updated.PulseDuration = x;
      break;
    case kLaserRepetitionRate:
      updated.RepetitionRate = x;
      break;
    case kLaserAveragePower:
      updated.AveragePower = x;
      break;
    case kLaserPulseEnergy:
      updated.AveragePower = energy(x);
      break;
    case kLaserPeakPower:
      updated.AveragePower = peak(x);
      break;
    case kLaserBeamRadius:
      updated.BeamRadius = x;
      break;
    case kLaserBeamQuality:
      if (!(x >= 1)) return std::nullopt;
      updated.BeamQuality = x;
      break;
    case kLaserFocalLength:
      updated.FocalLength = x;
      break;
    case kLaserWaistRadius:
      updated.BeamRadius = BeamQuality * Wavelength * FocalLength / (pi * x);
      break;
    case kLaserRayleighRange:
      // z_R = π·w0²/(M²·λ) with w0 from the beam at the lens.
      updated.BeamRadius = FocalLength * std::sqrt(BeamQuality * Wavelength / (pi * x));
      break;
    case kLaserPeakIntensity:
      updated.AveragePower = peak(x * area);
      break;
    case kLaserPeakFluence:
      updated.AveragePower = energy(x * area);
      break;
    case kLaserAverageIntensity:
      updated.AveragePower = x * area;
      break;
    case kLaserPhotonsPerPulse:
      updated.AveragePower = energy(x * PhotonEnergy(Wavelength));
      break;
    case kLaserPhotonsPerSecond:
      updated.AveragePower = x * PhotonEnergy(Wavelength);
      break;
    case kLaserDamageThreshold:
      updated.DamageThreshold = x;
      break;
    case kLaserThresholdDuration:
      updated.ThresholdDuration = x;
      break;
    default:
      return std::nullopt;
  }
  if (!updated.Representable()) return std::nullopt;
  return updated;
}

std::optional<double> LaserModel::FieldValue(int index) const {
  if (!Pulsed() && PulseField(index)) return std::nullopt;
  const double energy = AveragePower / RepetitionRate;
  const double peak = Pulsed() ? energy / (ShapeFactor() * PulseDuration) : AveragePower;
  const double waist = WaistRadius();
  const double area = FocusArea(waist);
  switch (index) {
    case kLaserWavelength:
      return Wavelength;
    case kLaserPulseDuration:
      return PulseDuration;
    case kLaserRepetitionRate:
      return RepetitionRate;
    case kLaserAveragePower:
      return AveragePower;
    case kLaserPulseEnergy:
      return energy;
    case kLaserPeakPower:
      return peak;
    case kLaserBeamRadius:
      return BeamRadius;
    case kLaserBeamQuality:
      return BeamQuality;
    case kLaserFocalLength:
      return FocalLength;
    case kLaserWaistRadius:
      return waist;
    case kLaserRayleighRange:
      return pi * waist * waist / (BeamQuality * Wavelength);
    case kLaserPeakIntensity:
      return peak / area;
    case kLaserPeakFluence:
      return energy / area;
    case kLaserAverageIntensity:
      return AveragePower / area;
    case kLaserPhotonsPerPulse:
      return energy / PhotonEnergy(Wavelength);
    case kLaserPhotonsPerSecond:
      return AveragePower / PhotonEnergy(Wavelength);
    case kLaserDamageThreshold:
      return DamageThreshold;
    case kLaserThresholdDuration:
      return ThresholdDuration;
    case kLaserDamageMargin:
      if (!ThresholdScales()) return std::nullopt;
      return DamageThreshold * std::sqrt(PulseDuration / ThresholdDuration) / (energy / area);
    default:
      return std::nullopt;
  }
}

bool LaserModel::Representable() const {
  for (const double variable : {Wavelength, PulseDuration, RepetitionRate, AveragePower, BeamRadius, BeamQuality,
                                FocalLength, DamageThreshold, ThresholdDuration}) {
    if (!IsPositiveNormal(variable)) return false;
  }
  if (!(BeamQuality >= 1)) return false;
  for (int index = 0; index < kLaserFieldCount; ++index) {
    const std::optional<double> value = FieldValue(index);
    if (value && !(std::isfinite(*value) && *value > 0)) return false;
  }
  return true;
}

}  // namespace korvalin::physics
