// A plot as plain data: curves sampled on one shared abscissa, the marks that point at the
// window's values and shaded ranges. The windows draw it and export it; tests read it directly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalin::physics {

// An axis in the unit it is drawn in; the chart shows [min, max], its ends moved out to round
// numbers.
struct PlotAxis {
  std::string quantity;  // "angle in vacuum"
  std::string unit;      // "deg"; empty for a pure number
  double min = 0;
  double max = 1;
};

// One curve: its values in the y axis's unit at every abscissa of its plot, meant to be finite
// (FinitePart leaves out any that is not).
struct PlotCurve {
  std::string name;
  std::vector<double> y;
  // The legend's entry where several curves are one quantity (the two sides of an envelope): they
  // are drawn in one colour under one entry. Empty: the name is the entry.
  std::string entry = {};
};

enum class MarkDirection { Vertical, Horizontal };

// A straight line at a value of the window's: a vertical one at an abscissa, a horizontal one at
// an ordinate. Its label says what it is and carries the value ("Brewster angle 56.60°"); its
// name says what it is alone ("Brewster angle"), for a chart beside the fields that show the
// value, which then keeps its legend as the value moves. An empty name stands for the label.
struct PlotMark {
  std::string label;
  MarkDirection direction = MarkDirection::Vertical;
  double value = 0;
  std::string name;
};

// A shaded range of abscissae (the region of total reflection).
struct PlotBand {
  std::string label;
  double from = 0;
  double to = 0;
};

struct Plot {
  std::string title;
  PlotAxis x;
  PlotAxis y;
  std::vector<double> xs;  // ascending
  std::vector<PlotCurve> curves;
  std::vector<PlotMark> marks;
  std::vector<PlotBand> bands;
};

// A unit an axis can be drawn in: a value in SI units divided by factor is the drawn value.
struct AxisUnit {
  std::string name;
  double factor = 1;
};

// Whether every abscissa, curve value, mark and band end is a finite number.
[[nodiscard]] bool AllFinite(const Plot& plot);
// The plot without what no chart can draw: every abscissa that is not finite or at which some
// curve's value is not, with those values; every mark and band that is not finite.
[[nodiscard]] Plot FinitePart(Plot plot);
// Whether the plot has a curve with a point, once FinitePart has left out what is not finite.
[[nodiscard]] bool HasFinitePoint(const Plot& plot);
// What a written plot says in place of its curves when it has no finite point.
inline constexpr std::string_view kNothingFiniteToDraw = "nothing finite to draw";

// n abscissae from `from` to `to`, both included, evenly spaced (n ≥ 2).
[[nodiscard]] std::vector<double> EvenlySpaced(double from, double to, int n);
// The abscissae with x inserted in order (not twice), so a curve passes exactly through the value
// a window shows there. Returns x's index.
std::size_t InsertAbscissa(std::vector<double>& xs, double x);

}  // namespace korvalin::physics
