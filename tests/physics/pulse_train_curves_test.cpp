// The pulse-train plots: pulses with the window's energy and peak power, a train with its average
// power, widths read off a single pulse, and sensible curves for overlapping pulses.
#include "physics/pulse_train_curves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace korvalin::physics {
namespace {

// Sets the four members directly rather than through WithField, so no update can be refused here;
// the tests compare the plots to the peak power in watts, 2.5 by default.
PulseTrainModel Train(PulseShape shape, double duration, double rate, double peak = 2.5) {
  PulseTrainModel model;
  model.Shape = shape;
  model.PulseDuration = duration;
  model.RepetitionRate = rate;
  model.PeakPower = peak;
  return model;
}

// Builds the failure text for a model; it takes the shape's name from the row at the enum's
// integer value, so it relies on kTrainPulseShapes listing the shapes in enum order.
std::string Describe(const PulseTrainModel& m) {
  std::ostringstream text;
  text << kTrainPulseShapes[static_cast<std::size_t>(m.Shape)].name << " pulses of " << m.PulseDuration << " s at "
       << m.RepetitionRate << " Hz";
  return text.str();
}

// SI factors for the prefixes from femto up to none, matched by position to the names in Factor.
constexpr double kUnits[] = {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1};

// The SI value of one unit of an axis, from the unit names the plots use.
double Factor(const std::string& unit) {
  const char* names[] = {"f", "p", "n", "µ", "m", ""};
  // Everything but the last byte is the prefix, so "ns" gives "n" and 1e-9, and "µs" gives the
  // two-byte "µ"; the base symbol (s, W) must be a single byte.
  const std::string prefix = unit.substr(0, unit.size() - 1);
  for (std::size_t i = 0; i < 6; ++i) {
    if (prefix == names[i]) return kUnits[i];
  }
  // Prefixes above one; any prefix not listed anywhere is taken as 1e15.
  return prefix == "k" ? 1e3 : prefix == "M" ? 1e6 : prefix == "G" ? 1e9 : prefix == "T" ? 1e12 : 1e15;
}

// ∫ power dt in joules, by trapezoids.
double Area(const Plot& plot) {
  const double dx = Factor(plot.x.unit);
  const double dy = Factor(plot.y.unit);
  double area = 0;
  for (std::size_t i = 1; i < plot.xs.size(); ++i) {
    // Sums the first curve only, in the plot's own axis units, and scales once at the end: on an
    // ns and W plot the sum is in nJ and the factors give 1e-9 × 1.
    area += (plot.xs[i] - plot.xs[i - 1]) * (plot.curves[0].y[i] + plot.curves[0].y[i - 1]) / 2;
  }
  return area * dx * dy;
}

double Highest(const Plot& plot) {
  // The largest sample of the first curve, converted to watts.
  return *std::max_element(plot.curves[0].y.begin(), plot.curves[0].y.end()) * Factor(plot.y.unit);
}

// One of each shape, so every train test runs for the Gaussian, sech² and rectangular pulse.
constexpr PulseShape kShapes[] = {PulseShape::Gaussian, PulseShape::Sech2, PulseShape::Rectangular};

TEST(TrainPower, ThreeSeparatePulsesCarryThreePulseEnergiesAndPeakAtThePeakPower) {
  const struct {
    double duration;
    double rate;
    bool resolvable;  // 3 fs among seconds lies within a few steps of the doubles: its peak only
  } cases[] = {{1e-13, 8e7, true}, {1e-9, 1e7, true}, {1e-8, 1e7, true}, {3e-15, 1.0, false}};
  for (const PulseShape shape : kShapes) {
    for (const auto& c : cases) {
      const PulseTrainModel model = Train(shape, c.duration, c.rate);
      const Plot plot = TrainPower(model);
      const double period = 1 / c.rate;
      // The window spans exactly three periods, for example 37.5 ns at 80 MHz.
      EXPECT_NEAR(plot.x.max * Factor(plot.x.unit), 3 * period, 1e-12 * period) << Describe(model);
      if (c.resolvable) {
        // Three whole pulses lie in the window, so its area is three pulse energies and, divided
        // by three periods, the average power.
        EXPECT_NEAR(Area(plot) / (3 * model.FieldValue(kPulseEnergy).value()), 1, 3e-5) << Describe(model);
        EXPECT_NEAR(Area(plot) / (3 * period) / model.FieldValue(kAveragePower).value(), 1, 3e-5) << Describe(model);
      }
      // A peak within 1e-12 of the peak power means the samples must land exactly on a pulse
      // centre, even for the 3 fs pulse.
      EXPECT_NEAR(Highest(plot) / model.PeakPower, 1, 1e-12) << Describe(model);
      // The pulses are centred half a period into each of the three periods.
      for (const double centre : {0.5, 1.5, 2.5}) {
        // Converts to axis units: with a 12.5 ns period on an ns axis, centre 0.5 is x = 6.25.
        const double x = centre * period / Factor(plot.x.unit);
        const auto at = std::min_element(plot.xs.begin(), plot.xs.end(),
                                         [x](double a, double b) { return std::abs(a - x) < std::abs(b - x); });
        // The sample at the abscissa nearest the centre must carry the full peak power.
        const double y = plot.curves[0].y[static_cast<std::size_t>(at - plot.xs.begin())];
        EXPECT_NEAR(y * Factor(plot.y.unit) / model.PeakPower, 1, 1e-12) << Describe(model) << " pulse " << centre;
      }
      // However short the pulse is against the period, the plot keeps to at most 400 samples.
      EXPECT_LE(plot.xs.size(), 400u) << Describe(model);
    }
  }
}

TEST(TrainPower, OverlappingPulsesAddUpToTheAveragePower) {
  for (const PulseShape shape : kShapes) {
    for (const double duty : {0.3, 1.0, 2.7, 7.0, 250.5}) {
      // The duration is duty × 10 ns at 100 MHz, so the duty cycle equals duty; from 1.0 on, each
      // pulse is at least a period wide and neighbours overlap.
      const PulseTrainModel model = Train(shape, duty * 1e-8, 1e8);
      const Plot plot = TrainPower(model);
      EXPECT_TRUE(std::is_sorted(plot.xs.begin(), plot.xs.end())) << Describe(model);
      // ASSERT ends the test at the first negative or non-finite sample.
      for (const double y : plot.curves[0].y) ASSERT_TRUE(std::isfinite(y) && y >= 0) << Describe(model);
      // The axis must leave room above the highest sample.
      EXPECT_LT(Highest(plot), plot.y.max * Factor(plot.y.unit)) << Describe(model);
      // 3e-8 s is the three 10 ns periods; the summed overlaps must still give the average power,
      // to 2e-3.
      EXPECT_NEAR(Area(plot) / 3e-8 / model.FieldValue(kAveragePower).value(), 1, 2e-3) << Describe(model);
    }
  }
}

TEST(TrainPower, UnitsAndTheAveragePowerMarkReadAsTheWindowShowsThem) {
  // The default model with its average power set to 1 mW; value() throws if the update is refused.
  const PulseTrainModel model = PulseTrainModel{}.WithField(kAveragePower, 1e-3).value();
  const Plot plot = TrainPower(model);
  EXPECT_EQ(plot.x.unit, "ns");
  // 37.5 ns is three 12.5 ns periods, so the default rate is 80 MHz.
  EXPECT_DOUBLE_EQ(plot.x.max, 37.5);
  EXPECT_EQ(plot.y.unit, "W");
  ASSERT_EQ(plot.marks.size(), 1u);
  EXPECT_EQ(plot.marks[0].label, "average power 1.000 mW");
  EXPECT_DOUBLE_EQ(plot.marks[0].value, 1e-3);
  const Plot pulse = SinglePulse(model);
  EXPECT_EQ(pulse.x.unit, "fs");
  ASSERT_EQ(pulse.marks.size(), 3u);
  EXPECT_EQ(pulse.marks[0].label, "FWHM 100.0 fs");
  // Half the 100 fs FWHM, in the pulse plot's fs units.
  EXPECT_DOUBLE_EQ(pulse.marks[1].value, 50);
  // 1 mW at 80 MHz is 1.25e-11 J; divided by 100 fs and the Gaussian factor sqrt(π/(4 ln 2)) ≈
  // 1.0645, it gives 117.4 W.
  EXPECT_EQ(pulse.marks[2].label, "peak power 117.4 W");
}

TEST(SinglePulse, TheWidthReadOffTheCurveIsTheDurationAndTheAreaThePulsesShare) {
  const double tau = 2e-12;
  // The share of a pulse's energy within two FWHM durations of its centre.
  const struct {
    PulseShape shape;
    double share;
  } cases[] = {{PulseShape::Gaussian, std::erf(4 * std::sqrt(std::numbers::ln2))},
               {PulseShape::Sech2, std::tanh(4 * std::log(1 + std::numbers::sqrt2))},
               {PulseShape::Rectangular, 1}};
  for (const auto& c : cases) {
    // The 1 MHz rate only completes the model; the single pulse is checked against duration,
    // energy and peak alone.
    const PulseTrainModel model = Train(c.shape, tau, 1e6);
    const Plot plot = SinglePulse(model);
    const std::vector<double>& y = plot.curves[0].y;
    // Half the highest sample, the level at which the width is read.
    const double half = *std::max_element(y.begin(), y.end()) / 2;
    std::vector<double> crossings;
    for (std::size_t i = 1; i < y.size(); ++i) {
      // A crossing lies between neighbours on opposite sides of the half level.
      if ((y[i - 1] < half) != (y[i] < half)) {
        // Linear interpolation: with y going from 0.4 to 0.6 over x from 1 to 2 and a half level
        // of 0.5, the crossing is at 1.5.
        crossings.push_back(plot.xs[i - 1] + (half - y[i - 1]) * (plot.xs[i] - plot.xs[i - 1]) / (y[i] - y[i - 1]));
      }
    }
    // One crossing per flank; a third would mean the curve passes the half level again.
    ASSERT_EQ(crossings.size(), 2u) << Describe(model);
    // The distance between the crossings, converted to seconds, must equal the 2 ps duration to
    // 1e-4.
    EXPECT_NEAR((crossings[1] - crossings[0]) * Factor(plot.x.unit) / tau, 1, 1e-4) << Describe(model);
    // The window holds only the energy within ±2 FWHM, so the area ratio is that share, which is 1
    // for the rectangle.
    EXPECT_NEAR(Area(plot) / model.FieldValue(kPulseEnergy).value(), c.share, 1e-5) << Describe(model);
    EXPECT_NEAR(Highest(plot) / model.PeakPower, 1, 1e-12) << Describe(model);
    // With τ = 2 ps the plot runs from -4 to 4 on its axis, two durations either side of the
    // centre.
    EXPECT_EQ(plot.xs.front(), -4);
    EXPECT_EQ(plot.xs.back(), 4);
  }
}

// At 1 MHz three periods are 3 µs, and a hundredth of that is 0.03 µs: 0.0299 µs lies below it and
// 0.0301 µs above.
TEST(PulseTooShortToSee, BelowAHundredthOfTheThreePeriods) {
  EXPECT_TRUE(PulseTooShortToSee(Train(PulseShape::Gaussian, 0.0299e-6, 1e6)));
  EXPECT_FALSE(PulseTooShortToSee(Train(PulseShape::Gaussian, 0.0301e-6, 1e6)));
  // The default 100 fs against three 12.5 ns periods is about 2.7e-6 of the window.
  EXPECT_TRUE(PulseTooShortToSee(PulseTrainModel{}));
}

}  // namespace
}  // namespace korvalin::physics
