// The focussing model: the start state, both regimes of calcK and their poles, RealPower, and the
// updates that move the focal length, the beam or the wavelength.
#include "physics/focussing_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace korvalin::physics {
namespace {

// The window's start: D = f = 5 mm, 800 nm, beam FWHM 5 mm, in vacuum.
FocussingModel StartModel() {
  FocussingModel model;
  model.SetFromField(kPupilDiameter, 5e-3);
  model.SetFromField(kFocalLength, 5e-3);
  model.SetFromField(kFocusWavelength, 800e-9);
  model.SetFromField(kBeamFwhm, 5e-3);
  return model;
}

double Field(FocussingModel& model, int index) {
  const std::optional<double> x = model.FieldValue(index);
  EXPECT_TRUE(x.has_value()) << "field " << index;
  return x.value_or(std::nan(""));
}

TEST(FocussingModel, StartStateIsTruncatedWithHalfThePowerLost) {
  FocussingModel model = StartModel();
  const struct {
    int index;
    double expected;
    double tolerance;
  } cases[] = {
      {kNumericalAperture, 0.5, 1e-15}, {kFNumber, 1, 1e-15},
      {kRimIntensity, 0.5, 1e-12},      {kBeamE2Diameter, 8.493e-3, 1e-6},
      {kKFactor, 0.53116, 5e-6},        {kSpotFwhm, 849.9e-9, 0.1e-9},
      {kSpotE2Diameter, 1370e-9, 1e-9}, {kTruncationLosses, 0.5, 1e-12},
  };
  for (const auto& c : cases) EXPECT_NEAR(Field(model, c.index), c.expected, c.tolerance) << "field " << c.index;
  EXPECT_EQ(model.Regime, "(truncated gaussian regime)");
  EXPECT_FALSE(model.FieldValue(kFocussingFieldCount).has_value());
}

TEST(RealPower, SquaresPositiveBasesAndWholePowersOfNegativeOnes) {
  const struct {
    double x;
    double y;
    std::optional<double> expected;
  } cases[] = {
      {3, 2, 9},
      {-3, 2, 9},
      {2, 0.5, std::sqrt(2.0)},
      {-2, 3, -8},
      {-2, 4, 16},
      {0, 3, 0},
      {0, 2, 0},
      {0, 2.179, std::nullopt},
      {-1, 0.5, std::nullopt},
      {-2, -2, std::nullopt},
      {4, -1, 0.25},
  };
  for (const auto& c : cases) {
    const std::optional<double> p = RealPower(c.x, c.y);
    ASSERT_EQ(p.has_value(), c.expected.has_value()) << c.x << "^" << c.y;
    if (p) {
      EXPECT_NEAR(*p, *c.expected, 1e-12) << c.x << "^" << c.y;
    }
  }
}

TEST(GaussRatio, HalfTheFwhmFromTheCentreIsHalfThePeak) {
  EXPECT_NEAR(GaussRatio(5e-3, 2.5e-3), 0.5, 1e-15);
  EXPECT_EQ(GaussRatio(1e-300, 1e300), 0.0) << "far out, 0 rather than a number that overflowed";
}

TEST(CalcK, ANarrowBeamFocussesAsAPureGaussian) {
  // FWHM 0.5 mm at a 5 mm pupil: T = 0.17, below both poles of the fits.
  const KFactors k = calcK(5e-3, 5e-3, 0.5e-3);
  EXPECT_FALSE(k.truncated);
  EXPECT_NEAR(k.E2, 2 / std::numbers::pi * 5e-3 / (0.5e-3 * kFwhmToE2), 1e-12);
  EXPECT_NEAR(k.Fwhm, k.E2 / kFwhmToE2, 1e-15);
}

TEST(CalcK, ABeamWiderThanTwiceTheFocalLengthLeavesOnlyTheFits) {
  // r ≥ 1 makes the pure estimate 0; both fits are positive at T = 1.7.
  const KFactors k = calcK(50e-3, 5e-3, 50e-3);
  EXPECT_TRUE(k.truncated);
  EXPECT_NEAR(k.Fwhm, 0.53116, 5e-6);
}

TEST(CalcK, EveryBeamInsideTwiceTheFocalLengthGivesPositiveFiniteFactors) {
  // Including the beams right at the poles of both fits, where a fit is no number.
  const double d = 5e-3;
  std::vector<double> ratios = {
      0.2161, 0.2816, std::nextafter(0.2161, 1.0), std::nextafter(0.2816, 0.0), std::nextafter(0.2816, 1.0), 1e-300};
  for (double t = 0.005; t < 3; t += 0.005) ratios.push_back(t);
  for (const double t : ratios) {
    const double fwhm = t * d / kFwhmToE2;
    const KFactors k = calcK(d, 1.0, fwhm);
    EXPECT_TRUE(std::isfinite(k.E2) && k.E2 > 0) << "T=" << t << " gave " << k.E2;
    EXPECT_TRUE(std::isfinite(k.Fwhm) && k.Fwhm > 0) << "T=" << t << " gave " << k.Fwhm;
    if (t <= 0.2816) {
      EXPECT_FALSE(k.truncated) << "T=" << t;
    }
  }
}

TEST(FocussingModel, FractionsStayStrictlyBetween0And1WhereTheGaussianUnderflows) {
  for (const double fwhm : {1e-9, 1e3}) {
    FocussingModel model = StartModel();
    model.SetFromField(kBeamFwhm, fwhm);
    for (const int index : {kRimIntensity, kTruncationLosses}) {
      const double x = Field(model, index);
      EXPECT_TRUE(x > 0 && x < 1) << "beam FWHM " << fwhm << " field " << index << " gave " << x;
    }
  }
}

// The focal length from an NA, and the NA and f-number it shows, keep their digits where a
// partial product of the formula would pass through the subnormal doubles or overflow.
TEST(FocussingModel, TheApertureFormulasKeepTheirDigitsWherePartialProductsLeaveTheNormalRange) {
  struct Case {
    double na, n, d;
  };
  for (const Case c : {Case{1.68e125, 6.667e35, 1.541e-197}, Case{1e-300, 1e-100, 1e10}, Case{0.25, 1.5, 5e-3}}) {
    FocussingModel model = StartModel();
    model.ImmersionIndex = c.n;
    model.PupilDiameter = c.d;
    ASSERT_TRUE(model.SetFromField(kNumericalAperture, c.na)) << c.na << " " << c.n << " " << c.d;
    // The wider exponent range of long double holds every partial product of the reference.
    const long double f = static_cast<long double>(c.d) * c.n / (2.0L * c.na);
    EXPECT_NEAR(model.FocalLength / static_cast<double>(f), 1, 1e-15) << c.na << " " << c.n << " " << c.d;
    EXPECT_NEAR(Field(model, kNumericalAperture) / c.na, 1, 1e-15) << c.na << " " << c.n << " " << c.d;
    const long double fNumber = f / (static_cast<long double>(c.d) * c.n);
    EXPECT_NEAR(Field(model, kFNumber) / static_cast<double>(fNumber), 1, 1e-15) << c.na << " " << c.n << " " << c.d;
  }
}

TEST(FocussingModel, AnFNumberKeepsThePupilAndMovesTheFocalLength) {
  for (const double n : {1.0, 1.5}) {
    FocussingModel model = StartModel();
    model.ImmersionIndex = n;
    model.SetFromField(kFNumber, 2);
    EXPECT_NEAR(model.FocalLength, 10e-3 * n, 1e-15) << n;
    EXPECT_NEAR(Field(model, kNumericalAperture), 0.25, 1e-15) << n;
    EXPECT_EQ(model.PupilDiameter, 5e-3) << n;
  }
}

TEST(FocussingModel, ARimIntensityOfEMinus2MakesTheBeamFillThePupil) {
  FocussingModel model = StartModel();
  model.SetFromField(kRimIntensity, 0.135335);
  EXPECT_NEAR(Field(model, kBeamE2Diameter), 5e-3, 1e-8);
  EXPECT_NEAR(Field(model, kTruncationLosses), 0.135335, 1e-7);
  for (const double v : {0.0, 1.0}) {
    model.SetFromField(kRimIntensity, v);
    EXPECT_NEAR(Field(model, kBeamE2Diameter), 5e-3, 1e-8) << "rim intensity " << v << " is ignored";
  }
}

TEST(FocussingModel, AnUpdateThatOverflowsIsRefusedAndLeavesTheModelAsItWas) {
  const struct {
    int index;
    double v;
  } cases[] = {{kNumericalAperture, 1e-320},
               {kFNumber, 1e-320},
               {kBeamFwhm, 1e-320},
               {kBeamFwhm, 1.7e308},
               {kRimIntensity, 1 - 1e-16}};
  for (const auto& c : cases) {
    FocussingModel model = StartModel();
    // A huge pupil, so that a rim intensity near 1 overflows the beam.
    model.SetFromField(kPupilDiameter, c.index == kRimIntensity ? 1e302 : 5e-3);
    const FocussingModel before = model;
    EXPECT_FALSE(model.SetFromField(c.index, c.v)) << "field " << c.index << " set to " << c.v;
    EXPECT_EQ(model.FocalLength, before.FocalLength) << "field " << c.index << " set to " << c.v;
    EXPECT_EQ(model.BeamFwhm, before.BeamFwhm) << "field " << c.index << " set to " << c.v;
  }
}

}  // namespace
}  // namespace korvalin::physics
