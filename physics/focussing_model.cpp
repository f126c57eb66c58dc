// The spot of a truncated gaussian beam focussed by a lens, in either regime.
#include "physics/focussing_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvalin::physics {
namespace {

// The fits of the spot's k-factors for a beam truncated by the pupil, in T = beam 1/e² diameter
// over pupil diameter.
struct Fit {
  double pole;
  bool absoluteBase;
  double firstGain;
  double firstPower;
  double constant;
  double secondGain;
  double secondPower;
};

constexpr Fit kFwhmFit{0.2161, true, 0.7125, 2.179, 1.029, 0.6445, 2.221};
constexpr Fit kE2Fit{0.2816, false, 0.646, 1.821, 1.6449, 0.532, 1.891};

// Nothing where the fit has no value: a base RealPower does not take, or a base so close to the
// pole that both terms overflow and their difference is no number (the fit's limit there is −∞,
// which never beats the pure estimate either).
std::optional<double> Evaluate(const Fit& fit, double t) {
  const double base = fit.absoluteBase ? std::fabs(t - fit.pole) : t - fit.pole;
  const std::optional<double> first = RealPower(base, fit.firstPower);
  const std::optional<double> second = RealPower(base, fit.secondPower);
  if (!first || !second) return std::nullopt;
  const double k = 0.5 * (fit.firstGain / *first + fit.constant - fit.secondGain / *second);
  if (std::isnan(k)) return std::nullopt;
  return k;
}

constexpr double kTwoOverPi = 0.6366197723675814;

// An intensity or power fraction strictly between 0 and 1, as its field admits: a gaussian so far
// out that exp falls below the normal doubles (or so close in that it rounds to 1) shows the
// nearest fraction a double holds with all its digits, not the field's previous value; a field
// refuses a subnormal one, which has lost them.
double OpenFraction(double x) { return std::clamp(x, std::numeric_limits<double>::min(), std::nextafter(1.0, 0.0)); }

}  // namespace

KFactors calcK(double pupilDiameter, double focalLength, double beamFwhm) {
  const double e2Diameter = beamFwhm * kFwhmToE2;
  const double t = e2Diameter / pupilDiameter;
  const std::optional<double> a = Evaluate(kFwhmFit, t);
  const std::optional<double> b = Evaluate(kE2Fit, t);
  // The pure estimate (2/π)·D/(beam 1/e² diameter), while the beam is narrower than twice the
  // focal length; written without the focal length, which cancels, so that it overflows no sooner
  // than its value does.
  const double r = e2Diameter * 0.5 / focalLength;
  const double g = r < 1 ? kTwoOverPi * pupilDiameter / e2Diameter : 0.0;
  if (a && b && g < *b && g / kFwhmToE2 < *a) return {*b, *a, true};
  return {g, g / kFwhmToE2, false};
}

std::string_view RegimeText(bool truncated) {
  return truncated ? "(truncated gaussian regime)" : "(pure gaussian regime)";
}

bool FocussingModel::SetFromField(int index, double v) {
  FocussingModel updated = *this;
  switch (index) {
    case kNumericalAperture:
      updated.FocalLength = ProductOfPowers({{PupilDiameter, 1}, {0.5, 1}, {v, -1}, {ImmersionIndex, 1}});
      break;
    case kFNumber:
      updated.FocalLength = ProductOfPowers({{v, 1}, {PupilDiameter, 1}, {ImmersionIndex, 1}});
      break;
    case kPupilDiameter:
      updated.PupilDiameter = v;
      break;
    case kFocalLength:
      updated.FocalLength = v;
      break;
    case kFocusWavelength:
      updated.Wavelength = v;
      break;
    case kRimIntensity:
      // √((D/2)²·(−4 ln 2)/ln v) without squaring D, which could overflow.
      if (v > 0 && v < 1) updated.BeamFwhm = PupilDiameter * 0.5 * std::sqrt(kMinusFourLn2 / std::log(v));
      break;
    case kBeamFwhm:
      updated.BeamFwhm = v;
      break;
    case kBeamE2Diameter:
      updated.BeamFwhm = v / kFwhmToE2;
      break;
    default:
      return true;
  }
  // Values the ranges admit can give a focal length, a beam or a spot no double holds (an NA of
  // 1e-320); such an update is abandoned, so no field is left showing a value the model lost.
  const KFactors k = calcK(updated.PupilDiameter, updated.FocalLength, updated.BeamFwhm);
  for (int field = 0; field < kFocussingFieldCount; ++field) {
    const std::optional<double> x = updated.Evaluate(field, k);
    if (x && !std::isfinite(*x)) return false;
  }
  if (!(updated.FocalLength > 0) || !(updated.BeamFwhm > 0)) return false;
  *this = updated;
  return true;
}

std::optional<double> FocussingModel::FieldValue(int index) {
  if (index == kSpotFwhm || index == kSpotE2Diameter || index == kKFactor) {
    const KFactors k = calcK(PupilDiameter, FocalLength, BeamFwhm);
    KFactorE2 = k.E2;
    KFactorFwhm = k.Fwhm;
    Regime = RegimeText(k.truncated);
  }
  return Evaluate(index, {KFactorE2, KFactorFwhm, false});
}

std::optional<double> FocussingModel::Evaluate(int index, const KFactors& k) const {
  const double d = PupilDiameter;
  const double f = FocalLength;
  const double n = ImmersionIndex;
  switch (index) {
    case kNumericalAperture:
      return ProductOfPowers({{d, 1}, {0.5, 1}, {f, -1}, {n, 1}});
    case kFNumber:
      return ProductOfPowers({{f, 1}, {d, -1}, {n, -1}});
    case kPupilDiameter:
      return d;
    case kFocalLength:
      return f;
    case kFocusWavelength:
      return Wavelength;
    case kRimIntensity:
      return OpenFraction(GaussRatio(BeamFwhm, d * 0.5));
    case kBeamFwhm:
      return BeamFwhm;
    case kBeamE2Diameter:
      return BeamFwhm * kFwhmToE2;
    case kSpotFwhm:
      return k.Fwhm * Wavelength / n / d * 2 * f;
    case kSpotE2Diameter:
      return k.E2 * Wavelength / n / d * 2 * f;
    case kKFactor:
      return k.Fwhm;
    case kTruncationLosses: {
      const double ratio = d / BeamFwhm / kFwhmToE2;
      return OpenFraction(std::exp(-2 * ratio * ratio));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace korvalin::physics
