// A field change in a dispersion budget of ten elements: the dispersion of every element, the
// totals and the exact output pulse computed again. Beside it, for reference, the short-pulse
// model's update after a field change, and the budget's dispersion alone.
#include <benchmark/benchmark.h>

#include "physics/budget_materials.hpp"
#include "physics/dispersion_budget_model.hpp"
#include "physics/short_pulse_model.hpp"

namespace {

using namespace korvalin::physics;

constexpr double fs2 = 1e-30;
constexpr double mm = 1e-3;

BudgetElement Glass(std::string_view name, double thickness) {
  BudgetElement e;
  e.material = FindBudgetMaterial(name).value_or(0);
  e.thickness = thickness;
  return e;
}

// A 10 fs oscillator's way to an experiment: output coupler, crystal, lenses, a window, chirped
// mirrors and a fused silica prism compressor set near zero GDD: the pulse comes out near its limit.
DispersionBudget Compensated() {
  DispersionBudget budget;
  BudgetElement mirrors;
  mirrors.kind = ElementKind::Mirrors;
  mirrors.bounces = 6;
  mirrors.gdd = -40 * fs2;
  BudgetElement prisms;
  prisms.kind = ElementKind::PrismPair;
  prisms.material = *FindBudgetMaterial("fused silica");
  prisms.separation = 500 * mm;
  prisms.insertion = 4 * mm;
  prisms.passes = 2;
  BudgetElement fixed;
  fixed.kind = ElementKind::Fixed;
  fixed.gdd = 20 * fs2;
  budget.elements = {Glass("BK7", 3 * mm),
                     Glass("sapphire (o)", 2 * mm),
                     Glass("fused silica", 5 * mm),
                     Glass("CaF2", 2 * mm),
                     Glass("fused silica", 1 * mm),
                     mirrors,
                     Glass("BK7", 2 * mm),
                     Glass("BBO (o)", 0.5 * mm),
                     prisms,
                     fixed};
  const std::optional<SolvedBudget> solved = SolveCompressor(budget, 8, SolveFor::Separation);
  if (solved) budget.elements[8].separation = solved->value;
  return budget;
}

// Ten glasses and no compressor: the pulse leaves sixty times as long, on a grid eight times as large.
DispersionBudget Uncompensated() {
  DispersionBudget budget;
  for (int i = 0; i < 10; ++i) budget.elements.push_back(Glass(BudgetMaterialName(i % 5), 2 * mm));
  return budget;
}

void FieldChange(benchmark::State& state, DispersionBudget budget, bool withPulse) {
  const double thickness = budget.elements[0].thickness;
  bool up = false;
  for (auto _ : state) {
    up = !up;
    budget.elements[0].thickness = up ? thickness * 1.05 : thickness;
    BudgetOutcome outcome = withPulse ? budget.Compute() : budget.Dispersion();
    benchmark::DoNotOptimize(outcome);
  }
  const BudgetOutcome outcome = budget.Compute();
  if (outcome.pulse) {
    state.counters["output_fs"] = outcome.pulse->outputDuration / 1e-15;
    state.counters["grid"] = static_cast<double>(outcome.pulse->time.size());
  }
}

void ShortPulseReference(benchmark::State& state) {
  ShortPulseModel model;
  bool up = false;
  for (auto _ : state) {
    up = !up;
    const bool taken = model.SetFromField(kThickness, up ? 0.0105 : 0.01);
    benchmark::DoNotOptimize(taken);
  }
}

}  // namespace

BENCHMARK_CAPTURE(FieldChange, compensated_ten_elements, Compensated(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldChange, uncompensated_ten_glasses, Uncompensated(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldChange, dispersion_alone_ten_elements, Compensated(), false)->Unit(benchmark::kMillisecond);
BENCHMARK(ShortPulseReference)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
