// The physics of the gaussian beam window: a beam of waist w0 and beam quality M² in a medium of
// index n, its spread about the waist, and the new waist a thin lens makes of it.
#pragma once

#include <optional>

namespace korvalin::physics {

// The eighteen fields, by index.
enum GaussianBeamField : int {
  kGaussWavelength = 0,
  kGaussBeamQuality,
  kGaussWaistRadius,
  kGaussWaistDiameter,
  kGaussRayleighRange,
  kGaussDivergence,
  kGaussBeamParameterProduct,
  kGaussDistance,
  kGaussBeamRadius,
  kGaussWavefrontRadius,
  kGaussGouyPhase,
  kGaussOnAxisIntensity,
  kGaussLensDistance,
  kGaussFocalLength,
  kGaussNewWaistRadius,
  kGaussNewWaistDistance,
  kGaussNewRayleighRange,
  kGaussNewDivergence,
  kGaussianBeamFieldCount,
};

// A beam parameter product typed from the digits a field shows at M² = 1 gives M² a rounding
// below 1; within this relative margin it is taken as M² = 1.
inline constexpr double kBeamQualityRounding = 1e-5;

// The model variables, in SI units: the vacuum wavelength, M², the waist radius (1/e² of the
// intensity), the index of the medium, the distance z from the waist (negative before it), the
// distance s from the waist to the lens (positive: the waist lies before the lens) and the focal
// length f (negative: a diverging lens).
struct GaussianBeamModel {
  double Wavelength = 1064e-9;
  double BeamQuality = 1;
  double WaistRadius = 1e-3;
  double Index = 1;
  double Distance = 0;
  double LensDistance = 0;
  double FocalLength = 0.1;

  // The model update when field `index` was set to v (SI units): a wavelength, waist, Rayleigh
  // range or divergence that is no positive number, M² below 1, a distance that is no number and
  // a focal length of 0 are refused (false, the model as it was). Entering zR or θ sets w0,
  // entering w0·θ sets M²; the result fields change nothing.
  bool SetFromField(int index, double v);
  // Field `index` derived from the model, in SI units (angles in rad, the intensity as a
  // fraction); nothing for an unknown index or a value no double holds. The wavefront radius at
  // z = 0 is +∞, the plane wavefront, and only there.
  [[nodiscard]] std::optional<double> FieldValue(int index) const;

  [[nodiscard]] double RayleighRange() const;
  [[nodiscard]] double Divergence() const;
  // w(z) at a distance z from the waist.
  [[nodiscard]] double BeamRadiusAt(double z) const;
  // The magnification m of the waist by the lens, w0′ = m·w0.
  [[nodiscard]] double LensMagnification() const;
  // s′, the distance of the new waist behind the lens (negative: a virtual waist before it).
  [[nodiscard]] double NewWaistDistance() const;
};

}  // namespace korvalin::physics
