// The fast J0 against the standard library's.
#include "physics/bessel_j0.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace korvalin::physics {
namespace {

TEST(BesselJ0, AgreesWithTheStandardLibraryWithin5e8OnBothSidesOfThree) {
  for (double x = -60; x <= 60; x += 0.173) {
    EXPECT_NEAR(BesselJ0(x), std::cyl_bessel_j(0.0, std::fabs(x)), 5e-8) << "x = " << x;
  }
  EXPECT_NEAR(BesselJ0(3), std::cyl_bessel_j(0.0, 3.0), 5e-8);
  EXPECT_NEAR(BesselJ0(std::nextafter(3.0, 4.0)), std::cyl_bessel_j(0.0, 3.0), 5e-8);
  EXPECT_NEAR(BesselJ0(1e6), std::cyl_bessel_j(0.0, 1e6), 5e-8);
}

}  // namespace
}  // namespace korvalin::physics
