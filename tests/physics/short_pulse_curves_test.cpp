// The short-pulse window's plots: both pulses against the window's widths and for equal energy,
// the dispersion curve against the window's GVD field and known values, and states at the edges.
#include "physics/short_pulse_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "physics/curve_text.hpp"
#include "tests/physics/plot_expectations.hpp"

namespace korvalin::physics {
namespace {

constexpr double kFs2PerMm = 1e-27;
constexpr const char* kGlassNames[] = {"BK7", "fused silica", "F2", "SF10", "SF11", "air"};

struct Pulse {
  int shape;
  int glass;
  double wavelength;
  double duration;
  double thickness;
};

std::string Describe(const Pulse& p) {
  return std::string(p.shape == kSech2Shape ? "sech² " : "gaussian ") + SignificantText(p.duration / 1e-15, 3) +
         " fs at " + SignificantText(p.wavelength / 1e-9, 3) + " nm through " + SignificantText(p.thickness / 1e-3, 3) +
         " mm " + kGlassNames[p.glass];
}

// A model updated as the window does: shape, wavelength, glass, duration, thickness.
ShortPulseModel Model(const Pulse& p) {
  ShortPulseModel model;
  model.SelectShape(p.shape);
  EXPECT_TRUE(model.SetFromField(kCentralWavelength, p.wavelength)) << Describe(p);
  EXPECT_TRUE(model.SelectGlass(p.glass)) << Describe(p);
  EXPECT_TRUE(model.SetFromField(kPulseDuration, p.duration)) << Describe(p);
  EXPECT_TRUE(model.SetFromField(kThickness, p.thickness)) << Describe(p);
  return model;
}

const struct {
  Pulse pulse;
  const char* unit;
} kPulses[] = {
    {{kGaussianShape, 0, 800e-9, 10e-15, 1e-3}, "fs"},
    {{kSech2Shape, 0, 800e-9, 10e-15, 10e-3}, "fs"},
    // Stretched two thousandfold: picoseconds, with the short pulse on its own fine abscissae.
    {{kGaussianShape, 4, 800e-9, 5e-15, 100e-3}, "ps"},
    {{kSech2Shape, 4, 800e-9, 5e-15, 100e-3}, "ps"},
    // Air barely stretches it.
    {{kSech2Shape, 5, 800e-9, 100e-15, 10e-3}, "fs"},
    {{kGaussianShape, 1, 1550e-9, 1e-12, 1e-3}, "ps"},
};

double Fwhm(const Plot& plot, const PlotCurve& curve) {
  const std::size_t peak = PeakIndex(curve);
  const double half = curve.y[peak] / 2;
  const std::optional<double> left = Crossing(plot, curve, peak, -1, half);
  const std::optional<double> right = Crossing(plot, curve, peak, 1, half);
  return left && right ? *right - *left : std::nan("");
}

double Area(const Plot& plot, const PlotCurve& curve) {
  double area = 0;
  for (std::size_t i = 1; i < plot.xs.size(); ++i) {
    area += 0.5 * (curve.y[i] + curve.y[i - 1]) * (plot.xs[i] - plot.xs[i - 1]);
  }
  return area;
}

TEST(PulseIntensities, EachCurveIsAsWideAsItsDurationField) {
  for (const auto& c : kPulses) {
    const ShortPulseModel model = Model(c.pulse);
    const Plot plot = PulseIntensities(model);
    const std::string context = Describe(c.pulse);
    ExpectDrawable(plot, context);
    ASSERT_EQ(plot.curves.size(), 2u) << context;
    EXPECT_EQ(plot.x.unit, c.unit) << context;
    const double unit = std::string(c.unit) == "fs" ? 1e-15 : 1e-12;
    const double tau = model.FieldValue(kPulseDuration).value() / unit;
    const double stretched = model.FieldValue(kChirpedDuration).value() / unit;
    EXPECT_NEAR(Fwhm(plot, plot.curves[0]), tau, 1e-9 * tau) << context;
    EXPECT_NEAR(Fwhm(plot, plot.curves[1]), stretched, 1e-9 * stretched) << context;
    // Both pulses whole: two FWHMs of the longer either side.
    EXPECT_DOUBLE_EQ(plot.x.max, 2 * std::max(tau, stretched)) << context;
    EXPECT_DOUBLE_EQ(plot.x.min, -plot.x.max) << context;
  }
}

TEST(PulseIntensities, BothPulsesCarryTheSameEnergy) {
  for (const auto& c : kPulses) {
    const ShortPulseModel model = Model(c.pulse);
    const Plot plot = PulseIntensities(model);
    const std::string context = Describe(c.pulse);
    ASSERT_EQ(plot.curves.size(), 2u) << context;
    const double tau = model.FieldValue(kPulseDuration).value();
    const double stretched = model.FieldValue(kChirpedDuration).value();
    EXPECT_EQ(plot.curves[0].y[PeakIndex(plot.curves[0])], 1) << context;
    EXPECT_NEAR(plot.curves[1].y[PeakIndex(plot.curves[1])], tau / stretched, 1e-15) << context;
    // The sech² tails beyond two FWHMs of the longer pulse hold 0.17 % of its energy.
    const double ratio = Area(plot, plot.curves[1]) / Area(plot, plot.curves[0]);
    EXPECT_NEAR(ratio, 1, 2.5e-3) << context;
  }
}

TEST(PulseIntensities, MarksCarryTheDurationsAtHalfWidth) {
  const ShortPulseModel model = Model(kPulses[0].pulse);
  const Plot plot = PulseIntensities(model);
  const double stretched = model.FieldValue(kChirpedDuration).value() / 1e-15;
  ASSERT_EQ(plot.marks.size(), 4u);
  EXPECT_EQ(plot.marks[0].label, "pulse FWHM 10.00 fs");
  EXPECT_EQ(plot.marks[1].label, "pulse FWHM 10.00 fs");
  EXPECT_DOUBLE_EQ(plot.marks[0].value, -5);
  EXPECT_DOUBLE_EQ(plot.marks[1].value, 5);
  EXPECT_EQ(plot.marks[3].label, "chirped FWHM " + SignificantText(stretched, 4) + " fs");
  EXPECT_DOUBLE_EQ(plot.marks[3].value, stretched / 2);
}

TEST(DispersionCurve, PassesThroughTheGvdFieldForEveryGlassAndWavelength) {
  for (int glass = 0; glass < kPulseGlassCount; ++glass) {
    for (const double wavelength : {300e-9, 800e-9, 1550e-9, 2900e-9}) {
      const Pulse pulse{kGaussianShape, glass, wavelength, 10e-15, 1e-3};
      const ShortPulseModel model = Model(pulse);
      const Plot plot = DispersionCurve(model);
      const std::string context = Describe(pulse);
      ExpectDrawable(plot, context);
      EXPECT_LE(plot.x.min, std::min(300.0, wavelength / 1e-9)) << context;
      EXPECT_GE(plot.x.max, std::max(2500.0, wavelength / 1e-9)) << context;
      ASSERT_EQ(plot.marks.size(), 1u) << context;
      const std::size_t at = AbscissaIndex(plot, plot.marks[0].value);
      ASSERT_LT(at, plot.xs.size()) << context;
      EXPECT_DOUBLE_EQ(plot.xs[at], wavelength / 1e-9) << context;
      const double field = model.FieldValue(kGroupVelocityDispersion).value() / kFs2PerMm;
      EXPECT_EQ(plot.curves.at(0).y[at], field) << context;
      EXPECT_EQ(plot.marks[0].label,
                "GVD " + SignificantText(field, 4) + " fs²/mm at " + SignificantText(wavelength / 1e-9, 4) + " nm")
          << context;
      EXPECT_LE(plot.y.min, std::min(0.0, field)) << context;
      EXPECT_GE(plot.y.max, std::max(0.0, field)) << context;
    }
  }
}

TEST(GlassGroupVelocityDispersion, AgreesWithTheModelsFit) {
  // From 400 nm up: nearer the pole (SF11's at 248 nm) the fit over ±50 nm is the less accurate one.
  for (int glass = 0; glass < kPulseGlassCount; ++glass) {
    for (const double wavelength : {400e-9, 800e-9, 1300e-9, 2000e-9, 2500e-9}) {
      const double fit = Dispersion(PulseGlass(glass), wavelength).GVD;
      const double tolerance = std::max(1e-6 * std::abs(fit), 1e-4 * kFs2PerMm);
      EXPECT_NEAR(GlassGroupVelocityDispersion(glass, wavelength), fit, tolerance)
          << kGlassNames[glass] << " at " << wavelength << " m";
    }
  }
  EXPECT_TRUE(std::isnan(GlassGroupVelocityDispersion(kPulseGlassCount, 800e-9)));
}

TEST(DispersionCurve, Bk7HasItsKnownGvdAndChangesSignNear1300Nanometres) {
  const Plot plot = DispersionCurve(Model({kGaussianShape, 0, 800e-9, 10e-15, 1e-3}));
  ASSERT_EQ(plot.marks.size(), 1u);
  const PlotCurve& curve = plot.curves.at(0);
  const std::size_t at = AbscissaIndex(plot, plot.marks[0].value);
  ASSERT_LT(at, plot.xs.size());
  EXPECT_NEAR(plot.xs[at], 800, 1e-9);
  EXPECT_NEAR(curve.y[at], 44.6, 0.3);
  const std::optional<double> zero = Crossing(plot, curve, 0, 1, 0);
  ASSERT_TRUE(zero);
  EXPECT_GT(*zero, 1250);
  EXPECT_LT(*zero, 1350);
  EXPECT_LT(curve.y.back(), 0);
}

TEST(ShortPulseCurves, StatesAtTheEdgesGiveDrawablePlots) {
  const Pulse cases[] = {
      {kGaussianShape, 0, 800e-9, 1e-9, 1e-3},    // a nanosecond pulse
      {kSech2Shape, 4, 800e-9, 1e-15, 1},         // 1 fs through a metre of SF11
      {kGaussianShape, 5, 210e-9, 20e-15, 1e-3},  // air in the ultraviolet
      {kSech2Shape, 1, 3000e-9, 30e-15, 0},       // no glass at all
  };
  for (const Pulse& pulse : cases) {
    const ShortPulseModel model = Model(pulse);
    ExpectDrawable(PulseIntensities(model), Describe(pulse));
    ExpectDrawable(DispersionCurve(model), Describe(pulse));
  }
  EXPECT_EQ(PulseIntensities(Model(cases[0])).x.unit, "ns");
  // A model never updated has no chirped duration yet.
  ExpectDrawable(PulseIntensities(ShortPulseModel{}), "default model");
  ExpectDrawable(DispersionCurve(ShortPulseModel{}), "default model");
}

}  // namespace
}  // namespace korvalin::physics
