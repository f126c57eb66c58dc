// The abscissae helpers of plots, and what of a plot is finite enough to draw.
#include "physics/plot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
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

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

std::string Text(const std::vector<double>& values) {
  std::string text;
  for (const double v : values) text += std::to_string(v) + " ";
  return text;
}

TEST(FinitePart, LeavesOutEveryAbscissaWhereTheAbscissaOrACurveIsNotFinite) {
  const struct {
    std::vector<double> xs;
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> keptXs;
    bool hasPoint;
  } cases[] = {
      {{0, 1, 2}, {1, 2, 3}, {4, 5, 6}, {0, 1, 2}, true},  {{0, 1, 2}, {1, kNan, 3}, {4, 5, 6}, {0, 2}, true},
      {{0, 1, 2}, {1, 2, 3}, {-kInf, 5, kInf}, {1}, true}, {{0, kNan, 2}, {1, 2, 3}, {4, 5, 6}, {0, 2}, true},
      {{0, 1}, {kNan, kNan}, {4, 5}, {}, false},           {{}, {}, {}, {}, false},
  };
  for (const auto& c : cases) {
    Plot plot;
    plot.xs = c.xs;
    plot.curves = {{"a", c.a}, {"b", c.b}};
    const std::string what = "xs " + Text(c.xs) + "a " + Text(c.a) + "b " + Text(c.b);
    EXPECT_EQ(HasFinitePoint(plot), c.hasPoint) << what;
    const Plot finite = FinitePart(plot);
    EXPECT_EQ(finite.xs, c.keptXs) << what;
    for (const PlotCurve& curve : finite.curves) {
      ASSERT_EQ(curve.y.size(), c.keptXs.size()) << curve.name << ", " << what;
      for (std::size_t i = 0; i < curve.y.size(); ++i) {
        const std::vector<double>& all = curve.name == "a" ? c.a : c.b;
        const std::size_t from =
            static_cast<std::size_t>(std::find(c.xs.begin(), c.xs.end(), c.keptXs[i]) - c.xs.begin());
        EXPECT_EQ(curve.y[i], all.at(from)) << curve.name << " keeps its value at " << c.keptXs[i] << ", " << what;
      }
    }
    EXPECT_TRUE(AllFinite(finite)) << what;
    EXPECT_EQ(AllFinite(plot), c.keptXs.size() == c.xs.size()) << what;
  }
}

TEST(FinitePart, DropsMarksAndBandsThatAreNotFiniteAndAPlotWithoutCurvesHasNoPoint) {
  Plot plot;
  plot.xs = {0, 1};
  plot.marks = {{"a", MarkDirection::Vertical, kNan, ""}, {"b", MarkDirection::Horizontal, 0.5, ""}};
  plot.bands = {{"c", 0, kInf}, {"d", 0, 1}};
  EXPECT_FALSE(AllFinite(plot));
  EXPECT_FALSE(HasFinitePoint(plot)) << "abscissae alone draw nothing";
  const Plot finite = FinitePart(plot);
  ASSERT_EQ(finite.marks.size(), 1u);
  EXPECT_EQ(finite.marks[0].label, "b");
  ASSERT_EQ(finite.bands.size(), 1u);
  EXPECT_EQ(finite.bands[0].label, "d");
  EXPECT_EQ(finite.xs, plot.xs);
}

}  // namespace
}  // namespace korvalin::physics
