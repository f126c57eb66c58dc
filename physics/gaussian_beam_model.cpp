#include "physics/gaussian_beam_model.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

std::optional<double> Finite(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

double GaussianBeamModel::RayleighRange() const {
  // π n w0² / (M² λ0), with w0 taken once before and once after the division so that a waist
  // whose square alone would overflow still gives its range.
  return pi * Index * WaistRadius / (BeamQuality * Wavelength) * WaistRadius;
}

double GaussianBeamModel::Divergence() const { return BeamQuality * Wavelength / (pi * Index * WaistRadius); }

double GaussianBeamModel::BeamRadiusAt(double z) const { return WaistRadius * std::hypot(1.0, z / RayleighRange()); }

double GaussianBeamModel::LensMagnification() const {
  // 1/√((1 − s/f)² + (zR/f)²), the root without squaring either term first.
  return 1 / std::hypot(1 - LensDistance / FocalLength, RayleighRange() / FocalLength);
}

double GaussianBeamModel::NewWaistDistance() const {
  // f + (s − f) f² / ((s − f)² + zR²), written with (f/h)², h = √((s − f)² + zR²) ≥ zR > 0, so that
  // no square of a long distance overflows on the way.
  const double f = FocalLength;
  const double q = f / std::hypot(LensDistance - f, RayleighRange());
  return f + (LensDistance - f) * q * q;
}

bool GaussianBeamModel::SetFromField(int index, double v) {
  const auto setWaist = [this](double w0) {
    if (!IsPositive(w0)) return false;
    WaistRadius = w0;
    return true;
  };
  switch (index) {
    case kGaussWavelength:
      if (!IsPositive(v)) return false;
      Wavelength = v;
      return true;
    case kGaussBeamQuality:
      if (!(std::isfinite(v) && v >= 1)) return false;
      BeamQuality = v;
      return true;
    case kGaussWaistRadius:
      return setWaist(v);
    case kGaussWaistDiameter:
      return setWaist(0.5 * v);
    case kGaussRayleighRange:
      // w0 = √(zR M² λ0 / (π n)).
      return IsPositive(v) && setWaist(std::sqrt(v / (pi * Index)) * std::sqrt(BeamQuality * Wavelength));
    case kGaussDivergence:
      return IsPositive(v) && setWaist(BeamQuality * Wavelength / (pi * Index * v));
    case kGaussBeamParameterProduct: {
      // M² = w0·θ π n / λ0.
      double m2 = v * pi * Index / Wavelength;
      if (m2 < 1 && m2 >= 1 - kBeamQualityRounding) m2 = 1;
      if (!(std::isfinite(m2) && m2 >= 1)) return false;
      BeamQuality = m2;
      return true;
    }
    case kGaussDistance:
      if (!std::isfinite(v)) return false;
      Distance = v;
      return true;
    case kGaussLensDistance:
      if (!std::isfinite(v)) return false;
      LensDistance = v;
      return true;
    case kGaussFocalLength:
      if (!std::isfinite(v) || v == 0) return false;
      FocalLength = v;
      return true;
    default:
      return true;
  }
}

std::optional<double> GaussianBeamModel::FieldValue(int index) const {
  const double zR = RayleighRange();
  const double z = Distance;
  switch (index) {
    case kGaussWavelength:
      return Wavelength;
    case kGaussBeamQuality:
      return BeamQuality;
    case kGaussWaistRadius:
      return WaistRadius;
    case kGaussWaistDiameter:
      return Finite(2 * WaistRadius);
    case kGaussRayleighRange:
      return Finite(zR);
    case kGaussDivergence:
      return Finite(Divergence());
    case kGaussBeamParameterProduct:
      return Finite(BeamQuality * Wavelength / (pi * Index));
    case kGaussDistance:
      return z;
    case kGaussBeamRadius:
      return Finite(BeamRadiusAt(z));
    case kGaussWavefrontRadius:
      // The plane wavefront at the waist is the one infinity; elsewhere a radius no double
      // holds (z a few hundred orders of magnitude inside zR) has no value.
      if (z == 0) return std::numeric_limits<double>::infinity();
      return Finite(z + zR * (zR / z));
    case kGaussGouyPhase:
      return Finite(std::atan2(z, zR));
    case kGaussOnAxisIntensity: {
      const double u = z / zR;
      return Finite(1 / (1 + u * u));
    }
    case kGaussLensDistance:
      return LensDistance;
    case kGaussFocalLength:
      return FocalLength;
    case kGaussNewWaistRadius:
      return Finite(LensMagnification() * WaistRadius);
    case kGaussNewWaistDistance:
      return Finite(NewWaistDistance());
    case kGaussNewRayleighRange: {
      const double m = LensMagnification();
      // m (m zR), not m² zR: a small m squared alone falls among the subnormal doubles and loses
      // its digits, where zR′ itself is an ordinary number.
      return Finite(m * (m * zR));
    }
    case kGaussNewDivergence:
      return Finite(Divergence() / LensMagnification());
    default:
      return std::nullopt;
  }
}

}  // namespace korvalin::physics
