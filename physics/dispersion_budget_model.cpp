// The budget computed element by element, the pulse propagated through all of them at once.
#include "physics/dispersion_budget_model.hpp"

#include <cmath>
#include <numbers>

#include "physics/constants.hpp"

namespace korvalin::physics {
namespace {

struct Prepared {
  std::vector<ElementPhase> phases;
  BudgetOutcome outcome;
  bool faulty = false;
};

Prepared Prepare(const DispersionBudget& budget) {
  Prepared p;
  const double omega0 = budget.CentreFrequency();
  for (const BudgetElement& element : budget.elements) {
    ElementOutcome outcome;
    if (element.on) {
      ElementPhase phase = ElementPhase::Prepare(element, omega0);
      outcome.fault = phase.Fault();
      const std::optional<ElementDispersion> d = phase.Dispersion();
      if (d && outcome.fault == ElementFault::None) {
        outcome.dispersion = *d;
        p.outcome.total.gd += d->gd;
        p.outcome.total.gdd += d->gdd;
        p.outcome.total.tod += d->tod;
        p.outcome.total.fod += d->fod;
        p.phases.push_back(phase);
      } else {
        if (outcome.fault == ElementFault::None) outcome.fault = ElementFault::NoIndex;
        p.faulty = true;
      }
    }
    p.outcome.elements.push_back(outcome);
  }
  return p;
}

// The total GDD counts as zero below a thousandth of a fs².
constexpr double kGddReached = 1e-33;

}  // namespace

double DispersionBudget::CentreFrequency() const { return 2 * std::numbers::pi * kVacuumLightSpeed / pulse.wavelength; }

BudgetOutcome DispersionBudget::Dispersion() const { return Prepare(*this).outcome; }

BudgetOutcome DispersionBudget::Compute() const {
  Prepared p = Prepare(*this);
  if (p.faulty) return std::move(p.outcome);
  const double omega0 = CentreFrequency();
  double centrePhase = 0;
  for (const ElementPhase& phase : p.phases) centrePhase += phase(omega0);
  const std::vector<ElementPhase>& phases = p.phases;
  const auto total = [&phases](double omega) {
    double sum = 0;
    for (const ElementPhase& phase : phases) sum += phase(omega);
    return sum;
  };
  // How far the group delay strays across the spectrum, from the series at the centre; the
  // propagation widens its grid further where the exact phase needs it.
  const double width = 2 * std::numbers::pi * TransformLimitedProduct(pulse.shape) / pulse.duration;
  const double x = SpectralReach(pulse.shape) * width;
  const ElementDispersion& t = p.outcome.total;
  const double spread = std::abs(t.gdd) * x + std::abs(t.tod) * x * x / 2 + std::abs(t.fod) * x * x * x / 6;
  p.outcome.pulse = Propagate(pulse, total, centrePhase, t.gd, spread);
  return std::move(p.outcome);
}

std::optional<SolvedBudget> SolveCompressor(const DispersionBudget& budget, std::size_t index, SolveFor target) {
  if (index >= budget.elements.size()) return std::nullopt;
  const BudgetElement& element = budget.elements[index];
  const bool grating = element.kind == ElementKind::GratingPair;
  if (!grating && element.kind != ElementKind::PrismPair) return std::nullopt;
  if (grating && target == SolveFor::Insertion) return std::nullopt;
  DispersionBudget trial = budget;
  trial.elements[index].on = true;
  double& value = target == SolveFor::Separation ? trial.elements[index].separation : trial.elements[index].insertion;
  const auto residual = [&]() -> std::optional<double> {
    const BudgetOutcome outcome = trial.Dispersion();
    for (const ElementOutcome& e : outcome.elements) {
      if (e.fault != ElementFault::None) return std::nullopt;
    }
    return outcome.total.gdd + trial.pulse.chirp;
  };
  // The GDD of both compressors is nearly linear in the separation and the insertion: the secant
  // method from the value held and one a tenth larger (a tenth of a millimetre for no insertion).
  double a = value;
  double b = value > 0 ? value * 1.1 : 1e-4;
  value = a;
  std::optional<double> fa = residual();
  value = b;
  std::optional<double> fb = residual();
  for (int step = 0; step < 40 && fa && fb && std::abs(*fb) > kGddReached; ++step) {
    if (*fb == *fa) return std::nullopt;
    const double next = b - *fb * (b - a) / (*fb - *fa);
    if (!std::isfinite(next) || next < 0 || (target == SolveFor::Separation && next == 0)) return std::nullopt;
    a = b;
    fa = fb;
    b = next;
    value = b;
    fb = residual();
  }
  if (!fb || std::abs(*fb) > kGddReached) return std::nullopt;
  const BudgetOutcome outcome = trial.Compute();
  SolvedBudget solved;
  solved.value = b;
  solved.tod = outcome.total.tod;
  solved.duration = outcome.pulse ? outcome.pulse->outputDuration : 0;
  return solved;
}

}  // namespace korvalin::physics
