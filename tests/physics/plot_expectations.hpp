// Checks shared by the curve tests: a plot a window can draw, and values read off a curve the way
// a user reads them, by linear interpolation between its points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "physics/plot.hpp"

namespace korvalin::physics {

// Axis ranges with min < max, strictly ascending abscissae, a finite value of every curve at each
// of them, finite marks.
inline void ExpectDrawable(const Plot& plot, const std::string& context) {
  EXPECT_LT(plot.x.min, plot.x.max) << context;
  EXPECT_LT(plot.y.min, plot.y.max) << context;
  EXPECT_FALSE(plot.xs.empty()) << context;
  EXPECT_EQ(std::adjacent_find(plot.xs.begin(), plot.xs.end(), [](double a, double b) { return !(a < b); }),
            plot.xs.end())
      << context << ": abscissae not strictly ascending";
  for (const PlotCurve& curve : plot.curves) {
    EXPECT_EQ(curve.y.size(), plot.xs.size()) << context << ", " << curve.name;
    EXPECT_TRUE(std::all_of(curve.y.begin(), curve.y.end(), [](double y) { return std::isfinite(y); }))
        << context << ", " << curve.name;
  }
  for (const PlotMark& mark : plot.marks) EXPECT_TRUE(std::isfinite(mark.value)) << context << ", " << mark.label;
}

// The abscissa where the curve, walked from point `from` in steps of `step` (±1), first reaches
// `level`, interpolated linearly; nothing if it never does.
inline std::optional<double> Crossing(const Plot& plot, const PlotCurve& curve, std::size_t from, int step,
                                      double level) {
  for (std::size_t i = from; i < plot.xs.size();) {
    const std::size_t next = step > 0 ? i + 1 : i - 1;  // wraps to a huge index below 0
    if (next >= plot.xs.size()) break;
    const double a = curve.y[i] - level;
    const double b = curve.y[next] - level;
    if (a == 0) return plot.xs[i];
    if ((a > 0) != (b > 0)) return plot.xs[i] + (plot.xs[next] - plot.xs[i]) * a / (a - b);
    i = next;
  }
  return std::nullopt;
}

inline std::size_t PeakIndex(const PlotCurve& curve) {
  return static_cast<std::size_t>(std::max_element(curve.y.begin(), curve.y.end()) - curve.y.begin());
}

// The first mark whose label begins with `start`.
inline const PlotMark* FindMark(const Plot& plot, const std::string& start) {
  const auto at = std::find_if(plot.marks.begin(), plot.marks.end(),
                               [&start](const PlotMark& mark) { return mark.label.rfind(start, 0) == 0; });
  return at == plot.marks.end() ? nullptr : &*at;
}

// The index of abscissa x, which the curve function inserted; xs.size() if it is missing.
inline std::size_t AbscissaIndex(const Plot& plot, double x) {
  return static_cast<std::size_t>(std::find(plot.xs.begin(), plot.xs.end(), x) - plot.xs.begin());
}

}  // namespace korvalin::physics
