// The decibel model: the start state, the absolute scales, each field against its inverse, and
// the powers, ratios and levels that leave the doubles.
#include "physics/decibel_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvalin::physics {
namespace {

double Field(const DecibelModel& model, int index) {
  const std::optional<double> value = model.FieldValue(index);
  EXPECT_TRUE(value.has_value()) << "field " << index;
  return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

TEST(DecibelModel, OneWattIntoFiftyOhmsAgainstOneWattAndOneVolt) {
  const DecibelModel model;
  const double expected[kDecibelFieldCount] = {1, 1, 1, 0, std::sqrt(50.0), 1, std::sqrt(50.0), 16.9897, 50};
  for (int index = 0; index < kDecibelFieldCount; ++index) {
    EXPECT_NEAR(Field(model, index), expected[index], 1e-12) << "field " << index;
  }
  EXPECT_FALSE(model.FieldValue(kDecibelFieldCount).has_value());
}

TEST(DecibelModel, EachScaleFixesItsReferencesAndGivesItsLevelForOneWatt) {
  const struct {
    const char* scale;
    double powerLevel;
  } powerCases[] = {{"dBK", -30}, {"dBW", 0}, {"dBm", 30}, {"dBf", 150}};
  for (const auto& c : powerCases) {
    DecibelModel model;
    for (const PowerScale& scale : kPowerScales) {
      if (scale.name == c.scale) model.ReferencePower = scale.referencePower.value();
    }
    EXPECT_NEAR(Field(model, kPowerLevel), c.powerLevel, 1e-12) << c.scale;
  }
  const struct {
    const char* scale;
    double voltage;
    double ratio;
    double level;
  } voltageCases[] = {
      {"dBV", 7.0710678, 7.0710678, 16.9897},
      {"dBmV", 8.660254, 8660.254, 78.75061},
      {"dBv", 24.494897, 31.606319, 29.99548},
  };
  for (const auto& c : voltageCases) {
    DecibelModel model;
    for (const VoltageScale& scale : kVoltageScales) {
      if (scale.name != c.scale) continue;
      model.ReferenceVoltage = scale.referenceVoltage.value();
      model.Termination = scale.termination.value_or(model.Termination);
    }
    EXPECT_NEAR(Field(model, kRmsVoltage), c.voltage, 5e-7) << c.scale;
    EXPECT_NEAR(Field(model, kVoltageRatio), c.ratio, c.ratio * 1e-8) << c.scale;
    EXPECT_NEAR(Field(model, kVoltageLevel), c.level, 1e-12) << c.scale << ": rounded to 1e-5 dB";
  }
  EXPECT_FALSE(kPowerScales[0].referencePower.has_value()) << "dB keeps the reference entered";
  EXPECT_FALSE(kVoltageScales[1].termination.has_value()) << "dBV keeps the termination entered";
}

TEST(DecibelModel, OnlyTheVoltageLevelIsRoundedToAHundredThousandthOfADecibel) {
  DecibelModel model;
  model.Power = 2;
  EXPECT_NE(Field(model, kPowerLevel), 3.0103);
  EXPECT_NEAR(Field(model, kPowerLevel), 3.0102999566, 1e-9);
  EXPECT_DOUBLE_EQ(Field(model, kVoltageLevel), 20.0);
  EXPECT_DOUBLE_EQ(RoundVoltageLevel(16.98970004336), 16.9897);
  EXPECT_EQ(RoundVoltageLevel(-0.000004), 0.0);
  EXPECT_FALSE(std::signbit(RoundVoltageLevel(-0.000004))) << "no -0 to show";
}

TEST(DecibelModel, EachFieldReadsBackTheValueItWrote) {
  DecibelModel start;
  start.ReferencePower = 1e-3;
  start.ReferenceVoltage = 0.775;
  start.Termination = 600;
  const double values[kDecibelFieldCount] = {2.5e-4, 3e-6, 42, -17.25, 0.031, 2e-3, 5.5, 12.34567, 75};
  for (int index = 0; index < kDecibelFieldCount; ++index) {
    const std::optional<DecibelModel> model = start.WithField(index, values[index]);
    ASSERT_TRUE(model.has_value()) << "field " << index << " set to " << values[index];
    const double tolerance = index == kVoltageLevel ? 5e-6 : std::abs(values[index]) * 1e-12;
    EXPECT_NEAR(Field(*model, index), values[index], tolerance) << "field " << index;
  }
}

TEST(DecibelModel, ATerminationKeepsThePowerAndMovesTheVoltagesAVoltageKeepsTheTermination) {
  const DecibelModel start;
  const DecibelModel terminated = start.WithField(kTermination, 200).value();
  EXPECT_EQ(terminated.Power, 1);
  EXPECT_NEAR(Field(terminated, kRmsVoltage), std::sqrt(200.0), 1e-12);
  const DecibelModel driven = start.WithField(kRmsVoltage, 10).value();
  EXPECT_EQ(driven.Termination, 50);
  EXPECT_NEAR(driven.Power, 2, 1e-15);
  EXPECT_EQ(start.WithField(kPowerLevel, 0)->Power, start.ReferencePower) << "0 dB is the reference power";
}

TEST(DecibelModel, PowersBeyondTheDoublesAreRefusedAndTheirSquaresAndExponentialsAreNot) {
  DecibelModel wide;
  wide.Termination = 1e300;
  const struct {
    int index;
    double x;
    bool accepted;
    double power;  // when accepted
  } cases[] = {
      {kPowerLevel, 1e4, false, 0},      // 10^1000 W
      {kPowerLevel, -1e4, false, 0},     // 10^-1000 W
      {kPowerLevel, 3100, false, 0},     // a ratio of 10^310
      {kRmsVoltage, 1e160, true, 1e20},  // the square overflows, the power does not
      {kRmsVoltage, 1e-170, false, 0},   // 1e-640 W
      {kVoltageRatio, 1e160, true, 1e20},
      {kVoltageRatio, 1e300, true, 1e300},
      {kVoltageLevel, 6000, true, 1e300},  // 1e300 V into 1e300 Ohm
      {kVoltageLevel, 6500, false, 0},
      {kPowerRatio, 1e300, true, 1e300},
      {kPowerRatio, 1e-310, false, 0},  // not a normal double
      {kTermination, 1e-320, false, 0},
      {kInputPower, -1, false, 0},
      {kInputPower, std::numeric_limits<double>::quiet_NaN(), false, 0},
      {kPowerLevel, std::numeric_limits<double>::quiet_NaN(), false, 0},
      {kPowerLevel, std::numeric_limits<double>::infinity(), false, 0},
  };
  for (const auto& c : cases) {
    const std::optional<DecibelModel> model = wide.WithField(c.index, c.x);
    ASSERT_EQ(model.has_value(), c.accepted) << "field " << c.index << " set to " << c.x;
    if (c.accepted) {
      EXPECT_NEAR(model->Power / c.power, 1, 1e-9) << "field " << c.index << " set to " << c.x;
    }
  }
}

TEST(DecibelModel, AVoltageWhoseSquareIsSubnormalGivesItsPowerWithAllItsDigits) {
  // 7.3e-160 V squared is 5.3e-319, a subnormal double with four digits left, although the power
  // across 7.298e-160 Ohm is an ordinary 7.3e-160 W: the voltage must read back as it was set.
  DecibelModel small;
  small.Termination = 7.298e-160;
  const struct {
    int index;
    double x;
    double tolerance;
  } cases[] = {
      {kRmsVoltage, 7.3e-160, 1e-12},
      {kVoltageRatio, 7.3e-160, 1e-12},
      {kVoltageRatio, 1e-161, 1e-12},
      {kVoltageLevel, -3182.7336, 1e-12},
  };
  for (const auto& c : cases) {
    const std::optional<DecibelModel> model = small.WithField(c.index, c.x);
    ASSERT_TRUE(model.has_value()) << "field " << c.index << " set to " << c.x;
    EXPECT_NEAR(Field(*model, c.index) / c.x, 1, c.tolerance) << "field " << c.index << " set to " << c.x;
  }
}

TEST(DecibelModel, LevelsOfRatiosThatLeaveTheDoublesComeFromTheLogarithms) {
  DecibelModel model;
  model.Power = 1e-300;
  model.ReferencePower = 1e10;  // the ratio 1e-310 is not a normal double
  EXPECT_NEAR(Field(model, kPowerLevel), -3100, 1e-9);
  model.Power = 1e200;
  model.Termination = 1e100;
  model.ReferenceVoltage = 1e-300;  // the voltage ratio 1e450 overflows
  EXPECT_NEAR(Field(model, kVoltageLevel), 9000, 1e-9);
  EXPECT_FALSE(model.Representable()) << "the voltage ratio itself cannot be shown";
}

TEST(DecibelModel, NoUpdateLeavesAFieldInfiniteOrNan) {
  const double extremes[] = {-1e308, -5000, -1, 0, 5e-324, 1e-300, 1e-150, 1, 1e150, 1e300, 1.7e308};
  for (const double reference : {1e-15, 1.0, 1e3}) {
    DecibelModel start;
    start.ReferencePower = reference;
    start.ReferenceVoltage = reference;
    for (int index = 0; index < kDecibelFieldCount; ++index) {
      for (const double x : extremes) {
        const std::optional<DecibelModel> model = start.WithField(index, x);
        if (!model) continue;
        for (int shown = 0; shown < kDecibelFieldCount; ++shown) {
          EXPECT_TRUE(std::isfinite(Field(*model, shown)))
              << "field " << index << " set to " << x << " gives field " << shown << " = " << Field(*model, shown);
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvalin::physics
