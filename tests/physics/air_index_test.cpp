// The index of standard air against its known values and at the ends of the wavelength range.
#include "physics/air_index.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace korvalin::physics {
namespace {

TEST(AirIndex, StandardAirAt800nm) {
  EXPECT_NEAR(AirIndex(800e-9), 1.000275, 5e-7);
  EXPECT_NEAR(AirIndex(450e-9), 1.000281, 5e-7);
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

TEST(AirIndex, HasNoPhysicalIndexAtOrBetweenThePolesOfItsDispersionTerms) {
  // Wavelengths whose square makes a denominator 0, and one just short of a pole where the index
  // drops below 1: whoever takes the index keeps the one it had.
  for (const double nanometres : {82.7605888602368, 82.7, 156.17376188860607}) {
    EXPECT_FALSE(IsPhysicalIndex(AirIndex(nanometres * 1e-9))) << nanometres << " nm";
  }
  EXPECT_TRUE(IsPhysicalIndex(AirIndex(200e-9)));
}

}  // namespace
}  // namespace korvalin::physics
