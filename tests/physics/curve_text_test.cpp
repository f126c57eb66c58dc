// Number texts of plot labels: digits, the point whatever the locale, the readable unit.
#include "physics/curve_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <clocale>

namespace korvalin::physics {
namespace {

TEST(CurveText, SignificantDigitsKeepTheirTrailingZerosAndAPoint) {
  const struct {
    double x;
    int digits;
    const char* text;
  } cases[] = {{49, 4, "49.00"},     {0.125, 4, "0.1250"}, {1234.6, 3, "1235"},
               {0, 3, "0.00"},       {-2.5, 2, "-2.5"},    {3e20, 3, "3.00e+20"},
               {56.599, 4, "56.60"}, {9.9996, 4, "10.00"}, {0.99999999999, 4, "1.000"}};
  for (const auto& c : cases) EXPECT_EQ(SignificantText(c.x, c.digits), c.text) << c.x << " " << c.digits;
  // A locale with a decimal comma, where the system has one, changes nothing.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
    EXPECT_EQ(FixedText(56.6, 2), "56.60");
    std::setlocale(LC_ALL, "C");
  }
}

TEST(CurveText, TheReadableUnitIsTheLargestTheValueReachesOne) {
  constexpr std::array<ScaleUnit, 3> units = {{{"ps", 1e-12}, {"ns", 1e-9}, {"µs", 1e-6}}};
  const struct {
    double x;
    const char* unit;
  } cases[] = {{3.75e-8, "ns"}, {1e-9, "ns"}, {9.99e-10, "ps"}, {1e-15, "ps"}, {2, "µs"}};
  for (const auto& c : cases) EXPECT_EQ(ReadableUnit(c.x, units).name, c.unit) << c.x;
}

}  // namespace
}  // namespace korvalin::physics
