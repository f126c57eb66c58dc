// The status texts of the medium menu, character for character.
#include "fields/core/medium_texts.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fields/core/number_text.hpp"
#include "physics/air_index.hpp"

namespace korvalin::fields {
namespace {

TEST(MediumTexts, ExactlyAsTheStatusBarShowsThem) {
  EXPECT_EQ(VacuumStatusText("vacuum"), "index of refraction n=1 (vacuum), c=299792458 m/s");
  EXPECT_EQ(VacuumStatusText("vaccum"), "index of refraction n=1 (vaccum), c=299792458 m/s");
  const double air = physics::AirIndex(800e-9);
  EXPECT_EQ(AirCaption(air), "air (n=1.000275)");
  EXPECT_EQ(AirStatusText(air, 800e-9), "index of refraction n=1.000275 (air @ 800nm ), c=299710028.30023 m/s");
  EXPECT_EQ(FixedAirStatusText(1.000277), "index of refraction n=1.000277 (air), c=299709438.48554 m/s");
  EXPECT_EQ(UserStatusText(1.5), "index of refraction n=1.5 (user defined), c=199861638.666667 m/s");
  EXPECT_EQ(UserCaption(1.5), "user defined (n=1.5)");
}

TEST(MediumTexts, TheWavelengthIsRoundedToWholeNanometres) {
  EXPECT_NE(AirStatusText(1.0003, 799.6e-9).find("(air @ 800nm )"), std::string::npos);
  EXPECT_NE(AirStatusText(1.0003, 1064.4e-9).find("(air @ 1064nm )"), std::string::npos);
}

}  // namespace
}  // namespace korvalin::fields
