// The Chebyshev machinery against analytic derivatives, the glass dispersion, the chirped pulse
// and the short-pulse model's start state, shapes and refusals.
#include "physics/short_pulse_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "physics/air_index.hpp"
#include "physics/constants.hpp"

namespace korvalin::physics {
namespace {

TEST(Chebyshev, TheFitAndItsDerivativesMatchAnalyticFunctions) {
  const struct {
    const char* name;
    double a, b, x;
    double (*f)(double);
    double (*f1)(double);
    double (*f2)(double);
    double tolerance;  // relative to the largest value of each
  } cases[] = {
      {"exp on [0, 1]", 0, 1, 0.3, [](double x) { return std::exp(x); }, [](double x) { return std::exp(x); },
       [](double x) { return std::exp(x); }, 1e-11},
      {"sin on [-2, 3]", -2, 3, 1.1, [](double x) { return std::sin(x); }, [](double x) { return std::cos(x); },
       [](double x) { return -std::sin(x); }, 1e-10},
      // A wavelength interval as the dispersion uses it: 100 nm wide.
      {"1/x² around 800 nm", 750e-9, 850e-9, 800e-9, [](double x) { return 1e-12 / (x * x); },
       [](double x) { return -2e-12 / (x * x * x); }, [](double x) { return 6e-12 / (x * x * x * x); }, 1e-8},
  };
  for (const auto& c : cases) {
    const ChebyshevCoefficients fit = ChebyshevFit(c.a, c.b, c.f);
    const ChebyshevCoefficients d1 = ChebyshevDerivative(c.a, c.b, fit);
    const ChebyshevCoefficients d2 = ChebyshevDerivative(c.a, c.b, d1);
    for (const double x : {c.a, c.x, c.b}) {
      EXPECT_NEAR(ChebyshevValue(c.a, c.b, fit, kChebyshevCount, x), c.f(x), 1e-13) << c.name << " at " << x;
    }
    EXPECT_NEAR(ChebyshevValue(c.a, c.b, d1, kChebyshevCount, c.x), c.f1(c.x), c.tolerance * std::abs(c.f1(c.a)))
        << c.name;
    EXPECT_NEAR(ChebyshevValue(c.a, c.b, d2, kChebyshevCount, c.x), c.f2(c.x), c.tolerance * std::abs(c.f2(c.a)))
        << c.name;
  }
}

TEST(Chebyshev, TheLastCoefficientOfTheDerivativeIsZeroAndTheNextTwiceN1TimesTheLast) {
  ChebyshevCoefficients c{};
  c[kChebyshevCount - 1] = 1;
  const ChebyshevCoefficients e = ChebyshevDerivative(-1, 1, c);
  EXPECT_EQ(e[kChebyshevCount - 1], 0);
  EXPECT_EQ(e[kChebyshevCount - 2], 78);
  EXPECT_EQ(e[kChebyshevCount - 4], 78);
  EXPECT_EQ(e[kChebyshevCount - 3], 0);
}

TEST(Dispersion, BK7At800nm) {
  const DispersionValues bk7 = Dispersion(IndexBK7, 800e-9);
  EXPECT_NEAR(bk7.n, 1.5107762, 5e-8);
  EXPECT_NEAR(bk7.GVD * 1e27, 44.651795, 5e-6) << "fs²/mm";
  // The group index n - λ dn/dλ against a central difference: the pulse is slower than its phase.
  const double h = 1e-9;
  const double slope = (IndexBK7(800e-9 + h) - IndexBK7(800e-9 - h)) / (2 * h);
  EXPECT_NEAR(kVacuumLightSpeed / bk7.GV, bk7.n - 800e-9 * slope, 1e-7);
  EXPECT_NEAR(bk7.GV, 1.9637279e8, 50);
  EXPECT_LT(bk7.GV, kVacuumLightSpeed / bk7.n);
}

TEST(ChirpedPulse, TheGlassStretchesThePulseByItsGroupDelayDispersion) {
  EXPECT_NEAR(ChirpedGaussian(44.651795e-27, 0.01, 10e-15) * 1e15, 124.20, 0.005);
  EXPECT_EQ(ChirpedGaussian(44.651795e-27, 0, 10e-15), 10e-15);
  EXPECT_EQ(ChirpedSech2(-1e-26, 0, 7e-15), 7e-15);
  // Far beyond the Fourier limit the duration is sqrt(k)·|GDD|/τ; τ⁴ would underflow here.
  EXPECT_NEAR(ChirpedGaussian(1e-26, 1, 1e-80) / (4 * std::log(2.0) * 1e-26 / 1e-80), 1, 1e-15);
  EXPECT_NEAR(ChirpedSech2(-1e-26, 1, 1e-80) / (2.04985 * 1e-26 / 1e-80), 1, 1e-15);
}

class ShortPulse : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(model.SetFromField(kCentralWavelength, 800e-9));
    ASSERT_TRUE(model.SetFromField(kPulseDuration, 10e-15));
    ASSERT_TRUE(model.SetFromField(kThickness, 0.01));
  }
  double Field(int index) const { return model.FieldValue(index).value(); }

  ShortPulseModel model;
};

TEST_F(ShortPulse, StartsWithATenFemtosecondPulseThroughOneCentimetreOfBK7) {
  const struct {
    int index;
    double value;
    double scale;
  } expected[] = {
      {kSpectralWidthField, 94.14513, 1e9},
      {kAutocorrelationWidth, 14.142271, 1e15},
      {kPulseGlassIndex, 1.5107762, 1},
      {kGroupVelocityDispersion, 44.651795, 1e27},
      {kOpticalPath, 15.107762, 1e3},
      {kGroupDelay, 50.923551, 1e12},
      {kGroupDelayDispersion, 446.51795, 1e30},
      {kChirpedDuration, 124.2, 1e15},
      {kChirpedAutocorrelationWidth, 175.65, 1e15},
      {kChirpedTimeBandwidth, 5.4774, 1},
  };
  for (const auto& e : expected) {
    EXPECT_NEAR(Field(e.index) * e.scale / e.value, 1,
                5e-8 * 1e3 / std::pow(10, std::floor(std::log10(e.value))) + (e.index >= kChirpedDuration ? 5e-5 : 0))
        << "field " << e.index;
  }
}

TEST_F(ShortPulse, Sech2KeepsTheSpectralWidthAndShortensThePulse) {
  model.SelectShape(kSech2Shape);
  ASSERT_TRUE(model.SetFromField(kCentralWavelength, model.Wavelength));
  EXPECT_NEAR(Field(kSpectralWidthField) * 1e9, 94.14513, 5e-6);
  EXPECT_NEAR(Field(kPulseDuration) * 1e15, 7.138322, 5e-7);
  EXPECT_NEAR(Field(kAutocorrelationWidth) * 1e15, 11.01253, 5e-6);
  EXPECT_NEAR(Field(kChirpedDuration) * 1e15, 128.42, 0.005);
}

TEST_F(ShortPulse, TheSpectralWidthAndTheDurationsMoveEachOther) {
  ASSERT_TRUE(model.SetFromField(kSpectralWidthField, 20e-9));
  EXPECT_NEAR(Field(kPulseDuration) * 1e15, 0.441 / (kVacuumLightSpeed * 20e-9 / (800e-9 * 800e-9)) * 1e15, 1e-9);
  ASSERT_TRUE(model.SetFromField(kAutocorrelationWidth, 100e-15));
  EXPECT_NEAR(Field(kPulseDuration), 70.71e-15, 1e-24);
  EXPECT_NEAR(Field(kSpectralWidthField), 0.441 / 70.71e-15 * 800e-9 * 800e-9 / kVacuumLightSpeed, 1e-20);
}

TEST_F(ShortPulse, AnOpticalPathSetsTheThicknessAndZeroLeavesTheFourierLimit) {
  ASSERT_TRUE(model.SetFromField(kOpticalPath, 0.03));
  EXPECT_NEAR(Field(kThickness) * 1e3, 19.857, 5e-4);
  ASSERT_TRUE(model.SetFromField(kOpticalPath, 0));
  EXPECT_EQ(Field(kThickness), 0);
  EXPECT_EQ(Field(kGroupDelayDispersion), 0);
  EXPECT_EQ(Field(kChirpedDuration), Field(kPulseDuration));
  EXPECT_NEAR(Field(kChirpedTimeBandwidth), 0.441, 1e-15);
}

TEST_F(ShortPulse, AGlassChangeKeepsTheWavelengthThicknessAndPulse) {
  ASSERT_TRUE(model.SelectGlass(1));
  ASSERT_TRUE(model.SetFromField(kCentralWavelength, model.Wavelength));
  EXPECT_NEAR(Field(kPulseGlassIndex), 1.4533173, 5e-8);
  EXPECT_EQ(Field(kCentralWavelength), 800e-9);
  EXPECT_EQ(Field(kThickness), 0.01);
  EXPECT_NEAR(Field(kPulseDuration), 10e-15, 1e-29);
  ASSERT_TRUE(model.SelectGlass(5));
  EXPECT_NEAR(Field(kPulseGlassIndex), AirIndex(800e-9), 1e-12);
}

TEST_F(ShortPulse, WhatWouldBeNoNumberIsRefusedAndLeavesTheModel) {
  const struct {
    int glass;
    int index;
    double v;
  } cases[] = {
      {4, kCentralWavelength, 250e-9},  // SF11: the fit reaches below its pole at 248 nm
      {4, kCentralWavelength, 298e-9},
      {5, kCentralWavelength, 200e-9},  // air: the fit reaches below its pole at 156.2 nm
      {5, kCentralWavelength, 206e-9},
      {0, kSpectralWidthField, 1e300},  // the frequency width overflows
      {0, kPulseDuration, 1e-320},      // so does the width of a pulse this short
      {0, kAutocorrelationWidth, 1e-320},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(model.SelectGlass(c.glass));
    const ShortPulseModel before = model;
    EXPECT_FALSE(model.SetFromField(c.index, c.v)) << "field " << c.index << " " << c.v;
    for (int index = 0; index < kPulseFieldCount; ++index) {
      EXPECT_EQ(model.FieldValue(index), before.FieldValue(index)) << "field " << c.index << " " << c.v;
    }
  }
  ASSERT_TRUE(model.SelectGlass(5));
  EXPECT_TRUE(model.SetFromField(kCentralWavelength, 206.2e-9)) << "air just above where the fit reaches its pole";
  EXPECT_FALSE(model.SelectGlass(4)) << "SF11 at 206.2 nm";
  EXPECT_EQ(model.GlassDispersion, AirIndex);
  ASSERT_TRUE(model.SetFromField(kCentralWavelength, 299e-9));
  EXPECT_TRUE(model.SelectGlass(4)) << "SF11 at 299 nm";
}

}  // namespace
}  // namespace korvalin::physics
