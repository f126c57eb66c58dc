// The glass indices, Snell's law both ways, the wavelength search and the Fresnel intensities.
#include "physics/refraction_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace korvalin::physics {
namespace {

// Radians per degree.
constexpr double kDegree = std::numbers::pi / 180;

// 587.5618 nm is the helium d line; the data sheets give five decimals, hence 5e-5.
TEST(GlassIndex, TheFiveGlassesAtTheHeliumDLineAsTheirDataSheetsGiveThem) {
  const struct {
    IndexFunction f;
    double nd;
  } cases[] = {
      {IndexBK7, 1.51680}, {IndexFusedSilica, 1.45846}, {IndexF2, 1.62004}, {IndexSF10, 1.72825}, {IndexSF11, 1.78472}};
  for (const auto& c : cases) EXPECT_NEAR(c.f(587.5618e-9), c.nd, 5e-5) << c.nd;
  // At 800 nm BK7 has 1.5107762, the index the refraction tests start from.
  EXPECT_NEAR(IndexBK7(800e-9), 1.5107762, 5e-8);
  EXPECT_NEAR(IndexFusedSilica(800e-9), 1.4533173, 5e-8);
}

TEST(GlassIndex, BelowItsUltravioletPoleAGlassHasNoIndex) {
  // SF11's second pole lies at 248 nm: just below it the sum under the root is negative.
  EXPECT_FALSE(IsGlassIndex(IndexSF11(240e-9)));
  // 300 nm lies above the 248 nm pole and gives a real index.
  EXPECT_TRUE(IsGlassIndex(IndexSF11(300e-9)));
  // An index below 1 is refused, while 1 itself is accepted.
  EXPECT_FALSE(IsGlassIndex(0.99));
  EXPECT_TRUE(IsGlassIndex(1));
}

TEST(SnellAngle, TheAngleOfASineUpToARightAngleThenImpossible) {
  // asin 0.5 = π/6.
  EXPECT_NEAR(SnellAngle(0.5).angle, std::numbers::pi / 6, 1e-15);
  EXPECT_EQ(SnellAngle(0).angle, 0);
  const SnellResult grazing = SnellAngle(1);
  // A sine of exactly 1 is grazing, not impossible.
  EXPECT_EQ(grazing.angle, std::numbers::pi / 2);
  EXPECT_FALSE(grazing.impossible);
  // Any sine beyond ±1 is impossible and reports the angle 0.
  for (const double s : {1.0000001, 1e200, -1.5}) {
    const SnellResult beyond = SnellAngle(s);
    EXPECT_TRUE(beyond.impossible) << s;
    EXPECT_EQ(beyond.angle, 0) << s;
  }
}

TEST(SnellAngle, KeepsItsDigitsJustBelowGrazing) {
  // 1 - s² would lose four digits here; the right angle less the result is about sqrt(2e-12).
  const double s = 1 - 1e-12;
  const double gap = std::numbers::pi / 2 - SnellAngle(s).angle;
  // In the factored form (1 − s)(1 + s) the square root keeps its digits: the gap is about
  // 1.414e-6 and must match to 1e-16.
  EXPECT_NEAR(gap, std::sqrt((1 - s) * (1 + s)), 1e-16);
}

// The search runs between 300 nm and 3000 nm; BK7's index falls with wavelength, so 1.6, above its
// 300 nm index, clamps exactly to 300 nm, and 1.4 clamps to 3000 nm.
TEST(WavelengthForIndex, FindsTheWavelengthOfAnIndexAndClampsOutsideTheBracket) {
  const struct {
    double n;
    double nanometres;
    double tolerance;
  } cases[] = {{1.5, 1601.63, 0.005}, {1.6, 300, 0}, {1.4, 3000, 0}, {IndexBK7(800e-9), 800, 1e-6}};
  for (const auto& c : cases) {
    // The wavelength comes back in metres.
    EXPECT_NEAR(WavelengthForIndex(IndexBK7, c.n) * 1e9, c.nanometres, c.tolerance) << "n " << c.n;
  }
}

TEST(WavelengthForIndex, AConstantIndexHalvesTheBracketTowardsTheShortEnd) {
  // Every wavelength matches 1.7, and the search must end at the short end of its bracket.
  const double found = WavelengthForIndex([](double) { return 1.7; }, 1.7);
  EXPECT_NEAR(found, 300e-9, 1e-15);
}

// Every test starts from BK7 at 800 nm and normal incidence.
class Refraction : public ::testing::Test {
 protected:
  void SetUp() override {
    // Setting the wavelength takes the index from the selected glass.
    ASSERT_TRUE(model.SetFromField(kRefractionWavelength, 800e-9));
    ASSERT_TRUE(model.SetFromField(kVacuumAngle, 0));
  }
  // value() throws if the field has no value.
  double Field(int index) { return model.FieldValue(index).value(); }

  RefractionModel model;
};

TEST_F(Refraction, NormalIncidenceOnBK7At800nm) {
  EXPECT_NEAR(Field(kRefractiveIndex), 1.5107762, 5e-8);
  EXPECT_EQ(Field(kGlassAngle), 0);
  // At normal incidence R = ((n − 1)/(n + 1))² = (0.51078/2.51078)² ≈ 0.04139 for both
  // polarisations, and T = 1 − R ≈ 0.9586.
  for (const int index : {kReflectionP, kReflectionS}) EXPECT_NEAR(Field(index), 0.04139, 5e-6) << index;
  for (const int index : {kTransmissionP, kTransmissionS}) EXPECT_NEAR(Field(index), 0.9586, 5e-5) << index;
  // atan 1.5108 ≈ 56.499°.
  EXPECT_NEAR(Field(kBrewsterAngle) / kDegree, 56.499, 5e-4);
  EXPECT_NEAR(Field(kRefractionWavelength), 800e-9, 1e-15);
  EXPECT_FALSE(model.TotalReflection);
}

TEST_F(Refraction, FortyFiveDegreesFromVacuum) {
  ASSERT_TRUE(model.SetFromField(kVacuumAngle, 45 * kDegree));
  // sin 45° / 1.5108 ≈ 0.4680, whose arcsine is 27.907°.
  EXPECT_NEAR(Field(kGlassAngle) / kDegree, 27.907, 5e-4);
  EXPECT_NEAR(Field(kReflectionP), 0.008941, 5e-7);
  EXPECT_NEAR(Field(kTransmissionP), 0.9911, 5e-5);
  EXPECT_NEAR(Field(kReflectionS), 0.09456, 5e-6);
  EXPECT_NEAR(Field(kTransmissionS), 0.9054, 5e-5);
  // The same interface seen from both sides: what is not reflected is transmitted.
  EXPECT_NEAR(Field(kReflectionP) + Field(kTransmissionP), 1, 1e-15);
  EXPECT_NEAR(Field(kReflectionS) + Field(kTransmissionS), 1, 1e-15);
}

TEST_F(Refraction, AtTheShownBrewsterAngleThePReflectionAlmostVanishes) {
  // 56.499° is the Brewster angle rounded to three decimals, so R_p is small but not zero.
  ASSERT_TRUE(model.SetFromField(kVacuumAngle, 56.499 * kDegree));
  EXPECT_NEAR(Field(kReflectionP) / 9.657e-14, 1, 1e-3);
  EXPECT_NEAR(Field(kGlassAngle) / kDegree, 33.501, 5e-4);
  // Exactly at the Brewster angle the reflection is 0 to the last digit of the angle.
  ASSERT_TRUE(model.SetFromField(kVacuumAngle, std::atan(model.RefractiveIndex)));
  EXPECT_LT(Field(kReflectionP), 1e-30);
}

TEST_F(Refraction, BeyondTheCriticalAngleTheGlassReflectsTotally) {
  // 45° in the glass lies beyond the critical angle asin(1/1.5108) ≈ 41.44°.
  ASSERT_TRUE(model.SetFromField(kGlassAngle, 45 * kDegree));
  // 1.5108 × sin 45° ≈ 1.068 is no sine, so the vacuum angle reads 0, as SnellAngle gives for an
  // impossible sine.
  EXPECT_EQ(Field(kVacuumAngle), 0);
  EXPECT_EQ(Field(kTransmissionP), 1);
  EXPECT_TRUE(model.TotalReflection);
  EXPECT_EQ(Field(kTransmissionS), 1);
  EXPECT_EQ(model.sReflectionBeta(), 0);

  // Normal incidence ends it; any recomputation of a transmission clears the flag.
  ASSERT_TRUE(model.SetFromField(kVacuumAngle, 0));
  EXPECT_EQ(Field(kGlassAngle), 0);
  EXPECT_NEAR(Field(kTransmissionS), 0.9586, 5e-5);
  EXPECT_FALSE(model.TotalReflection);
}

TEST_F(Refraction, JustInsideTheCriticalAngleTheTransmissionKeepsItsDigits) {
  const double critical = std::asin(1 / model.RefractiveIndex);
  // The largest double below the critical angle: the light leaves the glass almost at grazing, and
  // T_p is tiny but positive.
  ASSERT_TRUE(model.SetFromField(kGlassAngle, std::nextafter(critical, 0.0)));
  const double tp = Field(kTransmissionP);
  EXPECT_FALSE(model.TotalReflection);
  EXPECT_GT(tp, 0);
  EXPECT_LT(tp, 1e-6);
  EXPECT_NEAR(tp + model.pReflectionBeta(), 1, 1e-15);
  EXPECT_NEAR(Field(kVacuumAngle), std::numbers::pi / 2, 1e-6);
}

TEST_F(Refraction, ABrewsterAngleSetsTheIndexOnlyWhereItsTangentIsAGlassIndex) {
  // The index before any Brewster update, against which each call is compared.
  const double n = model.RefractiveIndex;
  // The degree unit's right angle is no exact right angle: its tangent is about 3.8e13.
  for (const double angle : {1.5707963267949, std::numbers::pi / 2, 30 * kDegree, 100 * kDegree}) {
    // tan 30° ≈ 0.577 lies below 1 and tan 100° is negative; every call still reports success, but
    // the index must stay unchanged.
    ASSERT_TRUE(model.SetFromField(kBrewsterAngle, angle));
    EXPECT_EQ(model.RefractiveIndex, n) << angle;
  }
  ASSERT_TRUE(model.SetFromField(kVacuumAngle, 30 * kDegree));
  // tan 60° = √3.
  ASSERT_TRUE(model.SetFromField(kBrewsterAngle, 60 * kDegree));
  EXPECT_NEAR(model.RefractiveIndex, std::sqrt(3.0), 1e-15);
  // The vacuum angle stays at 30°, so the glass angle is recomputed with the new index: n sin
  // θ_glass = sin 30° = 0.5.
  EXPECT_NEAR(std::sin(Field(kGlassAngle)) * model.RefractiveIndex, 0.5, 1e-15) << "the vacuum angle stays";
}

TEST_F(Refraction, AWavelengthOrGlassWithoutAnIndexIsRefused) {
  const double n = model.RefractiveIndex;
  // Glass 4 accepts 800 nm but, below, must refuse 240 nm and 200 nm.
  ASSERT_TRUE(model.SelectGlass(4, 800e-9));
  ASSERT_TRUE(model.SetFromField(kRefractionWavelength, 800e-9));
  // Just below the pole the formula has no number, further below a meaningless one (1.75).
  EXPECT_FALSE(model.SetFromField(kRefractionWavelength, 240e-9));
  EXPECT_FALSE(model.SetFromField(kRefractionWavelength, 200e-9));
  // Both refusals leave the index from 800 nm.
  EXPECT_NEAR(model.RefractiveIndex, 1.7648, 5e-4);
  ASSERT_TRUE(model.SelectGlass(0, 800e-9));
  // Glass 0 has an index at 240 nm, so this wavelength is accepted.
  ASSERT_TRUE(model.SetFromField(kRefractionWavelength, 240e-9));
  // Switching to glass 4 at 240 nm is refused, which keeps glass 0 and its 240 nm index.
  EXPECT_FALSE(model.SelectGlass(4, 240e-9));
  EXPECT_EQ(model.Glass, 0);
  EXPECT_NE(model.RefractiveIndex, n);
}

TEST_F(Refraction, AUserDefinedIndexHoldsForEveryWavelength) {
  ASSERT_TRUE(model.SelectGlass(kUserDefinedGlass, 800e-9));
  ASSERT_TRUE(model.SetFromField(kRefractiveIndex, 2.5));
  // The user-defined glass has no dispersion: the same index at 200 nm and at 3000 nm.
  EXPECT_EQ(model.GlassDispersion(200e-9), 2.5);
  EXPECT_EQ(model.GlassDispersion(3000e-9), 2.5);
  ASSERT_TRUE(model.SetFromField(kRefractionWavelength, 1000e-9));
  EXPECT_EQ(model.RefractiveIndex, 2.5);
  // The wavelength field must still show a finite number.
  EXPECT_TRUE(std::isfinite(Field(kRefractionWavelength)));
}

TEST_F(Refraction, ReflectivitiesAndTransmissionsAreSharesOfTheLightForEveryIndex) {
  // 2.642e250 and 1e300 square beyond the largest double, about 1.8e308.
  for (const double n : {1.5, 1e6, 2.642e250, 1e300}) {
    for (const double degrees : {2.0, 30.0, 60.0, 89.9}) {
      ASSERT_TRUE(model.SetFromField(kRefractiveIndex, n));
      ASSERT_TRUE(model.SetFromField(kVacuumAngle, degrees * kDegree));
      for (const int index : {kReflectionP, kTransmissionP, kReflectionS, kTransmissionS}) {
        const double share = Field(index);
        EXPECT_TRUE(share >= 0 && share <= 1)
            << "field " << index << " = " << share << ", n " << n << " at " << degrees << "°";
      }
    }
  }
}

TEST_F(Refraction, AHugeIndexGivesNumbersEverywhere) {
  ASSERT_TRUE(model.SetFromField(kRefractiveIndex, 1e300));
  for (const double degrees : {0.0, 45.0, 89.9}) {
    ASSERT_TRUE(model.SetFromField(kVacuumAngle, degrees * kDegree));
    for (int index = 0; index < kRefractionFieldCount; ++index) {
      EXPECT_TRUE(std::isfinite(Field(index))) << "field " << index << " at " << degrees << "°";
    }
    // With so large an index, R_s is 1 at every one of these angles.
    EXPECT_NEAR(Field(kReflectionS), 1, 1e-12) << degrees;
  }
}

}  // namespace
}  // namespace korvalin::physics
