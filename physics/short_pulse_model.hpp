// The physics of a short laser pulse and the glass plate it passes: the Fourier-limited pulse,
// the glass's dispersion from a Chebyshev fit of its index, and the pulse stretched by the plate.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "physics/glass_index.hpp"
#include "physics/material.hpp"
#include "physics/numeric.hpp"
#include "physics/pulse_shape.hpp"

namespace korvalin::physics {

// The fourteen fields of the short-pulse window, by index.
enum PulseField : int {
  kCentralWavelength = 0,
  kSpectralWidthField,
  kPulseDuration,
  kAutocorrelationWidth,
  kThickness,
  kPulseGlassIndex,
  kGroupVelocity,
  kGroupVelocityDispersion,
  kOpticalPath,
  kGroupDelay,
  kGroupDelayDispersion,
  kChirpedDuration,
  kChirpedAutocorrelationWidth,
  kChirpedTimeBandwidth,
  kPulseFieldCount,
};

inline constexpr int kChebyshevCount = 40;
using ChebyshevCoefficients = std::array<double, kChebyshevCount>;

// The Chebyshev approximation of f on [a, b] from its values at the 40 Chebyshev nodes.
[[nodiscard]] ChebyshevCoefficients ChebyshevFit(double a, double b, const std::function<double(double)>& f);
// The first m terms of the approximation at x, by Clenshaw's recurrence.
[[nodiscard]] double ChebyshevValue(double a, double b, const ChebyshevCoefficients& c, int m, double x);
// The coefficients of the approximation's derivative.
[[nodiscard]] ChebyshevCoefficients ChebyshevDerivative(double a, double b, const ChebyshevCoefficients& c);

struct DispersionValues {
  double n = 0;    // index
  double GV = 0;   // group velocity, m/s
  double GVD = 0;  // group velocity dispersion, s²/m
};

// Half the width of the interval the index is fitted over: a glass has a dispersion only at
// wavelengths this far above its ultraviolet pole.
inline constexpr double kDispersionFitHalfWidth = 5e-8;

// The index and its first two derivatives at λ from a fit over λ ± kDispersionFitHalfWidth.
[[nodiscard]] DispersionValues Dispersion(const std::function<double(double)>& f, double wavelength);

// The FWHM duration of a Fourier-limited pulse of FWHM τ after a group delay dispersion GVD·L.
[[nodiscard]] double ChirpedGaussian(double gvd, double thickness, double tau);
[[nodiscard]] double ChirpedSech2(double gvd, double thickness, double tau);

// The pulse-shape list's items: the shape, its time-bandwidth product and the ratio of the pulse's
// FWHM to its intensity autocorrelation's, to the four decimals the window has always computed
// with (and shows the product with).
struct PulseShapeItem {
  PulseShape shape;
  double TimeBandwidthProduct;
  double AutocorrelationFactor;
};
inline constexpr std::array<PulseShapeItem, 2> kPulseShapes = {{
    {PulseShape::Gaussian, RoundedToDecimals(kGaussianTimeBandwidth, 4), RoundedToDecimals(1 / std::numbers::sqrt2, 4)},
    // The sech² autocorrelation is 1.5427 times as wide as the pulse, a root without a closed form.
    {PulseShape::Sech2, RoundedToDecimals(kSech2TimeBandwidth, 4), 0.6482},
}};
inline constexpr int kGaussianShape = 0;
inline constexpr int kSech2Shape = 1;

// The glass list's items: the five glasses of kGlassIndices, then air, then the materials
// (ShortPulseModel::SelectMaterial); null for another item.
[[nodiscard]] IndexFunction PulseGlass(int item);
// The wavelength of the ultraviolet pole of item's formula; the index is fitted only above it.
[[nodiscard]] double PulseGlassPole(int item);
inline constexpr int kPulseGlassCount = static_cast<int>(kGlassIndices.size()) + 1;
inline constexpr int kAirItem = kPulseGlassCount - 1;

// The model variables of the window, in SI units.
struct ShortPulseModel {
  // The window opens with the gaussian product to three decimals, although its list's gaussian
  // item holds four.
  double TimeBandwidthProduct = RoundedToDecimals(kGaussianTimeBandwidth, 3);
  double Wavelength = 8e-7;
  double SpectralWidth = 4.41e13;  // Hz
  double AutocorrelationFactor = kPulseShapes[kGaussianShape].AutocorrelationFactor;
  double GlassIndex = IndexBK7(8e-7);
  double Thickness = 0.01;
  double GroupVelocity = 0;
  double GroupVelocityDispersion = 0;
  double ChirpedDuration = 0;
  IndexFunction GlassDispersion = IndexBK7;
  int Glass = 0;  // item of the glass list
  // The material of a list item after the built-in ones, which then stands for GlassDispersion;
  // it outlives the model.
  const Material* ChosenMaterial = nullptr;
  PulseShape Shape = PulseShape::Gaussian;

  // Field `index` was set to v (SI units): the model follows, with the glass's dispersion and
  // the chirped duration. False, with the model left as it was, when a quantity it holds would
  // be no number (a conversion overflows, or the glass has no index around the wavelength).
  bool SetFromField(int index, double v);
  // Field `index` derived from the model; nothing for an unknown index.
  [[nodiscard]] std::optional<double> FieldValue(int index) const;
  // Selects an item of the pulse-shape list and takes over its constants.
  void SelectShape(int item);
  // Selects an item of the glass list; false, with the model unchanged, for a glass without an
  // index around the wavelength.
  bool SelectGlass(int item);
  // Selects item `item` of the glass list, which shows `material`; false, with the model
  // unchanged, unless the whole fit around the wavelength lies where the formula holds.
  bool SelectMaterial(int item, const Material& material);
  // The index of the selected glass, material or air at a vacuum wavelength.
  [[nodiscard]] double IndexAt(double vacuumWavelength) const;

 private:
  // The dispersion at the wavelength and the chirped duration.
  bool Follow();
};

}  // namespace korvalin::physics
