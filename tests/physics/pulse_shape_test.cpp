// The pulse shapes: each constant against its closed form to the last digit, and against what it
// means for the profile itself (half the peak at ±FWHM/2, the area, the spectrum's width).
#include "physics/pulse_shape.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::ln2;
using std::numbers::pi;

const char* Name(PulseShape shape) {
  switch (shape) {
    case PulseShape::Gaussian:
      return "gaussian";
    case PulseShape::Sech2:
      return "sech²";
    case PulseShape::Rectangular:
      return "rectangular";
  }
  return "?";
}

// The area under the profile of FWHM 1 by the trapezoid rule over ±40 FWHM.
double Area(PulseShape shape) {
  constexpr int kSteps = 160000;
  constexpr double kReach = 40;
  const double step = 2 * kReach / kSteps;
  double area = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const double weight = i == 0 || i == kSteps ? 0.5 : 1;
    area += weight * PulseProfile(shape, 1, -kReach + i * step);
  }
  return area * step;
}

TEST(PulseShape, TheConstantsAreTheDoublesNearestTheirClosedForms) {
  // The closed forms to 20 digits; a double literal rounds them to the nearest double.
  const struct {
    const char* what;
    double constant;
    double nearest;
  } cases[] = {
      {"2 acosh(sqrt 2)", kSech2Width, 1.7627471740390860505},
      {"2 ln2 / pi", kGaussianTimeBandwidth, 0.44127120030530318679},
      {"(2 acosh(sqrt 2) / pi)^2", kSech2TimeBandwidth, 0.31483304429504974239},
      {"sqrt(pi / (4 ln2))", EnergyFactor(PulseShape::Gaussian), 1.0644670194312261793},
      {"1 / ln(1 + sqrt 2)", EnergyFactor(PulseShape::Sech2), 1.1345926571065109841},
  };
  for (const auto& c : cases) EXPECT_EQ(c.constant, c.nearest) << c.what;
}

TEST(PulseShape, EveryProfileIsHalfItsPeakAtHalfTheFwhmAndItsAreaIsTheEnergyFactor) {
  for (const PulseShape shape : {PulseShape::Gaussian, PulseShape::Sech2, PulseShape::Rectangular}) {
    EXPECT_EQ(PulseProfile(shape, 2e-15, 0), 1) << Name(shape);
    EXPECT_NEAR(PulseProfile(shape, 2e-15, 1e-15), 0.5, 1e-15) << Name(shape);
    EXPECT_NEAR(PulseProfile(shape, 2e-15, -1e-15), 0.5, 1e-15) << Name(shape);
    EXPECT_NEAR(Area(shape), EnergyFactor(shape), 1e-9) << Name(shape);
  }
}

// The power spectrum of a pulse whose field is √(profile), at frequency f (in 1/FWHM) relative
// to its peak, by the trapezoid rule over ±40 FWHM: the field is even, so its transform is real.
double PowerSpectrum(PulseShape shape, double f) {
  constexpr int kSteps = 160000;
  constexpr double kReach = 40;
  const double step = 2 * kReach / kSteps;
  double at = 0;
  double peak = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = -kReach + i * step;
    const double field = (i == 0 || i == kSteps ? 0.5 : 1) * std::sqrt(PulseProfile(shape, 1, t));
    at += field * std::cos(2 * pi * f * t);
    peak += field;
  }
  return at * at / (peak * peak);
}

TEST(PulseShape, TheTimeBandwidthProductIsTheSpectralFwhmOfAPulseOfFwhmOne) {
  const struct {
    PulseShape shape;
    double product;
  } cases[] = {{PulseShape::Gaussian, kGaussianTimeBandwidth}, {PulseShape::Sech2, kSech2TimeBandwidth}};
  for (const auto& c : cases) EXPECT_NEAR(PowerSpectrum(c.shape, c.product / 2), 0.5, 1e-9) << Name(c.shape);
}

TEST(PulseShape, RoundedToDecimalsGivesTheDoubleOfTheRoundedLiteral) {
  EXPECT_EQ(RoundedToDecimals(kGaussianTimeBandwidth, 4), 0.4413);
  EXPECT_EQ(RoundedToDecimals(kGaussianTimeBandwidth, 3), 0.441);
  EXPECT_EQ(RoundedToDecimals(kSech2TimeBandwidth, 4), 0.3148);
  EXPECT_EQ(RoundedToDecimals(0.31486, 4), 0.3149) << "to the nearest, not down";
}

}  // namespace
}  // namespace korvalin::physics
