// What the phase-matching window computes after a field change (the chosen type's match with its
// acceptance, then every type's solutions for the status line), beside the short-pulse model's
// recompute after its wavelength changes, and the two plots' curves.
#include <benchmark/benchmark.h>

#include <string_view>

#include "physics/phase_matching_curves.hpp"
#include "physics/phase_matching_model.hpp"
#include "physics/short_pulse_model.hpp"

namespace {

using namespace korvalin::physics;

int CrystalItem(std::string_view name) {
  const auto crystals = NonlinearCrystals();
  for (std::size_t i = 0; i < crystals.size(); ++i) {
    if (crystals[i].name == name) return static_cast<int>(i);
  }
  return 0;
}

// The wavelength moved by 5 % and back, as plot_bench does, so every change is a real one.
void PhaseMatchingChange(benchmark::State& state, std::string_view crystal, int type) {
  PhaseMatchingModel model;
  static_cast<void>(model.SelectCrystal(CrystalItem(crystal)));
  static_cast<void>(model.SelectType(type));
  bool moved = false;
  for (auto _ : state) {
    moved = !moved;
    static_cast<void>(model.SetFromField(kFirstWavelength, moved ? 1.1172e-6 : 1.064e-6));
    benchmark::DoNotOptimize(model.Matches);
    benchmark::DoNotOptimize(model.EverySolution());
  }
}
BENCHMARK_CAPTURE(PhaseMatchingChange, bbo_type_I, "BBO", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PhaseMatchingChange, lbo_xy_with_temperature, "LBO (XY plane)", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PhaseMatchingChange, mgo_ln_type_0, "LiNbO3 (5% MgO)", kQuasiPhaseMatching)
    ->Unit(benchmark::kMicrosecond);

// The reference: the short-pulse model after its wavelength changes (the Chebyshev fit of the
// glass's index and the chirped pulse).
void ShortPulseRecompute(benchmark::State& state) {
  ShortPulseModel model;
  bool moved = false;
  for (auto _ : state) {
    moved = !moved;
    benchmark::DoNotOptimize(model.SetFromField(kCentralWavelength, moved ? 8.4e-7 : 8e-7));
  }
}
BENCHMARK(ShortPulseRecompute)->Unit(benchmark::kMicrosecond);

void PhaseMatchingCurves(benchmark::State& state) {
  PhaseMatchingModel model;
  model.Follow();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MatchAgainstWavelength(model));
    benchmark::DoNotOptimize(SincAgainstAngle(model));
  }
}
BENCHMARK(PhaseMatchingCurves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
