#include "physics/plot.hpp"

#include <algorithm>

namespace korvalin::physics {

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
