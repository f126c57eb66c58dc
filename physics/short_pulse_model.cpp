// The Fourier-limited pulse, the glass's dispersion and the chirped pulse after it.
#include "physics/short_pulse_model.hpp"

#include <cmath>
#include <numbers>

#include "physics/air_index.hpp"
#include "physics/constants.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

// The chirp factors of the two shapes: (4 ln 2)², and 2.04985², a fitted factor.
constexpr double kGaussianChirp = 16 * std::numbers::ln2 * std::numbers::ln2;
constexpr double kSech2Chirp = 2.04985 * 2.04985;

// τ·sqrt(1 + k·(GVD·L)²/τ⁴) written as hypot(τ, sqrt(k)·|GVD·L|/τ): the same number, without
// the fourth power of a femtosecond duration underflowing or the square of a large GDD
// overflowing.
double Chirped(double chirpFactor, double gvd, double thickness, double tau) {
  return std::hypot(tau, std::sqrt(chirpFactor) * std::abs(gvd * thickness) / tau);
}

}  // namespace

ChebyshevCoefficients ChebyshevFit(double a, double b, const std::function<double(double)>& f) {
  const double bma = 0.5 * (b - a);
  const double bpa = 0.5 * (b + a);
  std::array<double, kChebyshevCount> values{};
  for (int k = 0; k < kChebyshevCount; ++k) {
    const double y = std::cos(pi * (k + 0.5) / kChebyshevCount) * bma + bpa;
    values[static_cast<std::size_t>(k)] = f(y);
  }
  ChebyshevCoefficients c{};
  for (int j = 0; j < kChebyshevCount; ++j) {
    double sum = 0;
    for (int k = 0; k < kChebyshevCount; ++k) {
      sum += values[static_cast<std::size_t>(k)] * std::cos(pi * j * (k + 0.5) / kChebyshevCount);
    }
    c[static_cast<std::size_t>(j)] = 0.05 * sum;  // 2 / N
  }
  return c;
}

double ChebyshevValue(double a, double b, const ChebyshevCoefficients& c, int m, double x) {
  const double y = (2 * x - a - b) / (b - a);
  double d = 0;
  double dd = 0;
  for (int j = m - 1; j >= 1; --j) {
    const double next = 2 * y * d - dd + c[static_cast<std::size_t>(j)];
    dd = d;
    d = next;
  }
  return y * d - dd + 0.5 * c[0];
}

ChebyshevCoefficients ChebyshevDerivative(double a, double b, const ChebyshevCoefficients& c) {
  constexpr int n = kChebyshevCount;
  ChebyshevCoefficients e{};
  e[n - 1] = 0;
  e[n - 2] = 2 * (n - 1) * c[n - 1];
  for (int j = n - 3; j >= 0; --j) {
    const auto at = static_cast<std::size_t>(j);
    e[at] = e[at + 2] + 2 * (j + 1) * c[at + 1];
  }
  const double scale = 2 / (b - a);
  for (double& x : e) x *= scale;
  return e;
}

DispersionValues Dispersion(const std::function<double(double)>& f, double wavelength) {
  const double a = wavelength - kDispersionFitHalfWidth;
  const double b = wavelength + kDispersionFitHalfWidth;
  const ChebyshevCoefficients c = ChebyshevFit(a, b, f);
  const double n = ChebyshevValue(a, b, c, kChebyshevCount, wavelength);
  const ChebyshevCoefficients c1 = ChebyshevDerivative(a, b, c);
  const ChebyshevCoefficients c2 = ChebyshevDerivative(a, b, c1);
  const double n1 = ChebyshevValue(a, b, c1, kChebyshevCount, wavelength);
  const double n2 = ChebyshevValue(a, b, c2, kChebyshevCount, wavelength);
  // The group index is n - λ·dn/dλ: with the index falling towards the red, the pulse travels
  // slower than its phase.
  return {n, kVacuumLightSpeed / (n - wavelength * n1),
          wavelength * wavelength * wavelength * 0.5 / pi / (kVacuumLightSpeed * kVacuumLightSpeed) * n2};
}

double ChirpedGaussian(double gvd, double thickness, double tau) {
  return Chirped(kGaussianChirp, gvd, thickness, tau);
}

double ChirpedSech2(double gvd, double thickness, double tau) { return Chirped(kSech2Chirp, gvd, thickness, tau); }

IndexFunction PulseGlass(int item) {
  if (item >= 0 && item < static_cast<int>(kGlassIndices.size())) return kGlassIndices[static_cast<std::size_t>(item)];
  if (item == kAirItem) return AirIndex;
  return nullptr;
}

double PulseGlassPole(int item) {
  if (item >= 0 && item < static_cast<int>(kSellmeierGlasses.size())) {
    return UltravioletPole(kSellmeierGlasses[static_cast<std::size_t>(item)]);
  }
  // Air's formula has its pole where 41·x² = 1, x in µm.
  return 1e-6 / std::sqrt(41.0);
}

double ShortPulseModel::IndexAt(double vacuumWavelength) const {
  return ChosenMaterial != nullptr ? ChosenMaterial->Index(vacuumWavelength) : GlassDispersion(vacuumWavelength);
}

bool ShortPulseModel::Follow() {
  // A fit across a pole of the glass's formula (air's at 156 nm, SF11's at 248 nm) gives no
  // number or a meaningless one: the fit interval must lie above it, and every value be an index.
  // A material's fit must lie where its formula holds.
  if (ChosenMaterial != nullptr) {
    if (!ChosenMaterial->Holds(Wavelength - kDispersionFitHalfWidth) ||
        !ChosenMaterial->Holds(Wavelength + kDispersionFitHalfWidth)) {
      return false;
    }
  } else if (Wavelength - kDispersionFitHalfWidth <= PulseGlassPole(Glass)) {
    return false;
  }
  bool everyValueAnIndex = true;
  const auto checked = [this, &everyValueAnIndex](double wavelength) {
    const double n = IndexAt(wavelength);
    everyValueAnIndex = everyValueAnIndex && IsGlassIndex(n);
    return n;
  };
  const DispersionValues glass = Dispersion(checked, Wavelength);
  if (!everyValueAnIndex || !AllFinite({glass.n, glass.GV, glass.GVD})) return false;
  GlassIndex = glass.n;
  GroupVelocity = glass.GV;
  GroupVelocityDispersion = glass.GVD;
  const double tau = TimeBandwidthProduct / SpectralWidth;
  ChirpedDuration = Shape == PulseShape::Sech2 ? ChirpedSech2(GroupVelocityDispersion, Thickness, tau)
                                               : ChirpedGaussian(GroupVelocityDispersion, Thickness, tau);
  return true;
}

bool ShortPulseModel::SetFromField(int index, double v) {
  const ShortPulseModel before = *this;
  switch (index) {
    case kCentralWavelength:
      Wavelength = v;
      break;
    case kSpectralWidthField:
      // (c0 / λ)² · Δλ / c0, without squaring the frequency.
      SpectralWidth = kVacuumLightSpeed / Wavelength * (v / Wavelength);
      break;
    case kPulseDuration:
      SpectralWidth = TimeBandwidthProduct / v;
      break;
    case kAutocorrelationWidth:
      SpectralWidth = TimeBandwidthProduct / v / AutocorrelationFactor;
      break;
    case kThickness:
      Thickness = v;
      break;
    case kOpticalPath:
      Thickness = v / GlassIndex;
      break;
    default:
      break;
  }
  if (!AllFinite({Wavelength, SpectralWidth, Thickness}) || !Follow()) {
    *this = before;
    return false;
  }
  return true;
}

std::optional<double> ShortPulseModel::FieldValue(int index) const {
  const double tau = TimeBandwidthProduct / SpectralWidth;
  switch (index) {
    case kCentralWavelength:
      return Wavelength;
    case kSpectralWidthField:
      // Δν · c0 / (c0 / λ)², as Δν · λ / (c0 / λ).
      return SpectralWidth * Wavelength / (kVacuumLightSpeed / Wavelength);
    case kPulseDuration:
      return tau;
    case kAutocorrelationWidth:
      return tau / AutocorrelationFactor;
    case kThickness:
      return Thickness;
    case kPulseGlassIndex:
      return GlassIndex;
    case kGroupVelocity:
      return GroupVelocity;
    case kGroupVelocityDispersion:
      return GroupVelocityDispersion;
    case kOpticalPath:
      return Thickness * GlassIndex;
    case kGroupDelay:
      return Thickness / GroupVelocity;
    case kGroupDelayDispersion:
      return Thickness * GroupVelocityDispersion;
    case kChirpedDuration:
      return ChirpedDuration;
    case kChirpedAutocorrelationWidth:
      return ChirpedDuration / AutocorrelationFactor;
    case kChirpedTimeBandwidth:
      return SpectralWidth * ChirpedDuration;
    default:
      return std::nullopt;
  }
}

void ShortPulseModel::SelectShape(int item) {
  if (item < 0 || static_cast<std::size_t>(item) >= kPulseShapes.size()) return;
  const PulseShapeItem& chosen = kPulseShapes[static_cast<std::size_t>(item)];
  Shape = chosen.shape;
  TimeBandwidthProduct = chosen.TimeBandwidthProduct;
  AutocorrelationFactor = chosen.AutocorrelationFactor;
}

bool ShortPulseModel::SelectGlass(int item) {
  const IndexFunction chosen = PulseGlass(item);
  if (chosen == nullptr) return true;
  const ShortPulseModel before = *this;
  GlassDispersion = chosen;
  Glass = item;
  ChosenMaterial = nullptr;
  if (!Follow()) {
    *this = before;
    return false;
  }
  return true;
}

bool ShortPulseModel::SelectMaterial(int item, const Material& material) {
  if (item < kPulseGlassCount) return false;
  const ShortPulseModel before = *this;
  Glass = item;
  ChosenMaterial = &material;
  if (!Follow()) {
    *this = before;
    return false;
  }
  return true;
}

}  // namespace korvalin::physics
