// The gaussian beam model against closed forms: the beam about its waist, the waist a thin lens
// makes of it, the fields that set the waist or M² backwards, the medium, and what it refuses.
#include "physics/gaussian_beam_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "physics/focussing_model.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

struct Beam {
  double wavelength;
  double beamQuality;
  double waist;
  double lensDistance;
  double focalLength;
  double index = 1;
};

std::string Describe(const Beam& beam) {
  std::ostringstream text;
  text << "λ " << beam.wavelength << " m, M² " << beam.beamQuality << ", w0 " << beam.waist << " m, s "
       << beam.lensDistance << " m, f " << beam.focalLength << " m, n " << beam.index;
  return text.str();
}

// A model set field by field, as the window does.
GaussianBeamModel Model(const Beam& beam) {
  GaussianBeamModel model;
  model.Index = beam.index;
  EXPECT_TRUE(model.SetFromField(kGaussWavelength, beam.wavelength));
  EXPECT_TRUE(model.SetFromField(kGaussBeamQuality, beam.beamQuality));
  EXPECT_TRUE(model.SetFromField(kGaussWaistRadius, beam.waist));
  EXPECT_TRUE(model.SetFromField(kGaussLensDistance, beam.lensDistance));
  EXPECT_TRUE(model.SetFromField(kGaussFocalLength, beam.focalLength));
  return model;
}

double Field(const GaussianBeamModel& model, int index) {
  const std::optional<double> x = model.FieldValue(index);
  EXPECT_TRUE(x.has_value()) << "field " << index;
  return x.value_or(std::nan(""));
}

struct Expected {
  int field;
  double value;  // SI units, angles in rad, the intensity as a fraction
};

struct ClosedForm {
  const char* name;
  Beam beam;
  double zInRayleighRanges;  // the distance z from the waist, in units of the beam's zR
  std::vector<Expected> expected;
};

TEST(GaussianBeamModel, MatchesTheClosedFormsToTheDigitsShown) {
  const ClosedForm cases[] = {
      {"1064 nm beam of 1 mm waist, one Rayleigh range from its waist",
       {1064e-9, 1, 1e-3, 0, 0.1},
       1,
       {{kGaussRayleighRange, 2.95262},
        {kGaussDivergence, 0.338682e-3},
        {kGaussBeamParameterProduct, 0.338682e-6},
        {kGaussWaistDiameter, 2e-3},
        {kGaussBeamRadius, std::sqrt(2.0) * 1e-3},
        {kGaussWavefrontRadius, 5.90525},
        {kGaussGouyPhase, pi / 4},
        {kGaussOnAxisIntensity, 0.5}}},
      {"the same beam, lens of 100 mm at its waist",
       {1064e-9, 1, 1e-3, 0, 0.1},
       0,
       {{kGaussNewWaistRadius, 33.8488e-6},
        {kGaussNewWaistDistance, 99.8854e-3},
        {kGaussNewRayleighRange, 3.38294e-3},
        {kGaussNewDivergence, 10.0057e-3}}},
      {"800 nm, M² 1.3, 2 mm waist 500 mm before a lens of 200 mm",
       {800e-9, 1.3, 2e-3, 0.5, 0.2},
       0,
       {{kGaussRayleighRange, 12.0830},
        {kGaussDivergence, 0.165521e-3},
        {kGaussNewWaistRadius, 33.0940e-6},
        {kGaussNewWaistDistance, 200.082e-3}}},
      {"collimated 800 nm beam of 2.5 mm waist, lens of 50 mm",
       {800e-9, 1, 2.5e-3, 0, 0.05},
       0,
       {{kGaussNewWaistRadius, 5.09295e-6}}},
  };
  for (const ClosedForm& c : cases) {
    GaussianBeamModel model = Model(c.beam);
    ASSERT_TRUE(model.SetFromField(kGaussDistance, c.zInRayleighRanges * model.RayleighRange())) << c.name;
    for (const Expected& e : c.expected) {
      // Six digits, as the fields show them.
      EXPECT_NEAR(Field(model, e.field), e.value, std::abs(e.value) * 6e-6)
          << c.name << " (" << Describe(c.beam) << "), field " << e.field;
    }
  }
}

TEST(GaussianBeamModel, ACollimatedBeamFocussesToTheFocussingWindowsPureGaussianSpot) {
  const GaussianBeamModel beam = Model({800e-9, 1, 2.5e-3, 0, 0.05});
  // The focussing window with a pupil ten times the beam: no truncation, the pure estimate
  // λf/(π w0) for the spot's 1/e² radius.
  FocussingModel focussing;
  ASSERT_TRUE(focussing.SetFromField(kFocusWavelength, 800e-9));
  ASSERT_TRUE(focussing.SetFromField(kFocalLength, 0.05));
  ASSERT_TRUE(focussing.SetFromField(kPupilDiameter, 0.05));
  ASSERT_TRUE(focussing.SetFromField(kBeamE2Diameter, 5e-3));
  const std::optional<double> spot = focussing.FieldValue(kSpotE2Diameter);
  ASSERT_TRUE(spot.has_value());
  const double newWaist = Field(beam, kGaussNewWaistRadius);
  EXPECT_NEAR(newWaist, 0.5 * *spot, 5e-6 * newWaist);
  EXPECT_NEAR(0.5 * *spot, 800e-9 * 0.05 / (pi * 2.5e-3), 1e-9 * newWaist);
}

TEST(GaussianBeamModel, AMediumLengthensTheRayleighRangeAndNarrowsTheDivergenceByItsIndex) {
  const Beam vacuum{1064e-9, 1.5, 0.4e-3, 0.2, 0.05};
  const GaussianBeamModel reference = Model(vacuum);
  for (const double n : {1.000274, 1.5, 3.48}) {
    Beam inMedium = vacuum;
    inMedium.index = n;
    const GaussianBeamModel model = Model(inMedium);
    const std::string context = Describe(inMedium);
    EXPECT_NEAR(Field(model, kGaussRayleighRange), n * Field(reference, kGaussRayleighRange), 1e-14) << context;
    EXPECT_NEAR(Field(model, kGaussDivergence), Field(reference, kGaussDivergence) / n, 1e-17) << context;
    EXPECT_NEAR(Field(model, kGaussBeamParameterProduct), Field(reference, kGaussBeamParameterProduct) / n, 1e-20)
        << context;
  }
}

TEST(GaussianBeamModel, EnteringRayleighRangeDivergenceOrDiameterSetsTheWaistAndTheProductSetsMSquared) {
  const struct {
    int field;
    double value;
  } entries[] = {
      {kGaussWaistDiameter, 3e-3},        {kGaussRayleighRange, 0.75}, {kGaussDivergence, 2e-3},
      {kGaussBeamParameterProduct, 2e-6}, {kGaussRayleighRange, 1e-9}, {kGaussDivergence, 0.4},
  };
  for (const auto& entry : entries) {
    GaussianBeamModel model = Model({1030e-9, 1.2, 1e-3, 0, 0.1, 1.33});
    const double productBefore = Field(model, kGaussBeamParameterProduct);
    const double waistBefore = model.WaistRadius;
    ASSERT_TRUE(model.SetFromField(entry.field, entry.value)) << "field " << entry.field << " = " << entry.value;
    EXPECT_NEAR(Field(model, entry.field), entry.value, entry.value * 1e-14) << "field " << entry.field;
    if (entry.field == kGaussBeamParameterProduct) {
      EXPECT_EQ(model.WaistRadius, waistBefore);
      EXPECT_NEAR(model.BeamQuality, entry.value * pi * 1.33 / 1030e-9, 1e-13);
    } else {
      // The waist moved; M² and so the product stayed.
      EXPECT_EQ(model.BeamQuality, 1.2) << "field " << entry.field;
      EXPECT_NEAR(Field(model, kGaussBeamParameterProduct), productBefore, productBefore * 1e-15);
    }
  }
}

TEST(GaussianBeamModel, AProductTypedFromItsShownDigitsAtMSquaredOneKeepsMSquaredOne) {
  // λ0/π = 0.3386817 mm·mrad: a product rounded down from it is M² = 1, not a refusal.
  for (const double typed : {0.33868e-6, 0.338681e-6, 0.3386817e-6}) {
    GaussianBeamModel model = Model({1064e-9, 1.5, 1e-3, 0, 0.1});
    ASSERT_TRUE(model.SetFromField(kGaussBeamParameterProduct, typed)) << typed;
    EXPECT_EQ(model.BeamQuality, 1) << typed;
  }
  GaussianBeamModel model = Model({1064e-9, 1.5, 1e-3, 0, 0.1});
  EXPECT_FALSE(model.SetFromField(kGaussBeamParameterProduct, 0.3386e-6));
  EXPECT_EQ(model.BeamQuality, 1.5);
}

TEST(GaussianBeamModel, RefusesWhatNoBeamOrLensHasAndKeepsItsState) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const struct {
    int field;
    double value;
  } refused[] = {
      {kGaussWavelength, 0},           {kGaussWavelength, -500e-9}, {kGaussWavelength, inf},
      {kGaussBeamQuality, 0.99},       {kGaussBeamQuality, nan},    {kGaussWaistRadius, 0},
      {kGaussWaistDiameter, -1e-3},    {kGaussRayleighRange, 0},    {kGaussRayleighRange, -1},
      {kGaussDivergence, 0},           {kGaussDivergence, inf},     {kGaussBeamParameterProduct, 0.3e-6},
      {kGaussBeamParameterProduct, 0}, {kGaussDistance, nan},       {kGaussDistance, -inf},
      {kGaussLensDistance, inf},       {kGaussFocalLength, 0},      {kGaussFocalLength, nan},
  };
  for (const auto& r : refused) {
    GaussianBeamModel model = Model({1064e-9, 1, 1e-3, 0, 0.1});
    const GaussianBeamModel before = model;
    EXPECT_FALSE(model.SetFromField(r.field, r.value)) << "field " << r.field << " = " << r.value;
    for (int index = 0; index < kGaussianBeamFieldCount; ++index) {
      EXPECT_EQ(model.FieldValue(index), before.FieldValue(index))
          << "field " << index << " after field " << r.field << " = " << r.value;
    }
  }
}

TEST(GaussianBeamModel, TheWavefrontIsPlaneAtTheWaistOnlyAndCurvesWithTheSignOfZ) {
  GaussianBeamModel model = Model({1064e-9, 1, 1e-3, 0, 0.1});
  const double zR = model.RayleighRange();
  const struct {
    double z;
    double radius;  // z + zR²/z
    double gouy;
  } points[] = {
      {zR, 2 * zR, pi / 4},
      {-zR, -2 * zR, -pi / 4},
      {3 * zR, 3 * zR + zR / 3, std::atan(3.0)},
      {-1e-3, -1e-3 - zR * zR / 1e-3, -std::atan(1e-3 / zR)},
  };
  for (const auto& p : points) {
    ASSERT_TRUE(model.SetFromField(kGaussDistance, p.z));
    EXPECT_NEAR(Field(model, kGaussWavefrontRadius), p.radius, std::abs(p.radius) * 1e-14) << "z = " << p.z;
    EXPECT_NEAR(Field(model, kGaussGouyPhase), p.gouy, 1e-15) << "z = " << p.z;
    EXPECT_TRUE(std::isfinite(Field(model, kGaussWavefrontRadius))) << "z = " << p.z;
  }
  ASSERT_TRUE(model.SetFromField(kGaussDistance, 0));
  EXPECT_EQ(Field(model, kGaussWavefrontRadius), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Field(model, kGaussGouyPhase), 0);
  EXPECT_EQ(Field(model, kGaussOnAxisIntensity), 1);
  // So near the waist that zR²/z overflows: no radius, for either sign; the window then refuses z.
  for (const double z : {1e-320, -1e-320}) {
    ASSERT_TRUE(model.SetFromField(kGaussDistance, z));
    EXPECT_FALSE(model.FieldValue(kGaussWavefrontRadius).has_value()) << "z = " << z;
  }
}

TEST(GaussianBeamModel, TheLensFollowsItsSignConventionsAndGeometricImagingInTheLimit) {
  const struct {
    const char* name;
    Beam beam;
    double newWaistDistance;
    double magnification;
    double tolerance;  // relative
  } lenses[] = {
      // A waist in the front focal plane goes to the back focal plane, whatever its size.
      {"waist in the front focal plane",
       {1064e-9, 1, 0.3e-3, 0.1, 0.1},
       0.1,
       0.1 / 0.3e-3 * 1064e-9 / (pi * 0.3e-3),
       1e-12},
      // A waist far smaller than its distance images as a point: 1/s + 1/s′ = 1/f, m = f/(s − f).
      {"point-like waist imaged 2f to 2f", {500e-9, 1, 2e-6, 0.2, 0.1}, 0.2, 1, 1e-4},
      {"point-like waist at 3f", {500e-9, 1, 2e-6, 0.3, 0.1}, 0.15, 0.5, 1e-4},
      // A diverging lens leaves a virtual waist before itself (s′ < 0).
      {"diverging lens at the waist",
       {1064e-9, 1, 1e-3, 0, -0.1},
       -0.1 + 0.1 * 0.01 / (0.01 + 2.95262 * 2.95262),
       1 / std::hypot(1.0, 2.95262 / 0.1),
       1e-5},
      // A point-like waist behind the lens (s < 0, a converging input) closer than f.
      {"converging input to a diverging lens", {500e-9, 1, 2e-6, -0.05, -0.1}, 0.1, 2, 1e-4},
  };
  for (const auto& lens : lenses) {
    const GaussianBeamModel model = Model(lens.beam);
    const std::string context = std::string(lens.name) + " (" + Describe(lens.beam) + ")";
    EXPECT_NEAR(Field(model, kGaussNewWaistDistance), lens.newWaistDistance,
                std::abs(lens.newWaistDistance) * lens.tolerance)
        << context;
    EXPECT_NEAR(model.LensMagnification(), lens.magnification, lens.magnification * lens.tolerance) << context;
    // w0′·θ′ = w0·θ: the lens keeps the beam parameter product.
    EXPECT_NEAR(Field(model, kGaussNewWaistRadius) * Field(model, kGaussNewDivergence),
                model.WaistRadius * Field(model, kGaussDivergence), 1e-12 * model.WaistRadius * model.Divergence())
        << context;
  }
}

TEST(GaussianBeamModel, TheNewWaistKeepsItsRelationsWhereTheMagnificationIsTiny) {
  // m from 3e-162 to 1e-110: m² alone is a subnormal of a few digits or 0, yet zR′, θ′ and w0′
  // are ordinary numbers.
  const struct {
    Beam beam;
  } cases[] = {
      {{1e-6, 1, 1e72, 0, 1e-11}},
      {{1e-12, 1, 1e94, 1e200, 1e-40}},
      {{500e-9, 3, 1e-3, 1e100, 1e-10}},
  };
  for (const auto& c : cases) {
    const GaussianBeamModel model = Model(c.beam);
    const std::string context = Describe(c.beam);
    const double newWaist = Field(model, kGaussNewWaistRadius);
    const double newRange = Field(model, kGaussNewRayleighRange);
    const double newDivergence = Field(model, kGaussNewDivergence);
    ASSERT_TRUE(std::isnormal(newWaist) && std::isnormal(newRange) && std::isnormal(newDivergence)) << context;
    EXPECT_NEAR(newRange * newDivergence / newWaist, 1, 1e-13) << context;
    EXPECT_NEAR(newWaist * newDivergence / (model.WaistRadius * model.Divergence()), 1, 1e-13) << context;
  }
}

}  // namespace
}  // namespace korvalin::physics
