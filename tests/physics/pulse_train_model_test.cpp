// The pulse train model: the start state, the shape factors, each field against its inverse, the
// overlap warning and its levels, and updates beyond the doubles.
#include "physics/pulse_train_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace korvalin::physics {
namespace {

// Every overlap warning starts with this text; the level and "% level)" follow it.
const std::string kWarning = "Warning! Check for reasonable pulse separation. (Pulses crossing at ";

// Reports a missing field as a failure but returns NaN instead of throwing, so the caller's
// comparison fails too and the loop goes on.
double Field(const PulseTrainModel& model, int index) {
  const std::optional<double> value = model.FieldValue(index);
  EXPECT_TRUE(value.has_value()) << "field " << index;
  return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

// Sets shape, duration and rate directly; the peak power keeps its default.
PulseTrainModel Train(PulseShape shape, double duration, double rate) {
  PulseTrainModel model;
  model.Shape = shape;
  model.PulseDuration = duration;
  model.RepetitionRate = rate;
  return model;
}

TEST(PulseTrainModel, HundredFemtosecondsAtEightyMegahertzAndOneMilliwatt) {
  // Each WithField returns an optional model; -> chains into the next update, and value() throws
  // if any of them was refused.
  const PulseTrainModel model = PulseTrainModel{}
                                    .WithField(kTrainPulseDuration, 1e-13)
                                    ->WithField(kRepetitionRate, 8e7)
                                    ->WithField(kAveragePower, 1e-3)
                                    .value();
  // In field index order: duration, peak power, rate, energy, period, duty cycle, average power; 1
  // mW / 80 MHz = 1.25e-11 J, 1/80 MHz = 12.5 ns, 100 fs × 80 MHz = 8e-6, and 1.25e-11 J / (100 fs
  // × 1.0645) ≈ 117.43 W.
  const double expected[kPulseTrainFieldCount] = {1e-13, 117.43, 8e7, 1.25e-11, 1.25e-8, 8e-6, 1e-3};
  for (int index = 0; index < kPulseTrainFieldCount; ++index) {
    // The expected peak power has only five digits, hence its looser tolerance.
    EXPECT_NEAR(Field(model, index) / expected[index], 1, index == kPeakPower ? 1e-4 : 1e-12) << "field " << index;
  }
  // An empty string means no warning.
  EXPECT_EQ(CheckPulseOverlap(model), "");
  // One past the last field index has no value.
  EXPECT_FALSE(model.FieldValue(kPulseTrainFieldCount).has_value());
}

TEST(PulseTrainModel, TheShapeFactorsAreTheirFormulasTo13Decimals) {
  // sqrt(π/(4 ln 2)) ≈ 1.0645 for the Gaussian and 1/ln(1 + √2) ≈ 1.1346 for sech²; the
  // rectangle's factor is exactly 1, so its pulse energy is peak power × duration.
  EXPECT_NEAR(kTrainPulseShapes[0].factor, std::sqrt(std::numbers::pi / (4 * std::numbers::ln2)), 5e-14);
  EXPECT_NEAR(kTrainPulseShapes[1].factor, 1 / std::log(1 + std::numbers::sqrt2), 5e-14);
  EXPECT_EQ(kTrainPulseShapes[2].factor, 1.0);
  PulseTrainModel model;
  for (const PulseShapeRow& row : kTrainPulseShapes) {
    model.Shape = row.shape;
    // ShapeFactor must return the table's factor for the current shape, bit for bit.
    EXPECT_EQ(model.ShapeFactor(), row.factor) << row.name;
  }
}

TEST(PulseTrainModel, EachFieldReadsBackTheValueItWroteForEveryShape) {
  // One value per field index, in the same order as the expected values above.
  const double values[kPulseTrainFieldCount] = {3e-14, 2.5e3, 1e6, 4e-9, 2e-8, 0.02, 0.3};
  for (const PulseShapeRow& row : kTrainPulseShapes) {
    const PulseTrainModel start = Train(row.shape, 1e-12, 8e7);
    for (int index = 0; index < kPulseTrainFieldCount; ++index) {
      // Each update starts from the same model, so no field's change carries into the next case.
      const std::optional<PulseTrainModel> model = start.WithField(index, values[index]);
      ASSERT_TRUE(model.has_value()) << row.name << " field " << index;
      EXPECT_NEAR(Field(*model, index), values[index], values[index] * 1e-12) << row.name << " field " << index;
    }
  }
}

TEST(PulseTrainModel, EnergyAndAveragePowerMoveThePeakPowerDutyCycleTheDurationPeriodTheRate) {
  const PulseTrainModel start = Train(PulseShape::Rectangular, 1e-9, 1e6);
  // With factor 1, 2e-6 J over 1 ns is 2000 W.
  EXPECT_NEAR(start.WithField(kPulseEnergy, 2e-6)->PeakPower, 2000, 1e-9);
  // 1 W at 1 MHz is 1e-6 J per pulse, so 1000 W over 1 ns.
  EXPECT_NEAR(start.WithField(kAveragePower, 1)->PeakPower, 1000, 1e-9);
  // Half of the 1 µs period.
  EXPECT_NEAR(start.WithField(kDutyCycle, 0.5)->PulseDuration, 5e-7, 1e-20);
  // The rate is the inverse of the period: 1/10 ns = 100 MHz.
  EXPECT_NEAR(start.WithField(kPeriod, 1e-8)->RepetitionRate, 1e8, 1e-6);
}

TEST(CheckPulseOverlap, WarnsWithTheCrossingLevelToOneDecimal) {
  const struct {
    PulseShape shape;
    double duration;
    double rate;
    const char* level;  // nullptr: no warning
  } cases[] = {
      {PulseShape::Gaussian, 1e-9, 1e9, "50.0"},
      {PulseShape::Sech2, 1e-9, 1e9, "50.0"},
      {PulseShape::Rectangular, 1e-9, 1e9, "100.0"},
      {PulseShape::Gaussian, 1e-9, 4e8, "1.3"},
      {PulseShape::Sech2, 1e-9, 4e8, "4.8"},
      {PulseShape::Rectangular, 1e-9, 4e8, nullptr},
      {PulseShape::Gaussian, 1e-13, 8e7, nullptr},
      {PulseShape::Sech2, 1e-13, 8e7, nullptr},
      // A duty cycle of 50 %: exactly 6.25 %, and the tie goes to the even digit.
      {PulseShape::Gaussian, 6.25e-9, 8e7, "6.2"},
  };
  // Neighbours cross half a period from each centre: at 1 ns and 1 GHz that is half a FWHM, the
  // half maximum, so 50.0 for both bell shapes; at 400 MHz it is 1.25 FWHM, where a Gaussian
  // stands at 2^(−4·1.25²) ≈ 0.0131, printed 1.3.
  for (const auto& c : cases) {
    const std::string expected = c.level != nullptr ? kWarning + c.level + "% level)" : "";
    EXPECT_EQ(CheckPulseOverlap(Train(c.shape, c.duration, c.rate)), expected)
        << static_cast<int>(c.shape) << " " << c.duration << " s at " << c.rate << " Hz";
  }
}

TEST(CheckPulseOverlap, ExactlyOnePercentIsNoWarningJustAboveIs) {
  // The threshold is strict: a level of exactly 1 % gives no warning.
  EXPECT_EQ(OverlapWarning(0.01), "");
  // The next double above 0.01 already warns, printed as 1.0.
  EXPECT_EQ(OverlapWarning(std::nextafter(0.01, 1.0)), kWarning + "1.0% level)");
  EXPECT_EQ(OverlapWarning(0.0), "");
  EXPECT_EQ(OverlapWarning(1.0), kWarning + "100.0% level)");
}

TEST(CheckPulseOverlap, FarFlanksAreZeroNeverNan) {
  // sech 100 ≈ 7.4e-44 is still a double, so the exact 0 required here comes from a cut-off, not
  // from underflow.
  EXPECT_EQ(Sech(100), 0);
  EXPECT_GT(Sech(99.9), 0);
  EXPECT_EQ(Sech(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(GaussRatio(1e-300, 1e300), 0) << "the square overflows";
  EXPECT_EQ(GaussRatio(1, 0), 1);
  for (const PulseShapeRow& row : kTrainPulseShapes) {
    // With duration and rate both 1e-300 the period is 1e300 s and the duty cycle 1e-600 lies
    // below every double; the level must still come out 0, not NaN.
    EXPECT_EQ(CrossingLevel(Train(row.shape, 1e-300, 1e-300)), 0) << row.name;
  }
}

TEST(PulseTrainModel, AnUpdateNoDoubleHoldsIsRefused) {
  // 100 fs at 80 MHz; every case updates this same start.
  const PulseTrainModel start = Train(PulseShape::Gaussian, 1e-13, 8e7);
  const struct {
    int index;
    double x;
  } cases[] = {
      {kPulseEnergy, 1e300},     // a peak power of 1e313 W
      {kPulseEnergy, 5e-324},    // a peak power below the normal doubles
      {kAveragePower, 1.7e308},  //
      {kPeriod, 1e-320},         // an infinite rate
      {kDutyCycle, 1e-320},      //
      {kTrainPulseDuration, 0},
      {kPeakPower, -1},
      {kRepetitionRate, std::numeric_limits<double>::infinity()},
      {kDutyCycle, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const auto& c : cases) {
    // A refused update yields no model at all.
    EXPECT_FALSE(start.WithField(c.index, c.x).has_value()) << "field " << c.index << " set to " << c.x;
  }
}

TEST(PulseTrainModel, NoUpdateLeavesAFieldInfiniteOrNan) {
  // From the smallest subnormal up to near the largest double.
  const double extremes[] = {5e-324, 1e-300, 1e-150, 1e-15, 0.5, 1, 1e15, 1e150, 1e300, 1.7e308};
  for (const PulseShapeRow& row : kTrainPulseShapes) {
    const PulseTrainModel start = Train(row.shape, 1e-13, 8e7);
    for (int index = 0; index < kPulseTrainFieldCount; ++index) {
      for (const double x : extremes) {
        const std::optional<PulseTrainModel> model = start.WithField(index, x);
        // Refusals are allowed here; only accepted updates are checked.
        if (!model) continue;
        for (int shown = 0; shown < kPulseTrainFieldCount; ++shown) {
          EXPECT_TRUE(std::isfinite(Field(*model, shown))) << "field " << index << " set to " << x;
        }
        // Written so that a NaN level fails as well.
        const double level = CrossingLevel(*model);
        EXPECT_TRUE(level >= 0 && level <= 1) << "field " << index << " set to " << x << ": " << level;
      }
    }
  }
}

}  // namespace
}  // namespace korvalin::physics
