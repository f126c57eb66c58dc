// Number texts for the labels of plots: a point as decimal separator whatever the locale, and a
// unit from a table chosen so that a value reads as a few digits before the point.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace korvalin::physics {

// x with `decimals` digits after the point ("56.60").
[[nodiscard]] std::string FixedText(double x, int decimals);
// x with `digits` significant digits, trailing zeros kept ("49.00", "0.1250"); an exponent form
// for magnitudes beyond 1e15 or below 1e-15, where no unit helps any more.
[[nodiscard]] std::string SignificantText(double x, int digits);

// A unit as a name and the SI value of one of it.
struct ScaleUnit {
  std::string_view name;
  double factor;
};

// The time units of the plots, from the smallest.
inline constexpr std::array<ScaleUnit, 6> kTimeUnits = {{
    {"fs", 1e-15},
    {"ps", 1e-12},
    {"ns", 1e-9},
    {"µs", 1e-6},
    {"ms", 1e-3},
    {"s", 1},
}};

// The largest unit of the table (ordered from the smallest) in which x is at least 1 (to a
// rounding); the smallest unit for an x below all of them.
[[nodiscard]] ScaleUnit ReadableUnit(double x, std::span<const ScaleUnit> units);

}  // namespace korvalin::physics
