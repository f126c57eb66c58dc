// The pulse before and after the glass, and the glass's group-velocity dispersion.
#include "physics/short_pulse_curves.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>

#include "physics/air_index.hpp"
#include "physics/constants.hpp"
#include "physics/curve_text.hpp"
#include "physics/glass_index.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

constexpr double kNanometre = 1e-9;
// fs²/mm in s²/m.
constexpr double kFs2PerMm = 1e-27;

constexpr int kPulsePoints = 301;
// A pulse narrower than a quarter of the other gets its own fine abscissae, twenty to its FWHM,
// out to four FWHMs, where even sech² has fallen to 3e-6 (the coarse abscissae beyond would
// otherwise draw its flank as one long straight line).
constexpr double kFineBelow = 0.25;
constexpr double kFineReach = 4;
constexpr int kFinePoints = 161;
// Both pulses are drawn over ±2 FWHM of the longer.
constexpr double kPulseReach = 2;

constexpr double kShortestWavelength = 300e-9;
constexpr double kLongestWavelength = 2500e-9;
constexpr int kDispersionPoints = 300;
constexpr double kDispersionMargin = 0.05;

}  // namespace

Plot PulseIntensities(const ShortPulseModel& model) {
  const double tauField = model.FieldValue(kPulseDuration).value_or(0);
  const double tau = IsPositive(tauField) ? tauField : 1e-15;
  // A model before its first update has no chirped duration yet: the glass then changes nothing.
  const double stretchedField = model.FieldValue(kChirpedDuration).value_or(0);
  const double stretched = IsPositive(stretchedField) ? stretchedField : tau;
  const double longer = std::max(tau, stretched);
  const double shorter = std::min(tau, stretched);
  // The largest unit in which the span is at least 1: 20 fs stay fs, 2000 fs are 2 ps.
  const ScaleUnit unit = ReadableUnit(kPulseReach * longer, kTimeUnits);
  const double reach = kPulseReach * longer / unit.factor;

  Plot plot;
  plot.title = "pulse intensity";
  plot.x = {"time", std::string(unit.name), -reach, reach};
  plot.y = {"relative intensity", "", 0, 1};
  plot.xs = EvenlySpaced(-reach, reach, kPulsePoints);
  if (shorter < kFineBelow * longer) {
    const double fine = kFineReach * shorter / unit.factor;
    const std::vector<double> centre = EvenlySpaced(-fine, fine, kFinePoints);
    plot.xs.insert(plot.xs.end(), centre.begin(), centre.end());
    std::sort(plot.xs.begin(), plot.xs.end());
    plot.xs.erase(std::unique(plot.xs.begin(), plot.xs.end()), plot.xs.end());
  }
  const auto markWidth = [&plot, &unit](const char* name, double fwhm) {
    const double half = 0.5 * fwhm / unit.factor;
    const std::string label = std::string(name) + SignificantText(fwhm / unit.factor, 4) + " " + std::string(unit.name);
    for (const double at : {-half, half}) {
      InsertAbscissa(plot.xs, at);
      plot.marks.push_back({label, MarkDirection::Vertical, at, std::string(name).substr(0, std::strlen(name) - 1)});
    }
  };
  markWidth("pulse FWHM ", tau);
  markWidth("chirped FWHM ", stretched);

  const double tauInUnits = tau / unit.factor;
  const double stretchedInUnits = stretched / unit.factor;
  const double chirpedPeak = tau / stretched;
  PlotCurve limited{"Fourier-limited pulse", {}};
  PlotCurve chirped{"after the glass", {}};
  limited.y.reserve(plot.xs.size());
  chirped.y.reserve(plot.xs.size());
  for (const double t : plot.xs) {
    limited.y.push_back(PulseProfile(model.Shape, tauInUnits, t));
    chirped.y.push_back(chirpedPeak * PulseProfile(model.Shape, stretchedInUnits, t));
  }
  plot.curves.push_back(std::move(limited));
  plot.curves.push_back(std::move(chirped));
  return plot;
}

double GlassGroupVelocityDispersion(int glass, double wavelength) {
  double curvature = std::nan("");
  if (glass >= 0 && glass < static_cast<int>(kSellmeierGlasses.size())) {
    curvature = SellmeierCurvature(kSellmeierGlasses[static_cast<std::size_t>(glass)], wavelength);
  } else if (glass == kAirItem) {
    curvature = AirIndexCurvature(wavelength);
  }
  // As Dispersion: λ³/(2π c²) · d²n/dλ².
  return wavelength * wavelength * wavelength * 0.5 / pi / (kVacuumLightSpeed * kVacuumLightSpeed) * curvature;
}

Plot DispersionCurve(const ShortPulseModel& model) {
  const Material* material = model.ChosenMaterial;
  const double lowest = material != nullptr ? material->ShortestMetres() + kDispersionFitHalfWidth
                                            : PulseGlassPole(model.Glass) + kDispersionFitHalfWidth;
  const double wavelength = model.Wavelength;
  const bool marked = IsPositive(wavelength) && wavelength > lowest;
  // A material's curve spans the wavelengths at which the window can fit its index.
  double from = material != nullptr ? lowest : std::max(kShortestWavelength, lowest);
  double to = material != nullptr ? material->LongestMetres() - kDispersionFitHalfWidth : kLongestWavelength;
  // A material's GVD comes from the same fit as the window's field: its formulas have no
  // derivatives written out.
  const auto gvdAt = [&model, material](double at) {
    if (material == nullptr) return GlassGroupVelocityDispersion(model.Glass, at);
    return Dispersion([material](double x) { return material->Index(x); }, at).GVD;
  };
  if (marked) {
    from = std::min(from, wavelength);
    to = std::max(to, wavelength);
  }

  Plot plot;
  plot.title = "group velocity dispersion";
  plot.x = {"vacuum wavelength", "nm", from / kNanometre, to / kNanometre};
  plot.y = {"GVD", "fs²/mm", 0, 1};
  const std::vector<double> candidates = EvenlySpaced(plot.x.min, plot.x.max, kDispersionPoints);
  PlotCurve curve{"GVD", {}};
  curve.y.reserve(candidates.size() + 1);
  plot.xs.reserve(candidates.size() + 1);
  // A formula without an index at some wavelength leaves that abscissa out.
  for (const double x : candidates) {
    const double gvd = gvdAt(x * kNanometre) / kFs2PerMm;
    if (!std::isfinite(gvd)) continue;
    plot.xs.push_back(x);
    curve.y.push_back(gvd);
  }
  if (marked) {
    const double gvd = model.FieldValue(kGroupVelocityDispersion).value_or(0) / kFs2PerMm;
    const double at = wavelength / kNanometre;
    const std::size_t before = plot.xs.size();
    const std::size_t index = InsertAbscissa(plot.xs, at);
    // The window's own value at its wavelength, whether or not the grid held that abscissa.
    if (plot.xs.size() > before) {
      curve.y.insert(curve.y.begin() + static_cast<std::ptrdiff_t>(index), gvd);
    } else {
      curve.y[index] = gvd;
    }
    plot.marks.push_back({"GVD " + SignificantText(gvd, 4) + " fs²/mm at " + SignificantText(at, 4) + " nm",
                          MarkDirection::Vertical, at, "GVD at the wavelength"});
  }

  // The zero line stays in view, so the sign change at the zero-dispersion wavelength shows.
  double low = 0;
  double high = 0;
  for (const double y : curve.y) {
    low = std::min(low, y);
    high = std::max(high, y);
  }
  const double pad = kDispersionMargin * (high - low);
  plot.y.min = low - pad;
  plot.y.max = high > low ? high + pad : low + 1;
  plot.curves.push_back(std::move(curve));
  return plot;
}

}  // namespace korvalin::physics
