// The abscissae helpers of plots.
#include "physics/plot.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace korvalin::physics {
namespace {

TEST(InsertAbscissa, ReturnsTheIndexOfTheValueAlsoWhenTheVectorGrows) {
  const struct {
    double x;
    std::size_t index;
    std::size_t size;
  } cases[] = {{-1, 0, 6}, {0.3, 2, 6}, {0.25, 1, 5}, {2, 5, 6}, {1, 4, 5}};
  for (const auto& c : cases) {
    std::vector<double> xs = EvenlySpaced(0, 1, 5);
    xs.shrink_to_fit();  // full, so an insert reallocates
    EXPECT_EQ(InsertAbscissa(xs, c.x), c.index) << "x = " << c.x;
    EXPECT_EQ(xs.size(), c.size) << "x = " << c.x;
    EXPECT_EQ(xs.at(c.index), c.x) << "x = " << c.x;
  }
}

}  // namespace
}  // namespace korvalin::physics
