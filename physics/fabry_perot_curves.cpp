// The Airy fringes of the plano and confocal interferometer, sampled densely at every fringe.
#include "physics/fabry_perot_curves.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "physics/curve_text.hpp"

namespace korvalin::physics {
namespace {

// Even steps over the whole span, for the troughs between the fringes.
constexpr int kEvenSamples = 31;
// Steps on each side of every peak, spaced evenly in the arc tangent of the offset over the
// half linewidth: dense on the fringe, sparse in its flat wings, with steps nearly in
// proportion to the ones that keep straight lines closest to the curve. With 20 the lines
// between the samples stay within 0.4 % of the peak from the curve, about a pixel.
constexpr int kFringeSamples = 24;

std::string PercentText(double fraction) { return SignificantText(fraction * 100, 4) + " %"; }

}  // namespace

double MirrorFinesse(double k, double reflectivity) { return k * std::sqrt(reflectivity) / (1 - reflectivity); }

double AiryTransmission(double peak, double finesse, double offset, double fsr) {
  // The offset from the nearest peak, so that a peak's sine is as near 0 as its abscissa is to
  // a whole number of FSRs, whatever the number.
  const double s = std::sin(std::numbers::pi * std::remainder(offset, fsr) / fsr);
  const double a = 2 * finesse / std::numbers::pi;
  return peak / (1 + (a * s) * (a * s));
}

std::optional<double> AiryLinewidth(double finesse, double fsr) {
  const double half = std::numbers::pi / (2 * finesse);
  if (!(half <= 1)) return std::nullopt;
  return 2 * fsr / std::numbers::pi * std::asin(half);
}

Plot AiryFringes(const FabryPerotModel& model, const AxisUnit& frequencyUnit) {
  const double unit = frequencyUnit.factor;
  Plot plot;
  plot.title = "Fabry-Perot transmission";
  plot.x = {"frequency offset", frequencyUnit.name, -1.5, 1.5};
  plot.y = {"transmission", "", 0, 1};

  const double fsr = model.FieldValue(kPlanoFsrFrequency).value_or(0);
  const double confocalFsr = model.FieldValue(kConfocalFsrFrequency).value_or(0);
  // Every abscissa a multiple of the FSR in the axis unit: it must be a normal number.
  if (!(std::isnormal(fsr / unit) && fsr / unit > 0 && std::isfinite(3 * fsr / unit) && confocalFsr > 0)) {
    return plot;
  }
  const double end = 1.5 * fsr;
  plot.x.min = -end / unit;
  plot.x.max = end / unit;

  // Only a reflectivity from 0 to below 1 has a throughput, and with it a finesse.
  const double r = std::clamp(model.MirrorReflectivity, 0.0, 1.0);
  // R = 1 has no throughput: the curves lie at 0, nothing passing but at the exact peaks.
  const std::optional<double> planoPeak = model.FieldValue(kPlanoThroughput);
  const std::optional<double> confocalPeak = model.FieldValue(kConfocalThroughput);
  const double finesse = planoPeak ? MirrorFinesse(kPlanoFinesseFactor, r) : 0;
  const double confocalFinesse = planoPeak ? MirrorFinesse(kConfocalFinesseFactor, r) : 0;
  const std::optional<double> linewidth = AiryLinewidth(finesse, fsr);
  const std::optional<double> confocalLinewidth = AiryLinewidth(confocalFinesse, confocalFsr);

  // The offsets in Hz: the confocal peaks (every other one a plano peak too) and their flanks.
  const double reach = confocalFsr / 2;
  double halfWidth = reach;
  if (linewidth) halfWidth = std::min(halfWidth, *linewidth / 2);
  if (confocalLinewidth) halfWidth = std::min(halfWidth, *confocalLinewidth / 2);
  std::vector<double> offsets = EvenlySpaced(-end, end, kEvenSamples);
  offsets.reserve(offsets.size() + 7 * (2 * kFringeSamples + 5));
  const double widest = std::atan(reach / halfWidth);
  for (int peak = -3; peak <= 3; ++peak) {
    const double centre = peak * confocalFsr;
    offsets.push_back(centre);
    for (int j = 1; j <= kFringeSamples; ++j) {
      const double step = halfWidth * std::tan(widest * j / kFringeSamples);
      for (const double x : {centre - step, centre + step}) {
        if (-end <= x && x <= end) offsets.push_back(x);
      }
    }
  }
  // The half maxima of every fringe, where the linewidth is read off the curve; every other
  // confocal peak is a plano peak too.
  for (int peak = -3; peak <= 3; ++peak) {
    const double centre = peak * confocalFsr;
    const auto halfMaxima = [&](const std::optional<double>& width) {
      if (!width) return;
      for (const double x : {centre - *width / 2, centre + *width / 2}) {
        if (-end <= x && x <= end) offsets.push_back(x);
      }
    };
    halfMaxima(confocalLinewidth);
    if (peak % 2 == 0) halfMaxima(linewidth);
  }
  std::sort(offsets.begin(), offsets.end());

  std::vector<double> plano;
  std::vector<double> confocal;
  plot.xs.reserve(offsets.size());
  plano.reserve(offsets.size());
  confocal.reserve(offsets.size());
  for (const double offset : offsets) {
    const double x = offset / unit;
    // Offsets a hair apart may meet in the axis unit; the first one stands.
    if (!plot.xs.empty() && x <= plot.xs.back()) continue;
    plot.xs.push_back(x);
    plano.push_back(AiryTransmission(planoPeak.value_or(0), finesse, offset, fsr));
    confocal.push_back(AiryTransmission(confocalPeak.value_or(0), confocalFinesse, offset, confocalFsr));
  }
  plot.curves = {{"plano FPI", std::move(plano)}, {"confocal FPI", std::move(confocal)}};

  if (planoPeak && confocalPeak) {
    plot.y.max = std::max(1.0, *planoPeak);
    plot.marks.push_back({"plano peak throughput " + PercentText(*planoPeak), MarkDirection::Horizontal, *planoPeak,
                          "plano peak throughput"});
    plot.marks.push_back({"confocal peak throughput " + PercentText(*confocalPeak), MarkDirection::Horizontal,
                          *confocalPeak, "confocal peak throughput"});
  }
  if (linewidth && planoPeak) {
    const std::string label = "linewidth " + SignificantText(*linewidth / unit, 4) +
                              (frequencyUnit.name.empty() ? "" : " ") + frequencyUnit.name;
    plot.marks.push_back({label, MarkDirection::Vertical, -*linewidth / 2 / unit, "linewidth"});
    plot.marks.push_back({label, MarkDirection::Vertical, *linewidth / 2 / unit, "linewidth"});
  }
  return plot;
}

}  // namespace korvalin::physics
