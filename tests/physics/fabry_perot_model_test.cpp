// The Fabry-Perot model: free spectral ranges, the finesse and its inverse, the throughput with
// the two clamps of the losses, and solving for the reflectivity.
#include "physics/fabry_perot_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace korvalin::physics {
namespace {

// The start state of the window: 100 mm, finesse 10, R = 99 %, losses 0.3 %.
FabryPerotModel StartModel() {
  FabryPerotModel model;
  model.SetFromField(kMirrorSpacing, 0.1);
  model.SetFromField(kReflectivityFinesse, 10);
  model.SetFromField(kMirrorReflectivity, 0.99);
  model.SetFromField(kMirrorLosses, 0.003);
  return model;
}

double Field(const FabryPerotModel& model, int index) {
  const std::optional<double> x = model.FieldValue(index);
  EXPECT_TRUE(x.has_value()) << "field " << index;
  return x.value_or(std::nan(""));
}

TEST(FabryPerotModel, StartStateInVacuum) {
  const FabryPerotModel model = StartModel();
  const double expected[kFabryPerotFieldCount] = {0.1, 0.749481145e9, 2.5,  1.49896229e9, 5.0,  0.85477364, 0.73133659,
                                                  10,  0.245,         0.49, 0.99,         0.003};
  for (int index = 0; index < kFabryPerotFieldCount; ++index) {
    // As many digits as the window shows.
    EXPECT_NEAR(Field(model, index), expected[index], std::abs(expected[index]) * 1e-8) << "field " << index;
  }
  EXPECT_FALSE(model.FieldValue(kFabryPerotFieldCount).has_value());
}

TEST(FabryPerotModel, EachSpacingFieldReadsBackTheValueItWroteInVacuumAndInAMedium) {
  const double values[] = {0.0999308, 0.75e9, 2.5, 1.5e9, 5.0};
  for (const double c : {kVacuumLightSpeed, kVacuumLightSpeed / 1.000277}) {
    FabryPerotModel model = StartModel();
    model.MediumLightSpeed = c;
    for (int index = kMirrorSpacing; index <= kPlanoFsrWavenumber; ++index) {
      ASSERT_TRUE(model.SetFromField(index, values[index])) << "field " << index;
      EXPECT_NEAR(Field(model, index), values[index], values[index] * 1e-14) << "field " << index << " c=" << c;
    }
  }
}

TEST(FabryPerotModel, APlanoFsrOf1point5GHzGivesTheSpacingAndHalfOfItConfocal) {
  FabryPerotModel model = StartModel();
  model.SetFromField(kPlanoFsrFrequency, 1.5e9);
  EXPECT_NEAR(model.MirrorSpacing, 0.0999308e0, 1e-7);
  EXPECT_NEAR(Field(model, kConfocalFsrFrequency), 0.75e9, 1e-3);
}

TEST(FabryPerotModel, ASpacingWhoseFreeSpectralRangeOverflowsIsRefused) {
  const struct {
    int index;
    double v;
  } cases[] = {{kMirrorSpacing, 1e-310},
               {kConfocalFsrFrequency, 1e-302},
               {kPlanoFsrWavenumber, 1e-310},
               {kConfocalFsrWavenumber, 1e-320}};
  for (const auto& c : cases) {
    FabryPerotModel model = StartModel();
    EXPECT_FALSE(model.SetFromField(c.index, c.v)) << "field " << c.index << " set to " << c.v;
    EXPECT_EQ(model.MirrorSpacing, 0.1) << "field " << c.index << " set to " << c.v;
  }
}

TEST(ReflectivityFromFinesse, InvertsTheFinesseFormulaOverTheWholeRange) {
  for (const double k : {kConfocalFinesseFactor, kPlanoFinesseFactor}) {
    for (const double finesse : {1e-3, 0.5, 10.0, 312.58452, 1e5, 1e9, 1e14}) {
      const double r = ReflectivityFromFinesse(k, finesse);
      ASSERT_TRUE(r > 0 && r < 1) << "k=" << k << " F=" << finesse << " gave " << r;
      // 1 − R is exact for R ≥ 0.5, but R itself is only known to an ulp of 1: that much
      // of 1 − R is all the check may miss.
      const double back = k * std::sqrt(r) / (1 - r);
      EXPECT_NEAR(back, finesse, finesse * (1e-12 + 2.3e-16 * finesse / k)) << "k=" << k << " F=" << finesse;
    }
  }
}

TEST(ReflectivityFromFinesse, AFinesseTooSmallForItsSquareGivesZeroNotANumber) {
  for (const double finesse : {1e-160, 1e-300, 5e-324}) {
    EXPECT_EQ(ReflectivityFromFinesse(kPlanoFinesseFactor, finesse), 0.0) << finesse;
  }
}

TEST(FabryPerotModel, AnEnteredReflectivityGivesTheFinesseOnlyStrictlyBetween0And1) {
  FabryPerotModel model = StartModel();
  model.SetFromField(kPlanoReflectivity, 0.99);
  EXPECT_NEAR(model.ReflectivityFinesse, 312.58452, 1e-5);
  // The confocal formula with the confocal R gives the same finesse.
  const double rc = Field(model, kConfocalReflectivity);
  EXPECT_NEAR(std::sqrt(rc) * kConfocalFinesseFactor / (1 - rc), 312.58452, 1e-5);
  for (const double v : {0.0, 1.0}) {
    model.SetFromField(kPlanoReflectivity, v);
    model.SetFromField(kConfocalReflectivity, v);
    EXPECT_NEAR(model.ReflectivityFinesse, 312.58452, 1e-5) << v;
  }
}

TEST(FabryPerotModel, TheLossesAreClampedBelowOneMinusR) {
  // Losses entered: eight nines; reflectivity entered: nine nines.
  FabryPerotModel model = StartModel();
  model.SetFromField(kMirrorLosses, 0.02);
  EXPECT_NEAR(model.MirrorLosses, 0.99999999 - 0.99, 1e-17);
  EXPECT_NEAR(Field(model, kPlanoThroughput), 1e-12, 1e-16) << "almost 0, not a cancelled 0";

  model = StartModel();
  model.SetFromField(kMirrorReflectivity, 0.9999);
  EXPECT_NEAR(model.MirrorLosses, 0.999999999 - 0.9999, 1e-17);

  // Losses of exactly 1 − R are kept, and the throughput is exactly 0.
  model = StartModel();
  model.SetFromField(kMirrorLosses, 1 - 0.99);
  EXPECT_EQ(Field(model, kPlanoThroughput), 0.0);
}

TEST(FabryPerotModel, AReflectivityAboveTheClampsMarginTakesNoNegativeLosses) {
  FabryPerotModel model = StartModel();
  model.SetFromField(kMirrorReflectivity, 0.9999999995);
  EXPECT_EQ(model.MirrorLosses, 0.0);
  model.SetFromField(kMirrorLosses, 0.5);
  EXPECT_EQ(model.MirrorLosses, 0.0);
  const double t = Field(model, kPlanoThroughput);
  EXPECT_TRUE(t >= 0 && t <= 1) << t;
}

TEST(FabryPerotModel, AThroughputMovesTheLossesOrTheReflectivity) {
  // 64 % plano: 1 − √0.64 = 0.2.
  FabryPerotModel model = StartModel();
  ASSERT_TRUE(model.SolveReflectivityForThroughput(kPlanoThroughput, 0.64));
  model.SetFromField(kPlanoThroughput, 0.64);
  EXPECT_NEAR(model.MirrorReflectivity, 0.985, 1e-15);
  EXPECT_NEAR(model.MirrorLosses, 0.003, 1e-17) << "the losses stay";
  EXPECT_NEAR(Field(model, kPlanoThroughput), 0.64, 1e-14);

  model = StartModel();
  model.SetFromField(kPlanoThroughput, 0.64);
  EXPECT_NEAR(model.MirrorReflectivity, 0.99, 0);
  EXPECT_NEAR(model.MirrorLosses, 0.002, 1e-17);

  model = StartModel();
  ASSERT_TRUE(model.SolveReflectivityForThroughput(kConfocalThroughput, 0.32));
  EXPECT_NEAR(model.MirrorReflectivity, 0.985, 1e-15);
}

TEST(FabryPerotModel, AThroughputNearItsPeakKeepsItsDigits) {
  // 1 − √T for T near 1 is about (1 − T)/2, and 1 − T is exact; the plain 1 − √T keeps only
  // about four digits of it here.
  const double t = 1 - 1e-12;
  FabryPerotModel model = StartModel();
  model.SetFromField(kPlanoThroughput, t);
  const double expected = 0.01 * (1 - t) / (1 + std::sqrt(t));
  EXPECT_NEAR(model.MirrorLosses, expected, expected * 1e-12);
  EXPECT_NEAR(Field(model, kPlanoThroughput), t, 3e-16);
}

TEST(FabryPerotModel, NoReflectivityGivesTheThroughputSoNothingChanges) {
  const struct {
    int index;
    double throughput;
    double losses;
  } cases[] = {
      {kPlanoThroughput, 0.999, 0.003},   // would need R < 0
      {kPlanoThroughput, 0.5, 0.0},       // without losses every R gives the peak
      {kConfocalThroughput, 0.5, 0.003},  // outside 0 < T < 0.5
      {kPlanoThroughput, 0.0, 0.003},    {kPlanoThroughput, 1.0, 0.003},
  };
  for (const auto& c : cases) {
    FabryPerotModel model = StartModel();
    model.MirrorLosses = c.losses;
    EXPECT_FALSE(model.SolveReflectivityForThroughput(c.index, c.throughput)) << c.throughput;
    EXPECT_EQ(model.MirrorReflectivity, 0.99) << c.throughput;
  }
}

TEST(FabryPerotModel, ThroughputsOutsideTheirLimitsLeaveTheLosses) {
  for (const auto& [index, v] : {std::pair{kConfocalThroughput, 0.5},
                                 {kConfocalThroughput, 0.0},
                                 {kPlanoThroughput, 1.0},
                                 {kPlanoThroughput, 0.0}}) {
    FabryPerotModel model = StartModel();
    model.SetFromField(index, v);
    EXPECT_EQ(model.MirrorLosses, 0.003) << "field " << index << " set to " << v;
  }
}

}  // namespace
}  // namespace korvalin::physics
