// The refraction plots: the curves meet the window's fields at its angles, R_p vanishes at the
// Brewster angles, and total reflection begins at the critical angle.
#include "physics/refraction_curves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvalin::physics {
namespace {

// Radians per degree: the plots' abscissas are in degrees, the model's angles in radians.
constexpr double kDegree = std::numbers::pi / 180;

// One model state: an index and a single angle, given through whichever field angleField names.
struct State {
  double n;
  int angleField;  // kVacuumAngle or kGlassAngle
  double degrees;
};

// The index is set before the angle, so the other angle is derived with this index; EXPECT rather
// than ASSERT because gtest's ASSERT needs a void function.
RefractionModel Model(const State& s) {
  RefractionModel model;
  EXPECT_TRUE(model.SetFromField(kRefractiveIndex, s.n));
  EXPECT_TRUE(model.SetFromField(s.angleField, s.degrees * kDegree));
  return model;
}

// Failure text such as "n 1.500000 vacuum 30.000000°", with std::to_string's six decimals.
std::string Describe(const State& s) {
  return "n " + std::to_string(s.n) + (s.angleField == kVacuumAngle ? " vacuum " : " glass ") +
         std::to_string(s.degrees) + "°";
}

// The index of abscissa x, which the plot must hold exactly.
std::size_t At(const Plot& plot, double x) {
  const auto at = std::find(plot.xs.begin(), plot.xs.end(), x);
  EXPECT_NE(at, plot.xs.end()) << "no abscissa " << x;
  // The modulo turns a missing abscissa's end position into 0, so after the failure the caller
  // still reads a valid sample.
  return static_cast<std::size_t>(at - plot.xs.begin()) % plot.xs.size();
}

// Indices from 1 to 1e6 and angles from 0° to near grazing; 1.5 with a glass angle of 41.8° sits
// just inside its 41.81° critical angle.
const State kStates[] = {
    {1.5, kVacuumAngle, 30},    {1.5107762, kVacuumAngle, 0}, {1.78472, kVacuumAngle, 89.9},
    {1.5, kGlassAngle, 20},     {3.5, kGlassAngle, 16},       {1, kVacuumAngle, 45},
    {1.45, kVacuumAngle, 55.4}, {1e6, kVacuumAngle, 60},      {1.5, kGlassAngle, 41.8},
};

TEST(RefractionCurves, TheFourCurvesFromVacuumMeetTheWindowsFieldsAtItsVacuumAngle) {
  for (const State& s : kStates) {
    RefractionModel model = Model(s);
    const Plot plot = FresnelFromVacuum(model);
    ASSERT_EQ(plot.curves.size(), 4u);
    // The plot must hold the model's vacuum angle exactly, so its curves can match the fields with
    // EXPECT_EQ.
    const std::size_t i = At(plot, model.VacuumAngle / kDegree);
    // The four curves in plot order: R_p, R_s, T_p, T_s.
    const int fields[] = {kReflectionP, kReflectionS, kTransmissionP, kTransmissionS};
    for (std::size_t c = 0; c < 4; ++c) {
      EXPECT_EQ(plot.curves[c].y[i], model.FieldValue(fields[c]).value()) << plot.curves[c].name << ", " << Describe(s);
    }
  }
}

TEST(RefractionCurves, TheReflectivitiesFromTheGlassMeetTheWindowsFieldsAtItsGlassAngle) {
  for (const State& s : kStates) {
    RefractionModel model = Model(s);
    const Plot plot = FresnelFromGlass(model);
    ASSERT_EQ(plot.curves.size(), 2u);
    const std::size_t i = At(plot, model.GlassAngle / kDegree);
    // The glass-side plot carries only the two reflectivities, R_p first.
    EXPECT_EQ(plot.curves[0].y[i], model.FieldValue(kReflectionP).value()) << Describe(s);
    EXPECT_EQ(plot.curves[1].y[i], model.FieldValue(kReflectionS).value()) << Describe(s);
  }
}

TEST(RefractionCurves, RpVanishesAtTheBrewsterAngleFromEitherSide) {
  for (const double n : {1.2, 1.5, 1.78472, 4.0, 100.0}) {
    RefractionModel model;
    ASSERT_TRUE(model.SetFromField(kRefractiveIndex, n));
    const Plot vacuum = FresnelFromVacuum(model);
    const Plot glass = FresnelFromGlass(model);
    // tan θ = n from vacuum and tan θ = 1/n from the glass; both Brewster angles must be abscissas
    // of their plots.
    EXPECT_LT(vacuum.curves[0].y[At(vacuum, std::atan(n) / kDegree)], 1e-20) << "n " << n;
    EXPECT_LT(glass.curves[0].y[At(glass, std::atan(1 / n) / kDegree)], 1e-20) << "n " << n;
    // R_s has no zero: at the Brewster angle it is ((n² − 1)/(n² + 1))².
    const double rs = std::pow((n * n - 1) / (n * n + 1), 2);
    // For n = 1.5 this is (1.25/3.25)² ≈ 0.148.
    EXPECT_NEAR(vacuum.curves[1].y[At(vacuum, std::atan(n) / kDegree)], rs, 1e-14) << "n " << n;
  }
}

TEST(RefractionCurves, EveryPointIsAFractionUpToTheLargestIndex) {
  // From about 1e154 on, n² overflows: R_p at the internal Brewster angle was inf · 0.
  for (const double n : {1e6, 1.4e154, 1e200, 1e300, 1.7e308, std::numeric_limits<double>::max()}) {
    // Each index at normal, 45° and near-grazing incidence.
    for (const double degrees : {0.0, 45.0, 89.9}) {
      RefractionModel model;
      ASSERT_TRUE(model.SetFromField(kRefractiveIndex, n));
      ASSERT_TRUE(model.SetFromField(kVacuumAngle, degrees * kDegree));
      for (const Plot& plot : {FresnelFromVacuum(model), FresnelFromGlass(model)}) {
        for (const PlotCurve& curve : plot.curves) {
          for (std::size_t i = 0; i < plot.xs.size(); ++i) {
            // Written so that a NaN sample fails too.
            EXPECT_TRUE(curve.y[i] >= 0 && curve.y[i] <= 1)
                << plot.title << ", " << curve.name << " = " << curve.y[i] << " at " << plot.xs[i] << "°, n " << n
                << ", vacuum angle " << degrees << "°";
          }
        }
      }
      // Near the largest double the internal Brewster angle rounds to the critical angle.
      if (n > 1e300) continue;
      const Plot glass = FresnelFromGlass(model);
      // At atan(1/n) the glass-side R_p must vanish for indices up to 1e300.
      EXPECT_LT(glass.curves[0].y[At(glass, std::atan(1 / n) / kDegree)], 1e-20)
          << "R_p vanishes at the internal Brewster angle, n " << n;
    }
  }
}

TEST(RefractionCurves, TheMarksCarryTheirAnglesInDegrees) {
  // At 30° from vacuum with n = 1.5 the glass angle is asin(1/3) = 19.47°, and atan 1.5 = 56.31°,
  // atan(1/1.5) = 33.69° and asin(1/1.5) = 41.81° give the other marks, all labelled to two
  // decimals.
  const RefractionModel model = Model({1.5, kVacuumAngle, 30});
  const Plot vacuum = FresnelFromVacuum(model);
  ASSERT_EQ(vacuum.marks.size(), 2u);
  EXPECT_EQ(vacuum.marks[0].label, "angle in vacuum 30.00°");
  EXPECT_EQ(vacuum.marks[1].label, "Brewster angle 56.31°");
  // A mark's value is its angle in degrees, unrounded.
  EXPECT_DOUBLE_EQ(vacuum.marks[1].value, std::atan(1.5) / kDegree);
  const Plot glass = FresnelFromGlass(model);
  ASSERT_EQ(glass.marks.size(), 3u);
  EXPECT_EQ(glass.marks[0].label, "angle in glass 19.47°");
  EXPECT_EQ(glass.marks[1].label, "internal Brewster angle 33.69°");
  EXPECT_EQ(glass.marks[2].label, "critical angle 41.81°");
}

TEST(RefractionCurves, TotalReflectionBeginsAtTheCriticalAngleWhereBothReflectivitiesAreOne) {
  for (const double n : {1.0001, 1.5, 1.78472, 4.0, 1e6}) {
    RefractionModel model;
    ASSERT_TRUE(model.SetFromField(kRefractiveIndex, n));
    const Plot plot = FresnelFromGlass(model);
    // Exactly one band, from the critical angle asin(1/n) to 90°.
    ASSERT_EQ(plot.bands.size(), 1u) << "n " << n;
    EXPECT_EQ(plot.bands[0].label, "total reflection");
    EXPECT_DOUBLE_EQ(plot.bands[0].from, std::asin(1 / n) / kDegree) << "n " << n;
    EXPECT_EQ(plot.bands[0].to, 90);
    for (std::size_t i = 0; i < plot.xs.size(); ++i) {
      // Only samples at or beyond the band's start are checked.
      if (plot.xs[i] < plot.bands[0].from) continue;
      EXPECT_NEAR(plot.curves[0].y[i], 1, 1e-12) << "n " << n << " at " << plot.xs[i] << "°";
      EXPECT_NEAR(plot.curves[1].y[i], 1, 1e-12) << "n " << n << " at " << plot.xs[i] << "°";
    }
  }
  // At index 1, as the message names the default-built model, asin(1/n) is 90° and no band is
  // expected.
  RefractionModel vacuumLike;
  EXPECT_TRUE(FresnelFromGlass(vacuumLike).bands.empty()) << "n 1";
}

TEST(RefractionCurves, FromVacuumReflectionAndTransmissionAddUpToOneUpToGrazing) {
  // The last state has its glass angle beyond the critical one: the window covers its fields,
  // and the curves follow the vacuum angle alone.
  for (const State& s : {State{1.5, kVacuumAngle, 90}, State{1, kVacuumAngle, 0}, State{1e6, kVacuumAngle, 0},
                         State{1.78472, kVacuumAngle, 89.9}, State{1.5, kGlassAngle, 60}}) {
    const Plot plot = FresnelFromVacuum(Model(s));
    // The abscissas must run in order from 0° to 90°, grazing included.
    EXPECT_TRUE(std::is_sorted(plot.xs.begin(), plot.xs.end())) << Describe(s);
    EXPECT_EQ(plot.xs.front(), 0);
    EXPECT_EQ(plot.xs.back(), 90);
    for (std::size_t i = 0; i < plot.xs.size(); ++i) {
      for (const PlotCurve& curve : plot.curves) {
        EXPECT_TRUE(curve.y[i] >= 0 && curve.y[i] <= 1) << curve.name << " " << Describe(s) << " at " << plot.xs[i];
      }
      // The model computes R and T apart, each to its roundings, which grow near grazing.
      EXPECT_NEAR(plot.curves[0].y[i] + plot.curves[2].y[i], 1, 1e-9) << Describe(s) << " at " << plot.xs[i];
      // The s pair: R_s plus T_s.
      EXPECT_NEAR(plot.curves[1].y[i] + plot.curves[3].y[i], 1, 1e-9) << Describe(s) << " at " << plot.xs[i];
    }
  }
}

}  // namespace
}  // namespace korvalin::physics
