#include "physics/gaussian_beam_curves.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "physics/curve_text.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

constexpr int kPoints = 201;
// The plot about the waist reaches this many Rayleigh ranges either side.
constexpr double kRayleighRanges = 3;
// ... or this far beyond the window's distance z, where that lies further out.
constexpr double kDistanceReach = 1.2;

constexpr std::array<ScaleUnit, 5> kLengthUnits = {{
    {"nm", 1e-9},
    {"µm", 1e-6},
    {"mm", 1e-3},
    {"m", 1},
    {"km", 1e3},
}};

// A live chart names its marks without their values (the fields beside it show them), so its
// legend keeps its layout as they move; the label carries the value for a written plot.
void AddMark(Plot& plot, std::string name, double si, const ScaleUnit& unit, double at) {
  plot.marks.push_back({name + " " + SignificantText(si / unit.factor, 4) + " " + std::string(unit.name),
                        MarkDirection::Vertical, at, std::move(name)});
}

// The envelope ±radius(x) of a beam at the plot's abscissae (in xUnit), drawn in yUnit.
template <class Radius>
void AddEnvelope(Plot& plot, const Radius& radius, const ScaleUnit& xUnit, const ScaleUnit& yUnit) {
  // One quantity on both sides of the axis: one entry of the legend.
  PlotCurve upper{"beam radius", {}, "±w(z)"};
  PlotCurve lower{"−beam radius", {}, "±w(z)"};
  upper.y.reserve(plot.xs.size());
  lower.y.reserve(plot.xs.size());
  for (const double x : plot.xs) {
    const double w = radius(x * xUnit.factor) / yUnit.factor;
    upper.y.push_back(w);
    lower.y.push_back(-w);
  }
  plot.curves.push_back(std::move(upper));
  plot.curves.push_back(std::move(lower));
}

// An axis end that a chart can draw: the value, or 1 where it is no positive number.
double DrawableEnd(double x) { return IsPositive(x) ? x : 1; }

}  // namespace

Plot BeamAroundWaist(const GaussianBeamModel& model) {
  const double zR = model.RayleighRange();
  const double z = model.Distance;
  // Beyond z by a margin where a double holds it, else to z itself.
  const double beyondZ = kDistanceReach * std::fabs(z);
  const double reach = std::max(kRayleighRanges * zR, std::isfinite(beyondZ) ? beyondZ : std::fabs(z));
  const ScaleUnit xUnit = ReadableUnit(reach, kLengthUnits);
  // w0 √(1 + (z/zR)²) as √(w0² + (θ z)²): no quotient of a long distance by a short range overflows.
  const double theta = model.Divergence();
  const auto radius = [&](double x) { return std::hypot(model.WaistRadius, theta * x); };
  const double widest = radius(reach);
  const ScaleUnit yUnit = ReadableUnit(widest, kLengthUnits);

  Plot plot;
  plot.title = "beam around its waist";
  const double xEnd = DrawableEnd(reach / xUnit.factor);
  const double yEnd = DrawableEnd(widest / yUnit.factor);
  plot.x = {"distance from the waist", std::string(xUnit.name), -xEnd, xEnd};
  plot.y = {"beam radius", std::string(yUnit.name), -yEnd, yEnd};
  plot.xs = EvenlySpaced(-xEnd, xEnd, kPoints);
  for (const double at : {0.0, zR, -zR, z}) {
    if (std::fabs(at / xUnit.factor) <= xEnd) InsertAbscissa(plot.xs, at / xUnit.factor);
  }
  AddEnvelope(plot, radius, xUnit, yUnit);

  AddMark(plot, "waist w0", model.WaistRadius, yUnit, 0);
  AddMark(plot, "+zR", zR, xUnit, zR / xUnit.factor);
  AddMark(plot, "−zR", zR, xUnit, -zR / xUnit.factor);
  AddMark(plot, "distance z", z, xUnit, z / xUnit.factor);
  // What a state at the ends of the doubles leaves unfinite is left out, so the chart draws the rest.
  return FinitePart(std::move(plot));
}

Plot AfterTheLens(const GaussianBeamModel& model) {
  const double m = model.LensMagnification();
  const double newWaist = m * model.WaistRadius;
  const double newRange = m * (m * model.RayleighRange());
  const double at = model.NewWaistDistance();
  // w0′ √(1 + ((x − s′)/zR′)²) as √(w0′² + (θ′ (x − s′))²), θ′ = w0′/zR′, as about the first waist.
  const double newTheta = model.Divergence() / m;
  const auto radius = [&](double x) { return std::hypot(newWaist, newTheta * (x - at)); };
  const double reach = std::fabs(at) + kRayleighRanges * newRange;
  const ScaleUnit xUnit = ReadableUnit(reach, kLengthUnits);
  const double widest = std::max(radius(0), radius(reach));
  const ScaleUnit yUnit = ReadableUnit(widest, kLengthUnits);

  Plot plot;
  plot.title = "after the lens";
  const double xEnd = DrawableEnd(reach / xUnit.factor);
  const double yEnd = DrawableEnd(widest / yUnit.factor);
  plot.x = {"distance behind the lens", std::string(xUnit.name), 0, xEnd};
  plot.y = {"beam radius", std::string(yUnit.name), -yEnd, yEnd};
  plot.xs = EvenlySpaced(0, xEnd, kPoints);
  // Only what lies behind the lens: a virtual waist before it is the fields' to show.
  const auto behind = [&](double x) { return x >= 0 && x / xUnit.factor <= xEnd; };
  for (const double x : {at, at - newRange, at + newRange}) {
    if (behind(x)) InsertAbscissa(plot.xs, x / xUnit.factor);
  }
  AddEnvelope(plot, radius, xUnit, yUnit);

  if (behind(at)) AddMark(plot, "new waist w0′", newWaist, yUnit, at / xUnit.factor);
  if (behind(at - newRange)) AddMark(plot, "−zR′", newRange, xUnit, (at - newRange) / xUnit.factor);
  if (behind(at + newRange)) AddMark(plot, "+zR′", newRange, xUnit, (at + newRange) / xUnit.factor);
  return FinitePart(std::move(plot));
}

}  // namespace korvalin::physics
