// The train's power over three periods and one pulse on its own.
#include "physics/pulse_train_curves.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "physics/curve_text.hpp"

namespace korvalin::physics {
namespace {

constexpr std::array<ScaleUnit, 11> kPowerUnits = {{
    {"fW", 1e-15},
    {"pW", 1e-12},
    {"nW", 1e-9},
    {"µW", 1e-6},
    {"mW", 1e-3},
    {"W", 1},
    {"kW", 1e3},
    {"MW", 1e6},
    {"GW", 1e9},
    {"TW", 1e12},
    {"PW", 1e15},
}};

// How many FWHM durations from its centre a pulse still adds 1e-12 of its peak: a gaussian
// falls to that at 3.15, a sech² at 7.9.
double Reach(PulseShape shape) {
  constexpr struct {
    PulseShape shape;
    double reach;
  } kReaches[] = {{PulseShape::Gaussian, 3.2}, {PulseShape::Sech2, 8.0}, {PulseShape::Rectangular, 0.5}};
  for (const auto& row : kReaches) {
    if (row.shape == shape) return row.reach;
  }
  return 0.5;
}

// More pulses than this meeting at one instant add up to a flat line.
constexpr double kMostPulsesSummed = 32;

// Around each pulse's centre, out to kCoreReach FWHM durations, evenly spaced samples: on even
// steps the trapezoids of a smooth pulse sum to its area to far better than the steps' width
// suggests (0.125 FWHM steps give a gaussian's to 1e-12), which uneven steps would spoil. Beyond,
// out to half a period, steps growing geometrically follow the flanks into the flat between pulses.
constexpr double kCoreReach = 4;
constexpr int kCoreSteps = 64;
constexpr int kFlankSamples = 12;
constexpr int kEvenSamples = 61;
constexpr int kSinglePulseSamples = 201;
// A box's edge is drawn as a ramp this fraction of the pulse (or period) wide, centred on the
// edge, which leaves the curve's area and width those of the box.
constexpr double kEdgeRamp = 1e-3;
// Room above the highest point of a curve.
constexpr double kHeadroom = 1.1;

std::string PowerText(double watts) {
  const ScaleUnit unit = ReadableUnit(watts, kPowerUnits);
  return SignificantText(watts / unit.factor, 4) + " " + std::string(unit.name);
}

std::string TimeText(double seconds) {
  const ScaleUnit unit = ReadableUnit(seconds, kTimeUnits);
  return SignificantText(seconds / unit.factor, 4) + " " + std::string(unit.name);
}

// A sample at time t (seconds from the start of the span) that lies u from a pulse's centre.
struct Sample {
  double x;  // t in the axis unit
  double u;
};

// The samples ascending in x, one per x: where two meet in the axis unit the one nearer its
// pulse's centre stays, so that no peak is lost.
void SortSamples(std::vector<Sample>& samples) {
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.x != b.x ? a.x < b.x : std::abs(a.u) < std::abs(b.u); });
  samples.erase(
      std::unique(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.x == b.x; }),
      samples.end());
}

// A box's edge at ±edge is drawn through exactly three samples, the ramp's ends and its middle:
// any other sample within the ramp would bend it.
bool WithinRamp(PulseShape shape, double u, double edge, double ramp) {
  return shape == PulseShape::Rectangular && std::abs(std::abs(u) - edge) <= ramp;
}

Plot Empty(const char* title) {
  Plot plot;
  plot.title = title;
  plot.x = {"time", "s", 0, 1};
  plot.y = {"power", "W", 0, 1};
  return plot;
}

}  // namespace

double TrainProfile(const PulseTrainModel& model, double t) {
  const double tau = model.PulseDuration;
  const double period = 1 / model.RepetitionRate;
  if (model.Shape == PulseShape::Rectangular) {
    // The boxes over t are those whose centres kT lie within τ/2 of t: a ≤ k ≤ b. Counted, not
    // summed, since a box far longer than the period covers t with countless others.
    const double a = (t - tau / 2) / period;
    const double b = (t + tau / 2) / period;
    double count = std::ceil(b) - std::floor(a) - 1;
    if (a == std::floor(a)) count += 0.5;
    if (b == std::floor(b)) count += 0.5;
    return std::max(count, 0.0);
  }
  const double reach = Reach(model.Shape) * tau;
  if (2 * reach / period > kMostPulsesSummed) {
    // The ripple of so many overlapping pulses is below 1e-3 of their sum.
    return model.ShapeFactor() * tau / period;
  }
  double sum = 0;
  const double first = std::ceil((t - reach) / period);
  const double last = std::floor((t + reach) / period);
  for (double k = first; k <= last; ++k) sum += PulseProfile(model.Shape, tau, t - k * period);
  return sum;
}

bool PulseTooShortToSee(const PulseTrainModel& model) { return model.PulseDuration < 3 / model.RepetitionRate / 100; }

Plot TrainPower(const PulseTrainModel& model) {
  if (!model.Representable()) return Empty("pulse train");
  const double tau = model.PulseDuration;
  const double period = 1 / model.RepetitionRate;
  const double span = 3 * period;
  const ScaleUnit time = ReadableUnit(span, kTimeUnits);
  const double average = model.FieldValue(kAveragePower).value_or(0);

  const double halfPeriod = period / 2;
  const double core = std::min(kCoreReach * tau, halfPeriod);
  // Where the edges of the boxes fall within a period, and the ramps drawn across them.
  const double edge = std::abs(std::remainder(tau / 2, period));
  const double ramp = kEdgeRamp * std::min(tau, period) / 2;
  std::vector<Sample> samples;
  samples.reserve(kEvenSamples + 3 * (kCoreSteps + 2 * kFlankSamples + 7));
  for (const double t : EvenlySpaced(0, span, kEvenSamples)) {
    const double pulse = std::clamp(std::floor(t / period), 0.0, 2.0);
    const double u = t - (pulse + 0.5) * period;
    // Within a core only its own even steps.
    if (std::abs(u) >= core && !WithinRamp(model.Shape, u, edge, ramp)) samples.push_back({t / time.factor, u});
  }
  const std::vector<double> steps = EvenlySpaced(-core, core, kCoreSteps + 1);
  const double growth = std::pow(halfPeriod / core, 1.0 / kFlankSamples);
  for (int pulse = 0; pulse < 3; ++pulse) {
    const double centre = (pulse + 0.5) * period;
    const auto add = [&](double u) {
      if (std::abs(u) <= halfPeriod) samples.push_back({(centre + u) / time.factor, u});
    };
    add(0);
    for (const double u : steps) {
      if (!WithinRamp(model.Shape, u, edge, ramp)) add(u);
    }
    double flank = core;
    for (int j = 1; j < kFlankSamples; ++j) {
      flank *= growth;
      if (WithinRamp(model.Shape, flank, edge, ramp)) continue;
      add(-flank);
      add(flank);
    }
    if (model.Shape == PulseShape::Rectangular) {
      for (const double u : {edge - ramp, edge, edge + ramp}) {
        add(-u);
        add(u);
      }
    }
  }
  SortSamples(samples);

  const ScaleUnit power = ReadableUnit(model.PeakPower, kPowerUnits);
  Plot plot;
  plot.title = "pulse train";
  plot.x = {"time", std::string(time.name), 0, span / time.factor};
  plot.xs.reserve(samples.size());
  std::vector<double> y;
  y.reserve(samples.size());
  double highest = 0;
  for (const Sample& s : samples) {
    plot.xs.push_back(s.x);
    y.push_back(model.PeakPower * TrainProfile(model, s.u) / power.factor);
    highest = std::max(highest, y.back());
  }
  plot.y = {"power", std::string(power.name), 0, kHeadroom * std::max(highest, average / power.factor)};
  plot.curves = {{"power", std::move(y)}};
  plot.marks = {
      {"average power " + PowerText(average), MarkDirection::Horizontal, average / power.factor, "average power"}};
  return plot;
}

Plot SinglePulse(const PulseTrainModel& model) {
  if (!model.Representable()) return Empty("single pulse");
  const double tau = model.PulseDuration;
  const ScaleUnit time = ReadableUnit(4 * tau, kTimeUnits);
  const ScaleUnit power = ReadableUnit(model.PeakPower, kPowerUnits);

  std::vector<Sample> samples;
  samples.reserve(kSinglePulseSamples + 7);
  const double ramp = kEdgeRamp * tau / 2;
  for (const double u : EvenlySpaced(-2 * tau, 2 * tau, kSinglePulseSamples)) {
    if (!WithinRamp(model.Shape, u, tau / 2, ramp)) samples.push_back({u / time.factor, u});
  }
  samples.push_back({0, 0});
  for (const double u : {tau / 2 - ramp, tau / 2, tau / 2 + ramp}) {
    samples.push_back({-u / time.factor, -u});
    samples.push_back({u / time.factor, u});
  }
  SortSamples(samples);

  Plot plot;
  plot.title = "single pulse";
  plot.x = {"time", std::string(time.name), -2 * tau / time.factor, 2 * tau / time.factor};
  plot.y = {"power", std::string(power.name), 0, kHeadroom * model.PeakPower / power.factor};
  std::vector<double> y;
  y.reserve(samples.size());
  for (const Sample& s : samples) {
    plot.xs.push_back(s.x);
    y.push_back(model.PeakPower * PulseProfile(model.Shape, tau, s.u) / power.factor);
  }
  plot.curves = {{"power", std::move(y)}};
  const std::string width = "FWHM " + TimeText(tau);
  plot.marks = {{width, MarkDirection::Vertical, -tau / 2 / time.factor, "FWHM"},
                {width, MarkDirection::Vertical, tau / 2 / time.factor, "FWHM"},
                {"peak power " + PowerText(model.PeakPower), MarkDirection::Horizontal, model.PeakPower / power.factor,
                 "peak power"}};
  return plot;
}

}  // namespace korvalin::physics
