// The spectral model: every field's formula against its inverse, the region names and colours.
#include "physics/spectral_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace korvalin::physics {
namespace {

TEST(SpectralModel, EachFieldReadsBackTheValueItWroteInVacuumAndInAMedium) {
  const double values[kSpectralFieldCount] = {532e-9, 4e14,  1.5e6, 2.1,  -3e-10,  5e11,
                                              -16.7,  -2e-3, 1e-12, 6e-4, -3.3e-13};
  for (const double c : {kVacuumLightSpeed, kVacuumLightSpeed / 1.5}) {
    SpectralModel model;
    model.MediumLightSpeed = c;
    model.Frequency = 3.7e14;
    for (int index = 0; index < kSpectralFieldCount; ++index) {
      const double x = values[index];
      model.SetFromField(index, x);
      const std::optional<double> back = model.FieldValue(index);
      ASSERT_TRUE(back.has_value()) << index;
      EXPECT_NEAR(*back, x, std::abs(x) * 1e-9) << "field " << index << " in c=" << c;
    }
  }
}

TEST(SpectralModel, APositiveWavelengthDifferenceIsANegativeFrequencyDifference) {
  SpectralModel model;
  model.SetFromField(kWavelength, 800e-9);
  model.SetFromField(kWavelengthDifference, 1e-9);
  EXPECT_NEAR(model.FrequencyDifference, -468.42553e9, 1e4);
  EXPECT_LT(*model.FieldValue(kBeatPeriod), 0);
  EXPECT_FALSE(model.FieldValue(kSpectralFieldCount).has_value());
}

// Reference width conversions in extended precision. For the frequency difference the root's
// difference is taken from its series where it would cancel, so the reference keeps its digits
// at every linewidth.
long double FrequencyDifferenceReference(long double nu, long double dl) {
  const long double c = kVacuumLightSpeed;
  const long double a = nu * dl / c;
  const long double rootLessOne = std::abs(a) < 1e-2L ? a * a / 2 - a * a * a * a / 8 + a * a * a * a * a * a / 16 -
                                                            5 * a * a * a * a * a * a * a * a / 128
                                                      : std::sqrt(1 + a * a) - 1;
  return -2 * c * rootLessOne / dl;
}

long double WavelengthDifferenceReference(long double nu, long double dnu) {
  return -static_cast<long double>(kVacuumLightSpeed) * dnu / (nu * nu - dnu * dnu / 4);
}

TEST(SpectralModel, WidthConversionsKeepTheirDigitsDownToTheNarrowestLines) {
  SpectralModel model;
  model.SetFromField(kWavelength, 800e-9);
  const double nu = model.Frequency;
  for (double ratio = 1e-9; ratio <= 1; ratio *= 10) {
    const double dl = 800e-9 * ratio;
    ASSERT_TRUE(model.SetFromField(kWavelengthDifference, dl)) << ratio;
    const long double expected = FrequencyDifferenceReference(nu, dl);
    EXPECT_NEAR(model.FrequencyDifference / expected, 1, 1e-14) << "linewidth " << ratio << " of the wavelength";
    EXPECT_NEAR(*model.FieldValue(kWavelengthDifference) / dl, 1, 1e-14) << "round trip at " << ratio;

    const double dnu = -nu * ratio;
    model.SetFromField(kFrequencyDifference, dnu);
    EXPECT_NEAR(*model.FieldValue(kWavelengthDifference) / WavelengthDifferenceReference(nu, dnu), 1, 1e-14)
        << "frequency width " << ratio << " of the frequency";
  }
  model.SetFromField(kFrequencyDifference, 1e3);
  EXPECT_NEAR(*model.FieldValue(kWavelengthDifference) / WavelengthDifferenceReference(nu, 1e3), 1, 1e-15)
      << "a kilohertz";
}

TEST(SpectralModel, AnUpdateThatOverflowsIsRefusedAndLeavesTheModelAsItWas) {
  const struct {
    int index;
    double x;
  } cases[] = {
      {kWavelength, 1e-309},
      {kWavenumber, 1e300},
      {kPhotonEnergy, 1e300},
      {kWavelengthDifference, 1e300},
      {kWavenumberDifference, -1e300},
      {kEnergyDifference, 1e300},
      {kBeatPeriod, 1e-320},
      {kCoherenceLength, -1e-320},
      {kLifetime, 1e-320},
  };
  for (const auto& c : cases) {
    SpectralModel model;
    model.Frequency = 3.7e14;
    model.FrequencyDifference = -4.7e11;
    EXPECT_FALSE(model.SetFromField(c.index, c.x)) << "field " << c.index << " set to " << c.x;
    EXPECT_EQ(model.Frequency, 3.7e14) << "field " << c.index << " set to " << c.x;
    EXPECT_EQ(model.FrequencyDifference, -4.7e11) << "field " << c.index << " set to " << c.x;
  }
}

TEST(SpectralModel, TheRegionWavelengthUses299790NotTheSpeedOfLight) {
  SpectralModel model;
  model.Frequency = 1e14;  // 100 THz
  EXPECT_DOUBLE_EQ(model.RegionWavelength(), 2997.9);
  EXPECT_DOUBLE_EQ(model.VacuumWavelength(), 2.99792458e-6);
}

TEST(RegionNames, EveryBandHoldingTheWavelengthBothEndsIncluded) {
  const struct {
    double nanometres;
    const char* names;
  } cases[] = {
      {800, " NIR"},        {435, " violet blue"}, {510, " cyan green"}, {250, " FUV UV-C"},
      {532, " green"},      {450, " blue"},        {10, " x-ray EUV"},   {0, " x-ray"},
      {492, " blue green"}, {720, " red NIR"},     {2000000, ""},        {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RegionNames(c.nanometres), c.names) << c.nanometres << " nm";
}

TEST(ApproximateColour, RampsOverTheVisibleBandDimmedTowardsItsEnds) {
  const struct {
    double nanometres;
    Rgb expected;
  } cases[] = {
      {380, {97, 0, 97}},   {400, {131, 0, 181}}, {440, {0, 0, 255}},   {500, {0, 255, 146}}, {532, {101, 255, 0}},
      {600, {255, 190, 0}}, {645, {255, 0, 0}},   {700.9, {255, 0, 0}}, {780, {97, 0, 0}},    {780.9, {95, 0, 0}},
      {781, {0, 0, 0}},     {379.99, {0, 0, 0}},  {800, {0, 0, 0}},     {1e300, {0, 0, 0}},   {std::nan(""), {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Rgb rgb = ApproximateColour(c.nanometres);
    EXPECT_EQ(rgb, c.expected) << c.nanometres << " nm gave " << int{rgb.red} << "," << int{rgb.green} << ","
                               << int{rgb.blue};
  }
}

}  // namespace
}  // namespace korvalin::physics
