// The physics of the focussing window: a gaussian beam focussed by a lens into a medium, with the
// k-factors of the diffraction-limited spot from truncated-gaussian fits or the pure estimate.
#pragma once

#include <optional>
#include <string_view>

#include "physics/gauss_profile.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {

// The twelve fields, by index.
enum FocussingField : int {
  kNumericalAperture = 0,
  kFNumber,
  kPupilDiameter,
  kFocalLength,
  kFocusWavelength,
  kRimIntensity,
  kBeamFwhm,
  kBeamE2Diameter,
  kSpotFwhm,
  kSpotE2Diameter,
  kKFactor,
  kTruncationLosses,
  kFocussingFieldCount,
};

// The 1/e² diameter of a gaussian over its FWHM, √(2/ln 2), with exactly these decimals.
inline constexpr double kFwhmToE2 = 1.698643600576;
// −4·ln 2.
inline constexpr double kMinusFourLn2 = -2.772588722239781;

struct KFactors {
  double E2 = 0;    // k of the spot 1/e² diameter, relative to λ/NA
  double Fwhm = 0;  // k of the spot FWHM
  bool truncated = false;
};

// The k-factors of the spot. The truncated-gaussian fits count where both exceed the pure
// estimate; where a fit has no value (the beam's 1/e² diameter at most 0.2816 of the pupil, or
// its FWHM fit right at its pole) the pure estimate is taken.
[[nodiscard]] KFactors calcK(double pupilDiameter, double focalLength, double beamFwhm);

// "(truncated gaussian regime)" or "(pure gaussian regime)".
[[nodiscard]] std::string_view RegimeText(bool truncated);

// The model variables, in SI units; the beam's 1/e² diameter is BeamFwhm · kFwhmToE2.
struct FocussingModel {
  double PupilDiameter = 0.05;
  double FocalLength = 0.05;
  double BeamFwhm = 0.05;
  double KFactorE2 = 0;
  double KFactorFwhm = 0;
  double Wavelength = 8e-7;
  double ImmersionIndex = 1.0;
  std::string_view Regime = "regime";

  // The model update when field `index` was set to v (SI units). The rim intensity counts only
  // strictly between 0 and 1; the spot fields change nothing. False, with the model left as it
  // was, when the update makes a field's value too large for a double.
  bool SetFromField(int index, double v);
  // Field `index` derived from the model, in SI units; the spot fields run calcK and keep its
  // k-factors and regime. Nothing for an unknown index.
  [[nodiscard]] std::optional<double> FieldValue(int index);

 private:
  [[nodiscard]] std::optional<double> Evaluate(int index, const KFactors& k) const;
};

}  // namespace korvalin::physics
