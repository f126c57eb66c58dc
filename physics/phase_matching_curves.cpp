// The phase-matching window's two plots.
#include "physics/phase_matching_curves.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "physics/curve_text.hpp"

namespace korvalin::physics {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kWavelengthSamples = 121;
constexpr int kAngleSamples = 201;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// sinc²(x); 0 where x is no finite number (a crystal length beyond the doubles' reach).
[[nodiscard]] double Sinc2(double x) {
  if (!std::isfinite(x)) return 0;
  if (x == 0) return 1;
  const double s = std::sin(x) / x;
  return s * s;
}

}  // namespace

Plot MatchAgainstWavelength(const PhaseMatchingModel& model) {
  const MixingType& type = kMixingTypes[static_cast<std::size_t>(model.Type)];
  const NonlinearCrystal& crystal = model.ChosenCrystal();
  const MixingSetup setup = model.Setup();
  const bool period = type.type == 0;
  Plot plot;
  plot.title = period ? "poling period against wavelength" : "phase-matching angle against wavelength";
  // A harmonic needs its half wavelength in the range too.
  const double shortest = crystal.shortest * (setup.process == MixingProcess::SecondHarmonic ? 2 : 1);
  plot.x = {"first wavelength", "nm", shortest * 1e3, crystal.longest * 1e3};
  plot.y = period ? PlotAxis{"poling period", "um", 0, 1} : PlotAxis{"matched angle", "deg", 0, 90};
  plot.xs = EvenlySpaced(plot.x.min, plot.x.max, kWavelengthSamples);
  if (plot.x.min <= setup.first * 1e9 && setup.first * 1e9 <= plot.x.max) InsertAbscissa(plot.xs, setup.first * 1e9);
  PlotCurve curve{type.name.data(), {}};
  curve.y.reserve(plot.xs.size());
  double top = 0;
  for (const double nm : plot.xs) {
    MixingSetup at = setup;
    at.first = nm * 1e-9;
    if (at.process == MixingProcess::SecondHarmonic) at.second = at.first;
    double y = kNaN;
    if (period) {
      const std::vector<PhaseMatch> matches = PhaseMatches(at, type);
      if (!matches.empty()) y = matches.front().polingPeriod * 1e6;
    } else {
      const std::vector<double> angles = MatchedAngles(at, type);
      if (!angles.empty()) y = angles.front() / kDegree;
    }
    if (std::isfinite(y)) top = std::max(top, y);
    curve.y.push_back(y);
  }
  if (period) plot.y.max = top > 0 ? top : 1;
  plot.curves.push_back(std::move(curve));
  // A wavelength without a match has no point: the curve runs where the crystal matches.
  plot = FinitePart(std::move(plot));
  if (plot.xs.size() < 2) {
    plot.xs.clear();
    plot.curves.front().y.clear();
  }
  plot.marks.push_back({"first wavelength " + FixedText(setup.first * 1e9, 2) + " nm", MarkDirection::Vertical,
                        setup.first * 1e9, "first wavelength"});
  return plot;
}

Plot SincAgainstAngle(const PhaseMatchingModel& model) {
  const MixingType& type = kMixingTypes[static_cast<std::size_t>(model.Type)];
  const MixingSetup setup = model.Setup();
  const PhaseMatch* match = model.Shown();
  Plot plot;
  plot.title = "sinc²(ΔkL/2) against angle";
  plot.y = {"sinc²(ΔkL/2)", "", 0, 1};
  double from = 0;
  double to = 90;
  if (match != nullptr) {
    const double half = 3 * match->angleAcceptance / setup.length / kDegree;
    const double centre = match->angle / kDegree;
    if (std::isfinite(half) && half > 1e-9) {
      from = std::max(0.0, centre - half);
      to = std::min(90.0, centre + half);
    }
  }
  plot.x = {"angle in the crystal", "deg", from, to};
  plot.xs = EvenlySpaced(from, to, kAngleSamples);
  if (match != nullptr) InsertAbscissa(plot.xs, std::clamp(match->angle / kDegree, from, to));
  PlotCurve curve{"sinc²(ΔkL/2)", {}};
  curve.y.reserve(plot.xs.size());
  for (const double degrees : plot.xs) {
    curve.y.push_back(Sinc2(PhaseMismatch(setup, type, degrees * kDegree) * setup.length / 2));
  }
  plot.curves.push_back(std::move(curve));
  if (match != nullptr) {
    plot.marks.push_back({"match " + FixedText(match->angle / kDegree, 2) + "°", MarkDirection::Vertical,
                          std::clamp(match->angle / kDegree, from, to), "match"});
  }
  return plot;
}

}  // namespace korvalin::physics
