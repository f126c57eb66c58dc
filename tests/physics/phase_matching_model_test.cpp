// The phase-matching window's model and plots: its start, the processes' waves in the fields'
// order, refused inputs, and the curves against the values the fields show.
#include "physics/phase_matching_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics/phase_matching_curves.hpp"

namespace korvalin::physics {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

int CrystalItem(std::string_view name) {
  const auto crystals = NonlinearCrystals();
  for (std::size_t i = 0; i < crystals.size(); ++i) {
    if (crystals[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

TEST(PhaseMatchingModel, StartsAtBboTypeOneOfTheNeodymiumLine) {
  PhaseMatchingModel model;
  model.Follow();
  EXPECT_EQ(model.ChosenCrystal().name, "BBO");
  EXPECT_NEAR(*model.FieldValue(kMixedWavelength), 532e-9, 1e-18);
  EXPECT_NEAR(*model.FieldValue(kMatchTheta) / kDegree, 22.8, 0.2);
  EXPECT_NEAR(*model.FieldValue(kFirstIndex), *model.FieldValue(kMixedIndex), 1e-12);
  EXPECT_EQ(*model.FieldValue(kFirstWalkOff), 0);
  EXPECT_GT(*model.FieldValue(kMixedWalkOff), 0);
  // d_eff in m/V; no poling period and no temperature law for birefringent BBO.
  EXPECT_NEAR(*model.FieldValue(kEffectiveCoefficient), 2.09e-12, 0.05e-12);
  EXPECT_EQ(*model.FieldValue(kPolingPeriod), 0);
  EXPECT_EQ(*model.FieldValue(kTemperatureAcceptance), 0);
  EXPECT_NE(model.EverySolution().find("type I (ooe) 22.8"), std::string::npos) << model.EverySolution();
}

// The fields show the waves as entered: the sum of 1064 and 532 nm, the idler of a 532 nm pump.
TEST(PhaseMatchingModel, FieldsKeepTheWavesAsEntered) {
  struct Case {
    int process;
    double first, second, mixed;
  };
  constexpr Case kCases[] = {
      {1, 532e-9, 1064e-9, 1064e-9 / 3},
      {1, 1064e-9, 532e-9, 1064e-9 / 3},
      {2, 532e-9, 800e-9, 532e-9 * 800e-9 / (800e-9 - 532e-9)},
  };
  for (const Case& c : kCases) {
    PhaseMatchingModel model;
    ASSERT_TRUE(model.SelectProcess(c.process));
    ASSERT_TRUE(model.SetFromField(kFirstWavelength, c.first));
    ASSERT_TRUE(model.SetFromField(kSecondWavelength, c.second)) << c.first;
    EXPECT_NEAR(*model.FieldValue(kMixedWavelength), c.mixed, 1e-18) << c.first;
    EXPECT_NEAR(*model.FieldValue(kFirstWavelength), c.first, 1e-18) << c.first;
    // The first field's index is its own wave's: o in type I (ooe) for the longer waves, e for the
    // shortest, the pump of a difference frequency.
    const PhaseMatch* m = model.Shown();
    if (m == nullptr) continue;
    const Polarisation p = c.process == 2 || c.first < c.second ? Polarisation::E : Polarisation::O;
    const double expected = c.process == 1 && c.first < c.second
                                ? m->index[1]
                                : WaveIndex(model.ChosenCrystal(), p, m->angle, c.first, model.Kelvin);
    EXPECT_NEAR(*model.FieldValue(kFirstIndex), expected, 1e-12) << c.first;
  }
}

TEST(PhaseMatchingModel, RefusesWhatTheMixingCannotTake) {
  PhaseMatchingModel model;
  ASSERT_TRUE(model.SelectProcess(2));
  // The pump of 1064 nm gets the degenerate signal, twice as long.
  EXPECT_NEAR(*model.FieldValue(kSecondWavelength), 2128e-9, 1e-18);
  const PhaseMatchingModel before = model;
  EXPECT_FALSE(model.SetFromField(kSecondWavelength, 1000e-9));
  EXPECT_FALSE(model.SetFromField(kCrystalLength, 0));
  EXPECT_FALSE(model.SetFromField(kFirstWavelength, -1));
  EXPECT_EQ(model.Second, before.Second);
  EXPECT_EQ(model.Length, before.Length);
  EXPECT_FALSE(model.SelectCrystal(99));
  EXPECT_FALSE(model.SelectType(-1));
}

TEST(PhaseMatchingModel, OutsideTheRangeEveryOutputIsZero) {
  PhaseMatchingModel model;
  ASSERT_TRUE(model.SetFromField(kFirstWavelength, 300e-9));
  EXPECT_FALSE(model.InCrystalRange());
  EXPECT_EQ(model.Shown(), nullptr);
  for (int field = kMatchTheta; field < kPhaseMatchingFieldCount; ++field) {
    EXPECT_EQ(*model.FieldValue(field), 0) << field;
  }
  EXPECT_EQ(model.EverySolution(), "none");
}

TEST(PhaseMatchingModel, QuasiPhaseMatchingGivesThePeriod) {
  PhaseMatchingModel model;
  ASSERT_TRUE(model.SelectCrystal(CrystalItem("LiNbO3 (5% MgO)")));
  ASSERT_TRUE(model.SelectType(kQuasiPhaseMatching));
  ASSERT_TRUE(model.SetFromField(kCrystalTemperature, 303.15));
  // 6.97 µm (O. Gayer et al. 2008).
  EXPECT_NEAR(*model.FieldValue(kPolingPeriod), 6.97e-6, 0.035e-6);
  EXPECT_NEAR(*model.FieldValue(kMatchTheta), std::numbers::pi / 2, 1e-12);
}

TEST(PhaseMatchingCurves, PassThroughTheWindowsValues) {
  PhaseMatchingModel model;
  model.Follow();
  const Plot angles = MatchAgainstWavelength(model);
  ASSERT_TRUE(AllFinite(angles));
  bool found = false;
  for (std::size_t i = 0; i < angles.xs.size(); ++i) {
    if (angles.xs[i] == 1064) {
      found = true;
      EXPECT_NEAR(angles.curves[0].y[i], model.Shown()->angle / kDegree, 1e-9);
    }
  }
  EXPECT_TRUE(found);
  // BBO's type I ends near 410 nm: the curve starts there, not at the range's 376 nm.
  EXPECT_GT(angles.xs.front(), 405);
  EXPECT_LT(angles.xs.front(), 420);

  // sinc² is 1 at the match and 1/2 at half the acceptance either side (first order).
  const Plot sinc = SincAgainstAngle(model);
  const double centre = model.Shown()->angle / kDegree;
  const double half = model.Shown()->angleAcceptance / model.Length / 2 / kDegree;
  for (std::size_t i = 0; i < sinc.xs.size(); ++i) {
    if (sinc.xs[i] == centre) {
      EXPECT_NEAR(sinc.curves[0].y[i], 1, 1e-6);
    }
  }
  const MixingType& type = kMixingTypes[0];
  for (const double side : {-1.0, 1.0}) {
    const double dk = PhaseMismatch(model.Setup(), type, (centre + side * half) * kDegree);
    const double x = dk * model.Length / 2;
    EXPECT_NEAR(std::pow(std::sin(x) / x, 2), 0.5, 0.01) << side;
  }
}

}  // namespace
}  // namespace korvalin::physics
