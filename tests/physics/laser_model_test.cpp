// The laser model: a Ti:sapphire oscillator focussed by a 50 mm lens, each field against its
// inverse for every shape, a continuous wave, the damage margin's range and refused updates.
#include "physics/laser_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace korvalin::physics {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

double Field(const LaserModel& model, int index) {
  const std::optional<double> value = model.FieldValue(index);
  EXPECT_TRUE(value.has_value()) << "field " << index;
  return value.value_or(kNan);
}

LaserModel WithShape(LaserShape shape) {
  LaserModel model;
  model.Shape = shape;
  return model;
}

// 800 nm, 12 fs sech², 80 MHz, 2 W, beam radius 1 mm, M² 1, f 50 mm: the model's start state.
TEST(LaserModel, TheOscillatorFocussedByFiftyMillimetresGivesTheReferenceNumbers) {
  struct Case {
    int field;
    double expected;  // SI units; fluences and intensities per m²
  };
  constexpr Case kCases[] = {
      {kLaserPulseEnergy, 25e-9},         {kLaserPeakPower, 1.8362e6},        {kLaserWaistRadius, 12.732e-6},
      {kLaserRayleighRange, 0.63662e-3},  {kLaserPeakIntensity, 7.2107e15},   {kLaserPeakFluence, 9.8175e1},
      {kLaserAverageIntensity, 7.8540e9}, {kLaserPhotonsPerPulse, 1.0068e11}, {kLaserPhotonsPerSecond, 8.0546e18},
  };
  const LaserModel model;
  for (const Case& c : kCases) {
    EXPECT_NEAR(Field(model, c.field) / c.expected, 1, 6e-5) << "field " << c.field;
  }
  // The peak power is 0.88137·E/τ for sech² pulses.
  EXPECT_NEAR(Field(model, kLaserPeakPower) * 12e-15 / 25e-9, 0.88137, 1e-5);
  EXPECT_FALSE(model.FieldValue(kLaserFieldCount).has_value());
}

TEST(LaserModel, EachFieldReadsBackTheValueItWroteForEveryShape) {
  // One value per field, far from the start state; the margin is derived only.
  constexpr double kValues[kLaserFieldCount - 1] = {1064e-9, 2e-9, 1e3,  0.5, 3e-6, 7e3,  4e-3, 1.3, 0.2,
                                                    30e-6,   2e-3, 1e13, 4e3, 2e6,  1e10, 2e17, 5e4, 1e-9};
  for (const LaserShapeRow& row : kLaserShapes) {
    const LaserModel start = WithShape(row.shape);
    for (int index = 0; index < kLaserFieldCount - 1; ++index) {
      const std::optional<LaserModel> model = start.WithField(index, kValues[index]);
      if (!start.FieldValue(index)) {
        EXPECT_FALSE(model.has_value()) << row.name << " takes field " << index;
        continue;
      }
      ASSERT_TRUE(model.has_value()) << row.name << " refuses field " << index << " = " << kValues[index];
      EXPECT_NEAR(Field(*model, index) / kValues[index], 1, 1e-12) << row.name << ", field " << index;
    }
  }
}

TEST(LaserModel, AContinuousWaveHasNoPulsesAndItsPeakIsItsAverage) {
  const LaserModel model = WithShape(LaserShape::ContinuousWave);
  for (const int index : {kLaserPulseDuration, kLaserRepetitionRate, kLaserPulseEnergy, kLaserPeakFluence,
                          kLaserPhotonsPerPulse, kLaserDamageMargin}) {
    EXPECT_FALSE(model.FieldValue(index).has_value()) << "field " << index;
  }
  EXPECT_EQ(Field(model, kLaserPeakPower), 2.0);
  EXPECT_EQ(Field(model, kLaserPeakIntensity), Field(model, kLaserAverageIntensity));
  EXPECT_NEAR(Field(model, kLaserAverageIntensity), 7.8540e9, 1e5);
}

TEST(LaserModel, AnotherShapeKeepsTheAveragePowerAndTheEnergy) {
  const LaserModel model = WithShape(LaserShape::Gaussian);
  EXPECT_EQ(Field(model, kLaserAveragePower), 2.0);
  EXPECT_NEAR(Field(model, kLaserPulseEnergy), 25e-9, 1e-20);
  EXPECT_NEAR(Field(model, kLaserPeakPower) * 1.0644670194312 * 12e-15 / 25e-9, 1, 1e-12);
}

TEST(LaserModel, TheMarginScalesTheThresholdOnlyBetweenTenPicosecondsAndAHundredNanoseconds) {
  struct Case {
    double duration;
    double thresholdDuration;
    std::optional<double> margin;  // 10 J/cm² scaled by √(τ/τ_ref) over 9.8175e-3 J/cm²
  };
  const double fluence = 9.8174770424681e1;
  const Case kCases[] = {
      {12e-15, 10e-9, std::nullopt},
      {9.9e-12, 10e-9, std::nullopt},
      {10e-12, 10e-9, 10e4 * std::sqrt(1e-3) / fluence},
      {1e-9, 10e-9, 10e4 * std::sqrt(0.1) / fluence},
      {100e-9, 10e-9, 10e4 * std::sqrt(10.0) / fluence},
      {100 * 1e-9, 10 * 1e-9, 10e4 * std::sqrt(10.0) / fluence},
      {101e-9, 10e-9, std::nullopt},
      {1e-9, 1e-12, std::nullopt},
      {1e-9, 1e-6, std::nullopt},
  };
  for (const Case& c : kCases) {
    LaserModel model;
    model.PulseDuration = c.duration;
    model.ThresholdDuration = c.thresholdDuration;
    const std::optional<double> margin = model.FieldValue(kLaserDamageMargin);
    ASSERT_EQ(margin.has_value(), c.margin.has_value()) << "tau " << c.duration << ", tau_ref " << c.thresholdDuration;
    if (margin) {
      EXPECT_NEAR(*margin / *c.margin, 1, 1e-12) << "tau " << c.duration;
    }
  }
  LaserModel continuous = WithShape(LaserShape::ContinuousWave);
  continuous.PulseDuration = 1e-9;
  EXPECT_FALSE(continuous.FieldValue(kLaserDamageMargin).has_value());
}

TEST(LaserModel, RefusesWhatNoLaserOrNoDoubleHolds) {
  struct Case {
    int field;
    double value;
  };
  constexpr Case kCases[] = {
      {kLaserWavelength, 0},
      {kLaserAveragePower, -1},
      {kLaserPulseDuration, kNan},
      {kLaserBeamQuality, 0.99},
      {kLaserDamageMargin, 2},
      {kLaserFieldCount, 1},
      {kLaserPulseDuration, 1e-320},
      // A waist of 1e-300 m puts the intensities past the doubles.
      {kLaserWaistRadius, 1e-300},
      {kLaserPeakPower, 1e308},
  };
  const LaserModel model;
  for (const Case& c : kCases) {
    EXPECT_FALSE(model.WithField(c.field, c.value).has_value()) << "field " << c.field << " = " << c.value;
  }
}

}  // namespace
}  // namespace korvalin::physics
