// The gaussian beam window's plots: the envelope against w(z) and its marks, the beam after the
// lens meeting the incoming one at the lens and narrowing to the model's new waist, and states
// at the edges still drawable.
#include "physics/gaussian_beam_curves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "tests/physics/plot_expectations.hpp"

namespace korvalin::physics {
namespace {

struct Beam {
  double wavelength;
  double beamQuality;
  double waist;
  double distance;
  double lensDistance;
  double focalLength;
};

std::string Describe(const Beam& beam) {
  std::ostringstream text;
  text << "λ " << beam.wavelength << " m, M² " << beam.beamQuality << ", w0 " << beam.waist << " m, z " << beam.distance
       << " m, s " << beam.lensDistance << " m, f " << beam.focalLength << " m";
  return text.str();
}

GaussianBeamModel Model(const Beam& beam) {
  GaussianBeamModel model;
  model.Wavelength = beam.wavelength;
  model.BeamQuality = beam.beamQuality;
  model.WaistRadius = beam.waist;
  model.Distance = beam.distance;
  model.LensDistance = beam.lensDistance;
  model.FocalLength = beam.focalLength;
  return model;
}

// The curve's value at the abscissa x, which must be one of the plot's.
double ValueAt(const Plot& plot, const PlotCurve& curve, double x) {
  const auto at = std::find(plot.xs.begin(), plot.xs.end(), x);
  EXPECT_NE(at, plot.xs.end()) << "no abscissa at " << x;
  return at == plot.xs.end() ? std::nan("") : curve.y[static_cast<std::size_t>(at - plot.xs.begin())];
}

// The factor of the SI metre in the axis's unit.
double Metres(const PlotAxis& axis) {
  if (axis.unit == "nm") return 1e-9;
  if (axis.unit == "µm") return 1e-6;
  if (axis.unit == "mm") return 1e-3;
  if (axis.unit == "km") return 1e3;
  EXPECT_EQ(axis.unit, "m");
  return 1;
}

constexpr Beam kBeams[] = {
    {1064e-9, 1, 1e-3, 0, 0, 0.1},           // the window's start
    {1064e-9, 1, 1e-3, 2.0, 0.3, 0.1},       // z inside the plot, waist before the lens
    {800e-9, 1.3, 2e-3, -40, 0.5, 0.2},      // z far before the waist, beyond 3 zR
    {633e-9, 1, 0.2e-3, 0.05, 0.05, -0.05},  // a diverging lens: a virtual waist
    {10.6e-6, 4, 5e-3, 1, -0.2, 0.5},        // a converging beam (waist behind the lens)
};

TEST(BeamAroundWaist, FollowsWOfZAndMarksTheWaistTheRayleighRangeAndZ) {
  for (const Beam& beam : kBeams) {
    const GaussianBeamModel model = Model(beam);
    const Plot plot = BeamAroundWaist(model);
    const std::string context = Describe(beam);
    ExpectDrawable(plot, context);
    ASSERT_EQ(plot.curves.size(), 2u) << context;
    const double xm = Metres(plot.x);
    const double ym = Metres(plot.y);
    const double zR = model.RayleighRange();
    EXPECT_LE(plot.x.min * xm, -3 * zR * (1 - 1e-12)) << context;
    EXPECT_GE(plot.x.max * xm, 3 * zR * (1 - 1e-12)) << context;
    for (std::size_t i = 0; i < plot.xs.size(); i += 37) {
      const double w = model.BeamRadiusAt(plot.xs[i] * xm);
      EXPECT_NEAR(plot.curves[0].y[i] * ym, w, 1e-12 * w) << context << ", x " << plot.xs[i];
      EXPECT_EQ(plot.curves[1].y[i], -plot.curves[0].y[i]) << context;
    }
    EXPECT_NEAR(ValueAt(plot, plot.curves[0], 0) * ym, beam.waist, 1e-12 * beam.waist) << context;
    EXPECT_NEAR(ValueAt(plot, plot.curves[0], zR / xm) * ym, std::sqrt(2.0) * beam.waist, 1e-12 * beam.waist)
        << context;
    const struct {
      const char* name;
      double at;
    } marks[] = {{"waist w0", 0}, {"+zR", zR}, {"−zR", -zR}, {"distance z", beam.distance}};
    for (const auto& expected : marks) {
      const PlotMark* mark = FindMark(plot, expected.name);
      ASSERT_NE(mark, nullptr) << context << ", " << expected.name;
      EXPECT_NEAR(mark->value * xm, expected.at, 1e-12 * zR) << context << ", " << expected.name;
      EXPECT_EQ(mark->name, expected.name) << context;
      EXPECT_GE(mark->value, plot.x.min) << context << ", " << expected.name;
      EXPECT_LE(mark->value, plot.x.max) << context << ", " << expected.name;
    }
  }
}

TEST(AfterTheLens, MeetsTheIncomingBeamAtTheLensAndNarrowsToTheNewWaist) {
  for (const Beam& beam : kBeams) {
    const GaussianBeamModel model = Model(beam);
    const Plot plot = AfterTheLens(model);
    const std::string context = Describe(beam);
    ExpectDrawable(plot, context);
    ASSERT_EQ(plot.curves.size(), 2u) << context;
    const double xm = Metres(plot.x);
    const double ym = Metres(plot.y);
    EXPECT_EQ(plot.x.min, 0) << context;
    // A thin lens changes the curvature, never the radius: the beam leaves it as wide as it came.
    const double atLens = model.BeamRadiusAt(beam.lensDistance);
    EXPECT_NEAR(plot.curves[0].y.front() * ym, atLens, 1e-9 * atLens) << context;

    const double newWaist = *model.FieldValue(kGaussNewWaistRadius);
    const double newWaistAt = *model.FieldValue(kGaussNewWaistDistance);
    const double newRange = *model.FieldValue(kGaussNewRayleighRange);
    const PlotCurve& envelope = plot.curves[0];
    const auto narrowest = std::min_element(envelope.y.begin(), envelope.y.end());
    const PlotMark* waistMark = FindMark(plot, "new waist w0′");
    if (newWaistAt > 0) {
      EXPECT_NEAR(*narrowest * ym, newWaist, 1e-12 * newWaist) << context;
      ASSERT_NE(waistMark, nullptr) << context;
      EXPECT_NEAR(waistMark->value * xm, newWaistAt, 1e-12 * newWaistAt) << context;
      EXPECT_GE(plot.x.max * xm, newWaistAt + 3 * newRange * (1 - 1e-12)) << context;
      EXPECT_NEAR(ValueAt(plot, envelope, (newWaistAt + newRange) / xm) * ym, std::sqrt(2.0) * newWaist,
                  1e-9 * newWaist)
          << context;
    } else {
      // A virtual waist: the beam only widens behind the lens, and no waist is marked.
      EXPECT_EQ(narrowest, envelope.y.begin()) << context;
      EXPECT_EQ(waistMark, nullptr) << context;
    }
    for (const PlotMark& mark : plot.marks) {
      EXPECT_GE(mark.value, 0) << context << ", " << mark.label;
      EXPECT_LE(mark.value, plot.x.max) << context << ", " << mark.label;
    }
  }
}

TEST(GaussianBeamPlots, StatesAtTheEdgesOfTheFieldsStayDrawable) {
  const Beam edges[] = {
      {1e-12, 1, 1e3, 1e300, 1e200, 1e-200},
      {1e-3, 1e6, 1e-12, -1e-300, -1e300, 1e300},
      {1064e-9, 1, 1e-3, 1e-320, 0.1, 0.1},
  };
  for (const Beam& beam : edges) {
    const GaussianBeamModel model = Model(beam);
    for (const Plot& plot : {BeamAroundWaist(model), AfterTheLens(model)}) {
      const Plot finite = FinitePart(plot);
      EXPECT_LT(finite.x.min, finite.x.max) << Describe(beam) << ", " << plot.title;
      EXPECT_LT(finite.y.min, finite.y.max) << Describe(beam) << ", " << plot.title;
      EXPECT_TRUE(AllFinite(finite)) << Describe(beam) << ", " << plot.title;
    }
  }
}

}  // namespace
}  // namespace korvalin::physics
