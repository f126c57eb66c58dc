// The air index and the status texts of the medium menu, character for character.
#include "fields/refractive_index.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fields/number_text.hpp"

namespace korvalin::fields {
namespace {

TEST(AirIndex, StandardAirAt800nm) {
  EXPECT_EQ(FormatGeneral(AirIndex(800e-9), 7), "1.000275");
  EXPECT_EQ(FormatGeneral(AirIndex(450e-9), 7), "1.000281");
  // Dispersion: air bends blue light more than infrared.
  EXPECT_GT(AirIndex(400e-9), AirIndex(1600e-9));
}

TEST(AirIndex, StaysANumberForWavelengthsBeyondTheRangeOfItsSquare) {
  for (const double wavelength : {1e150, 1e300, 1e308}) {
    const double n = AirIndex(wavelength);
    EXPECT_TRUE(std::isfinite(n)) << wavelength;
    EXPECT_NEAR(n, AirIndex(1.0), 1e-12) << "the long-wave limit, for " << wavelength;
  }
}

TEST(MediumTexts, ExactlyAsTheStatusBarShowsThem) {
  EXPECT_EQ(VacuumStatusText("vacuum"), "index of refraction n=1 (vacuum), c=299792458 m/s");
  EXPECT_EQ(VacuumStatusText("vaccum"), "index of refraction n=1 (vaccum), c=299792458 m/s");
  const double air = AirIndex(800e-9);
  EXPECT_EQ(AirCaption(air), "air (n=1.000275)");
  EXPECT_EQ(AirStatusText(air, 800e-9), "index of refraction n=1.000275 (air @ 800nm ), c=299710028.30023 m/s");
  EXPECT_EQ(FixedAirStatusText(1.000277), "index of refraction n=1.000277 (air), c=299709438.48554 m/s");
  EXPECT_EQ(UserStatusText(1.5), "index of refraction n=1.5 (user defined), c=199861638.666667 m/s");
}

TEST(MediumTexts, TheWavelengthIsRoundedToWholeNanometres) {
  EXPECT_NE(AirStatusText(1.0003, 799.6e-9).find("(air @ 800nm )"), std::string::npos);
  EXPECT_NE(AirStatusText(1.0003, 1064.4e-9).find("(air @ 1064nm )"), std::string::npos);
}

}  // namespace
}  // namespace korvalin::fields
