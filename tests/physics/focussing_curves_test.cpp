// The focussing window's plots: the focal-plane integral against the gaussian spot and the Airy
// pattern, the marks at the window's estimate, the lens curve at the rim, and states at the edges.
#include "physics/focussing_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "tests/physics/plot_expectations.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

struct Lens {
  double pupil;
  double focalLength;
  double wavelength;
  double index;
};

std::string Describe(const Lens& lens, double beamE2) {
  std::ostringstream text;
  text << "D " << lens.pupil << " m, f " << lens.focalLength << " m, λ " << lens.wavelength << " m, n " << lens.index
       << ", beam 1/e² diameter " << beamE2 << " m";
  return text.str();
}

// A model updated field by field as the window does; its k-factors are never computed.
FocussingModel Model(const Lens& lens, double beamE2) {
  FocussingModel model;
  model.ImmersionIndex = lens.index;
  EXPECT_TRUE(model.SetFromField(kPupilDiameter, lens.pupil));
  EXPECT_TRUE(model.SetFromField(kFocalLength, lens.focalLength));
  EXPECT_TRUE(model.SetFromField(kFocusWavelength, lens.wavelength));
  EXPECT_TRUE(model.SetFromField(kBeamE2Diameter, beamE2));
  return model;
}

constexpr Lens kLenses[] = {
    {5e-3, 5e-3, 800e-9, 1},
    {10e-3, 2e-3, 532e-9, 1.518},
    {2e-3, 100e-3, 1064e-9, 1.33},
};

TEST(FocalIntensity, UntruncatedBeamGivesTheGaussianSpot) {
  for (const Lens& lens : kLenses) {
    // The pupil's radius ten times the beam's: nothing of the beam is cut off.
    const double beamE2 = lens.pupil / 10;
    const FocussingModel model = Model(lens, beamE2);
    const Plot plot = FocalIntensity(model);
    const std::string context = Describe(lens, beamE2);
    ExpectDrawable(plot, context);
    ASSERT_EQ(plot.curves.size(), 1u) << context;
    const double waist = lens.wavelength * lens.focalLength / (pi * lens.index * beamE2 / 2) / 1e-6;
    const std::optional<double> e2 = Crossing(plot, plot.curves[0], 0, 1, std::exp(-2.0));
    const std::optional<double> half = Crossing(plot, plot.curves[0], 0, 1, 0.5);
    ASSERT_TRUE(e2 && half) << context;
    EXPECT_NEAR(*e2, waist, 1e-3 * waist) << context;
    EXPECT_NEAR(*half, waist * std::sqrt(std::numbers::ln2 / 2), 1e-3 * waist) << context;
    // The window's pure estimate is this very spot.
    const PlotMark* mark = FindMark(plot, "spot 1/e² diameter");
    ASSERT_NE(mark, nullptr) << context;
    EXPECT_NEAR(mark->value, waist, 1e-9 * waist) << context;
  }
}

TEST(FocalIntensity, HeavilyTruncatedBeamApproachesTheAiryPattern) {
  for (const Lens& lens : kLenses) {
    // The beam a hundred times the pupil: the pupil is lit evenly.
    const double beamE2 = lens.pupil * 100;
    const FocussingModel model = Model(lens, beamE2);
    const std::string context = Describe(lens, beamE2);
    const double numericalAperture = lens.index * lens.pupil / 2 / lens.focalLength;
    const double firstZero = 0.6098 * lens.wavelength / numericalAperture;
    EXPECT_GT(FocalPlaneAmplitude(model, 0.99 * firstZero), 0) << context;
    EXPECT_LT(FocalPlaneAmplitude(model, 1.01 * firstZero), 0) << context;
    EXPECT_DOUBLE_EQ(FocalPlaneAmplitude(model, 0), 1) << context;

    // On the curve: the first minimum, by the parabola through the lowest point and its neighbours.
    const Plot plot = FocalIntensity(model);
    ExpectDrawable(plot, context);
    const std::vector<double>& y = plot.curves.at(0).y;
    std::size_t i = 1;
    while (i + 1 < y.size() && !(y[i] <= y[i - 1] && y[i] <= y[i + 1])) ++i;
    ASSERT_LT(i + 1, y.size()) << context << ": no minimum";
    const double h = plot.xs[i + 1] - plot.xs[i];
    ASSERT_NEAR(plot.xs[i] - plot.xs[i - 1], h, 1e-9 * h) << context;
    const double vertex = plot.xs[i] + 0.5 * h * (y[i - 1] - y[i + 1]) / (y[i - 1] - 2 * y[i] + y[i + 1]);
    EXPECT_NEAR(vertex, firstZero / 1e-6, 0.01 * firstZero / 1e-6) << context;
    EXPECT_LT(y[i], 1e-3) << context;
  }
}

TEST(FocalIntensity, MarksSitAtHalfTheWindowsSpotDiametersAndLabelsGiveTheDiameters) {
  // The window's start: D = f = 5 mm, 800 nm, beam FWHM 5 mm, truncated regime; the model's
  // k-factors are left uncomputed, as a model nobody asked for the spot fields has them.
  FocussingModel model = Model(kLenses[0], 5e-3 * kFwhmToE2);
  ASSERT_EQ(model.KFactorE2, 0);
  const Plot plot = FocalIntensity(model);
  const double fwhm = model.FieldValue(kSpotFwhm).value() / 1e-6;
  const double e2 = model.FieldValue(kSpotE2Diameter).value() / 1e-6;
  const PlotMark* fwhmMark = FindMark(plot, "spot FWHM");
  const PlotMark* e2Mark = FindMark(plot, "spot 1/e² diameter");
  ASSERT_TRUE(fwhmMark && e2Mark);
  EXPECT_DOUBLE_EQ(fwhmMark->value, fwhm / 2);
  EXPECT_DOUBLE_EQ(e2Mark->value, e2 / 2);
  EXPECT_EQ(fwhmMark->label, "spot FWHM 0.850 µm");
  EXPECT_EQ(e2Mark->label, "spot 1/e² diameter 1.37 µm");
  EXPECT_DOUBLE_EQ(plot.x.max, 2 * e2);
  EXPECT_EQ(plot.x.unit, "µm");
  // The estimate from the fits and the integral agree to a few per cent here.
  const std::optional<double> integralE2 = Crossing(plot, plot.curves.at(0), 0, 1, std::exp(-2.0));
  ASSERT_TRUE(integralE2);
  EXPECT_NEAR(*integralE2, e2 / 2, 0.05 * e2 / 2);
}

TEST(LensIntensity, CurveMeetsTheRimIntensityFieldAtThePupilRim) {
  for (const double rimIntensity : {0.5, 0.01, 0.95, 1e-30}) {
    FocussingModel model = Model(kLenses[0], 5e-3);
    ASSERT_TRUE(model.SetFromField(kRimIntensity, rimIntensity));
    const Plot plot = LensIntensity(model);
    const std::string context = "rim intensity " + std::to_string(rimIntensity);
    ExpectDrawable(plot, context);
    const PlotMark* rim = FindMark(plot, "pupil diameter");
    const PlotMark* beam = FindMark(plot, "beam 1/e² diameter");
    ASSERT_TRUE(rim && beam) << context;
    EXPECT_NEAR(rim->value, 2.5, 1e-12) << context;
    const std::size_t rimAt = AbscissaIndex(plot, rim->value);
    const std::size_t beamAt = AbscissaIndex(plot, beam->value);
    ASSERT_LT(rimAt, plot.xs.size()) << context;
    ASSERT_LT(beamAt, plot.xs.size()) << context;
    const PlotCurve& curve = plot.curves.at(0);
    EXPECT_EQ(curve.y[rimAt], model.FieldValue(kRimIntensity).value()) << context;
    EXPECT_NEAR(curve.y[beamAt], std::exp(-2.0), 1e-12) << context;
    EXPECT_EQ(curve.y.front(), 1) << context;
    EXPECT_GE(plot.x.max, std::max(rim->value, 1.5 * beam->value)) << context;
    ASSERT_EQ(plot.bands.size(), 1u) << context;
    EXPECT_EQ(plot.bands[0].from, rim->value) << context;
  }
  // The start state's labels: the rim at half the peak.
  FocussingModel start = Model(kLenses[0], 5e-3 * kFwhmToE2);
  const Plot plot = LensIntensity(start);
  EXPECT_EQ(plot.x.unit, "mm");
  ASSERT_EQ(plot.marks.size(), 3u);
  EXPECT_EQ(plot.marks[0].label, "pupil diameter 5.00 mm");
  EXPECT_EQ(plot.marks[1].label, "beam 1/e² diameter 8.49 mm");
  EXPECT_EQ(plot.marks[2].label, "rim intensity 0.500");
}

TEST(FocussingCurves, StatesAtTheEdgesGiveDrawablePlots) {
  const struct {
    const char* name;
    Lens lens;
    double beamE2;
  } cases[] = {
      // The pure estimate is 0 here (the beam wider than twice the focal length, too narrow for the fits).
      {"beam wider than 2f", {50e-3, 2e-3, 800e-9, 1}, 5e-3},
      {"pinhole pupil in a wide beam", {1e-6, 1e-3, 500e-9, 1}, 1},
      {"wide pupil, thin beam", {1, 1, 2e-6, 1}, 1e-6},
      {"immersion beyond NA 1", {20e-3, 5e-3, 400e-9, 1.8}, 20e-3},
  };
  for (const auto& c : cases) {
    const FocussingModel model = Model(c.lens, c.beamE2);
    const Plot lens = LensIntensity(model);
    const Plot focal = FocalIntensity(model);
    ExpectDrawable(lens, c.name);
    ExpectDrawable(focal, c.name);
    for (const double y : focal.curves.at(0).y) {
      EXPECT_GE(y, 0) << c.name;
      EXPECT_LE(y, 1) << c.name;
    }
    // The range shows the spot falling through 1/e², whatever the estimate says.
    EXPECT_TRUE(Crossing(focal, focal.curves.at(0), 0, 1, std::exp(-2.0))) << c.name;
  }
  // A model never updated.
  ExpectDrawable(LensIntensity(FocussingModel{}), "default model");
  ExpectDrawable(FocalIntensity(FocussingModel{}), "default model");
}

}  // namespace
}  // namespace korvalin::physics
