// The numbers in plot labels.
#include "physics/plot_label.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace korvalin::physics {
namespace {

TEST(LabelNumber, RoundsToSignificantDigitsKeepingTrailingZeros) {
  const struct {
    double value;
    int digits;
    const char* expected;
  } cases[] = {
      {56.6, 4, "56.60"},
      {0.1353352832, 3, "0.135"},
      {44.6518, 3, "44.7"},
      {-44.6518, 4, "-44.65"},
      {999.96, 4, "1000"},
      {800, 4, "800.0"},
      {1064, 3, "1064"},
      {0.00012345, 3, "0.000123"},
      {0.000012345, 3, "1.23e-05"},
      {1234567, 3, "1.23e+06"},
      {0, 3, "0"},
      {std::numeric_limits<double>::infinity(), 3, "inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LabelNumber(c.value, c.digits), c.expected) << c.value << " to " << c.digits << " digits";
  }
}

}  // namespace
}  // namespace korvalin::physics
