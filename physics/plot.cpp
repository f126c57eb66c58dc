// Sampling the abscissas of plots, and keeping only what a plot can draw: its finite points.
#include "physics/plot.hpp"

#include <algorithm>
#include <cmath>

namespace korvalin::physics {
namespace {

bool Finite(double x) { return std::isfinite(x); }

// Whether the abscissa at i and every curve's value there are finite; a curve shorter than the
// abscissae has no value to spoil it.
bool FiniteAt(const Plot& plot, std::size_t i) {
  return Finite(plot.xs[i]) && std::all_of(plot.curves.begin(), plot.curves.end(), [i](const PlotCurve& curve) {
           return i >= curve.y.size() || Finite(curve.y[i]);
         });
}

bool FiniteMark(const PlotMark& mark) { return Finite(mark.value); }
bool FiniteBand(const PlotBand& band) { return Finite(band.from) && Finite(band.to); }

}  // namespace

bool AllFinite(const Plot& plot) {
  for (std::size_t i = 0; i < plot.xs.size(); ++i) {
    if (!FiniteAt(plot, i)) return false;
  }
  return std::all_of(plot.marks.begin(), plot.marks.end(), FiniteMark) &&
         std::all_of(plot.bands.begin(), plot.bands.end(), FiniteBand);
}

Plot FinitePart(Plot plot) {
  std::vector<bool> keep(plot.xs.size());
  for (std::size_t i = 0; i < keep.size(); ++i) keep[i] = FiniteAt(plot, i);
  const auto filter = [&keep](std::vector<double>& values) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i >= keep.size() || keep[i]) values[kept++] = values[i];
    }
    values.resize(kept);
  };
  filter(plot.xs);
  for (PlotCurve& curve : plot.curves) filter(curve.y);
  std::erase_if(plot.marks, [](const PlotMark& mark) { return !FiniteMark(mark); });
  std::erase_if(plot.bands, [](const PlotBand& band) { return !FiniteBand(band); });
  return plot;
}

bool HasFinitePoint(const Plot& plot) {
  for (std::size_t i = 0; i < plot.xs.size(); ++i) {
    if (FiniteAt(plot, i) && std::any_of(plot.curves.begin(), plot.curves.end(),
                                         [i](const PlotCurve& curve) { return i < curve.y.size(); })) {
      return true;
    }
  }
  return false;
}

std::vector<double> EvenlySpaced(double from, double to, int n) {
  std::vector<double> xs(static_cast<std::size_t>(std::max(n, 2)));
  const double last = static_cast<double>(xs.size() - 1);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // Interpolating from both ends makes the last abscissa exactly `to`.
    const double t = static_cast<double>(i) / last;
    xs[i] = from * (1 - t) + to * t;
  }
  xs.back() = to;
  return xs;
}

std::size_t InsertAbscissa(std::vector<double>& xs, double x) {
  const auto at = std::lower_bound(xs.begin(), xs.end(), x);
  if (at != xs.end() && *at == x) return static_cast<std::size_t>(at - xs.begin());
  // Two statements: within one expression, xs.begin() may be taken before the insert
  // reallocates.
  const auto inserted = xs.insert(at, x);
  return static_cast<std::size_t>(inserted - xs.begin());
}

}  // namespace korvalin::physics
