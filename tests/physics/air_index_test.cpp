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

TEST(AirIndex, StaysANumberAtThePolesOfItsDispersionTerms) {
  // Typed wavelengths whose square makes a denominator exactly 0.
  for (const double nanometres : {82.7605888602368, 156.17376188860607}) {
    const double n = AirIndex(nanometres * 1e-9);
    EXPECT_TRUE(std::isfinite(n)) << nanometres << " nm gave " << n;
  }
}

}  // namespace
}  // namespace korvalin::physics
