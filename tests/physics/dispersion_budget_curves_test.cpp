// The dispersion budget's plots against closed forms: a fixed element's group delay and GDD across
// the spectrum, and the pulses on the propagated grid.
#include "physics/dispersion_budget_curves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/constants.hpp"

namespace korvalin::physics {
namespace {

TEST(BudgetCurves, AFixedElementsDelayAndGddFollowItsSeries) {
  DispersionBudget budget;
  BudgetElement fixed;
  fixed.kind = ElementKind::Fixed;
  fixed.gdd = 300e-30;
  fixed.tod = 500e-45;
  budget.elements = {fixed};
  const double omega0 = budget.CentreFrequency();
  const Plot delay = BudgetGroupDelay(budget);
  const Plot gdd = BudgetGdd(budget);
  ASSERT_EQ(delay.xs.size(), gdd.xs.size());
  for (std::size_t i = 0; i < delay.xs.size(); i += 20) {
    const double x = 2 * std::numbers::pi * kVacuumLightSpeed / (delay.xs[i] * 1e-9) - omega0;
    EXPECT_NEAR(delay.curves[0].y[i], (fixed.gdd * x + fixed.tod * x * x / 2) / 1e-15, 0.01) << delay.xs[i] << " nm";
    EXPECT_NEAR(gdd.curves[0].y[i], (fixed.gdd + fixed.tod * x) / 1e-30, 0.05) << gdd.xs[i] << " nm";
  }
  EXPECT_LT(delay.x.min, 800);
  EXPECT_GT(delay.x.max, 800);
}

TEST(BudgetCurves, ThePulsesAreRelativeToTheInputsPeakAndMarkTheOutputFwhm) {
  DispersionBudget budget;
  BudgetElement fixed;
  fixed.kind = ElementKind::Fixed;
  fixed.gdd = 446.51795e-30;
  budget.elements = {fixed};
  const Plot plot = BudgetPulses(budget.Compute());
  ASSERT_EQ(plot.curves.size(), 2u);
  EXPECT_EQ(plot.x.unit, "fs");
  EXPECT_NEAR(*std::max_element(plot.curves[0].y.begin(), plot.curves[0].y.end()), 1, 0.01);
  // A chirped gaussian keeps its energy: its peak falls by the ratio of the durations.
  EXPECT_NEAR(*std::max_element(plot.curves[1].y.begin(), plot.curves[1].y.end()), 10 / 124.2045, 1e-3);
  ASSERT_FALSE(plot.marks.empty());
  EXPECT_EQ(plot.marks[0].label, "output FWHM 124.2 fs");
  // Nothing to draw without a pulse: the axes stay.
  EXPECT_TRUE(BudgetPulses(BudgetOutcome{}).curves.empty());
}

}  // namespace
}  // namespace korvalin::physics
