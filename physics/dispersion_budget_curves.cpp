// The budget's curves: the pulses from the propagated grid, the dispersion by differences of
// the elements' exact phase.
#include "physics/dispersion_budget_curves.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/constants.hpp"
#include "physics/curve_text.hpp"

namespace korvalin::physics {
namespace {

constexpr std::size_t kPulsePoints = 600;
constexpr int kSpectrumPoints = 201;
// The curves span this many spectral FWHMs on either side of the centre.
constexpr double kSpectrumReach = 2;

std::vector<ElementPhase> PhasesOf(const DispersionBudget& budget) {
  std::vector<ElementPhase> phases;
  for (const BudgetElement& e : budget.elements) {
    if (!e.on) continue;
    ElementPhase phase = ElementPhase::Prepare(e, budget.CentreFrequency());
    if (phase.Fault() == ElementFault::None) phases.push_back(phase);
  }
  return phases;
}

// The derivative `order` (1 or 2) of the summed phases at ω by central differences.
double Derivative(const std::vector<ElementPhase>& phases, double omega, int order) {
  const double h = 1e-3 * omega;
  double plus = 0, centre = 0, minus = 0;
  for (const ElementPhase& p : phases) {
    plus += p(omega + h);
    centre += p(omega);
    minus += p(omega - h);
  }
  return order == 1 ? (plus - minus) / (2 * h) : (plus - 2 * centre + minus) / (h * h);
}

Plot SpectrumPlot(const DispersionBudget& budget, int order) {
  const double omega0 = budget.CentreFrequency();
  const double width = 2 * std::numbers::pi * TransformLimitedProduct(budget.pulse.shape) / budget.pulse.duration;
  const double low = std::max(omega0 - kSpectrumReach * width, 0.05 * omega0);
  const double high = omega0 + kSpectrumReach * width;
  const std::vector<ElementPhase> phases = PhasesOf(budget);
  const double centreDelay = Derivative(phases, omega0, 1);
  const double toNm = 2 * std::numbers::pi * kVacuumLightSpeed * 1e9;
  Plot plot;
  plot.title = order == 1 ? "group delay" : "group delay dispersion";
  plot.x = {"vacuum wavelength", "nm", toNm / high, toNm / low};
  PlotCurve curve{order == 1 ? "GD" : "GDD", {}};
  for (int i = 0; i < kSpectrumPoints; ++i) {
    const double lambda = plot.x.min + (plot.x.max - plot.x.min) * i / (kSpectrumPoints - 1);
    const double omega = toNm / lambda;
    plot.xs.push_back(lambda);
    const double d = Derivative(phases, omega, order);
    curve.y.push_back(order == 1 ? (d - centreDelay) / 1e-15 : d / 1e-30);
  }
  double lo = 0, hi = 0;
  for (const double y : curve.y) {
    if (!std::isfinite(y)) continue;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  if (hi - lo < 1e-9) hi = lo + 1;
  plot.y = {order == 1 ? "relative group delay" : "GDD", order == 1 ? "fs" : "fs^2", lo, hi};
  plot.curves.push_back(std::move(curve));
  plot.marks.push_back(
      {"centre " + SignificantText(toNm / omega0, 5) + " nm", MarkDirection::Vertical, toNm / omega0, "centre"});
  return plot;
}

}  // namespace

Plot BudgetPulses(const BudgetOutcome& outcome) {
  Plot plot;
  plot.title = "pulse intensity";
  plot.y = {"intensity relative to the input's peak", "", 0, 1};
  if (!outcome.pulse) return plot;
  const PropagatedPulse& p = *outcome.pulse;
  const double inPeak = *std::max_element(p.inputIntensity.begin(), p.inputIntensity.end());
  const double outPeak = *std::max_element(p.outputIntensity.begin(), p.outputIntensity.end());
  std::size_t first = p.time.size(), last = 0;
  for (std::size_t k = 0; k < p.time.size(); ++k) {
    if (p.inputIntensity[k] > 1e-3 * inPeak || p.outputIntensity[k] > 1e-3 * outPeak) {
      first = std::min(first, k);
      last = k;
    }
  }
  if (first > last) return plot;
  const double span = std::max(std::abs(p.time[first]), std::abs(p.time[last]));
  const ScaleUnit unit = ReadableUnit(span, kTimeUnits);
  plot.x = {"time", std::string(unit.name), p.time[first] / unit.factor, p.time[last] / unit.factor};
  // Each point the largest sample of its stretch of the grid, so that a short pulse beside a long
  // one keeps its peak.
  const std::size_t step = std::max<std::size_t>(1, (last - first) / kPulsePoints);
  PlotCurve in{"input", {}}, out{"output", {}};
  for (std::size_t k = first; k <= last; k += step) {
    const std::size_t end = std::min(k + step, last + 1);
    const auto largest = [&](const std::vector<double>& s) {
      return *std::max_element(s.begin() + static_cast<std::ptrdiff_t>(k),
                               s.begin() + static_cast<std::ptrdiff_t>(end));
    };
    plot.xs.push_back(p.time[(k + end - 1) / 2] / unit.factor);
    in.y.push_back(largest(p.inputIntensity));
    out.y.push_back(largest(p.outputIntensity));
  }
  plot.y.max = std::max({1.0, outPeak, inPeak});
  plot.curves = {std::move(in), std::move(out)};
  plot.marks.push_back(
      {"output FWHM " + SignificantText(p.outputDuration / unit.factor, 4) + " " + std::string(unit.name),
       MarkDirection::Vertical, 0, "output FWHM"});
  return plot;
}

Plot BudgetGroupDelay(const DispersionBudget& budget) { return SpectrumPlot(budget, 1); }

Plot BudgetGdd(const DispersionBudget& budget) { return SpectrumPlot(budget, 2); }

}  // namespace korvalin::physics
