// The Fabry-Perot plot: its peaks are the window's throughputs, its fringes are as wide as the
// Airy function says, and it stays flat and finite without reflectivity.
#include "physics/fabry_perot_curves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace korvalin::physics {
namespace {

const AxisUnit kGHz{"GHz", 1e9};

// The window after it was given a spacing of 100 mm, a mirror reflectivity and losses.
FabryPerotModel Model(double reflectivity, double losses) {
  FabryPerotModel model;
  EXPECT_TRUE(model.SetFromField(kMirrorSpacing, 0.1));
  model.MirrorReflectivity = reflectivity;
  EXPECT_TRUE(model.SetFromField(kMirrorLosses, losses));
  return model;
}

std::string Describe(double r, double a) { return "R " + std::to_string(r) + " A " + std::to_string(a); }

std::size_t Nearest(const Plot& plot, double x) {
  const auto at = std::min_element(plot.xs.begin(), plot.xs.end(),
                                   [x](double a, double b) { return std::abs(a - x) < std::abs(b - x); });
  return static_cast<std::size_t>(at - plot.xs.begin());
}

// The width at half the peak at abscissa index `peak`, each flank interpolated linearly.
double MeasuredWidth(const std::vector<double>& xs, const std::vector<double>& y, std::size_t peak) {
  const double half = y[peak] / 2;
  std::size_t right = peak;
  while (right + 1 < xs.size() && y[right] >= half) ++right;
  std::size_t left = peak;
  while (left > 0 && y[left] >= half) --left;
  const auto cross = [&](std::size_t below, std::size_t above) {
    return xs[below] + (half - y[below]) * (xs[above] - xs[below]) / (y[above] - y[below]);
  };
  return cross(right, right - 1) - cross(left, left + 1);
}

TEST(AiryFringes, TheCentrePeaksAreTheWindowsThroughputFields) {
  for (const auto& [r, a] : {std::pair{0.99, 0.003}, {0.5, 0.0}, {0.9, 0.05}, {0.999999, 1e-7}, {0.3, 0.2}}) {
    const FabryPerotModel model = Model(r, a);
    const Plot plot = AiryFringes(model, kGHz);
    ASSERT_EQ(plot.curves.size(), 2u);
    const std::size_t centre = Nearest(plot, 0);
    ASSERT_EQ(plot.xs[centre], 0) << Describe(r, a);
    const double plano = model.FieldValue(kPlanoThroughput).value();
    EXPECT_EQ(plot.curves[0].y[centre], plano) << Describe(r, a);
    EXPECT_EQ(plot.curves[1].y[centre], model.FieldValue(kConfocalThroughput).value()) << Describe(r, a);
    EXPECT_EQ(*std::max_element(plot.curves[0].y.begin(), plot.curves[0].y.end()), plano) << Describe(r, a);
    ASSERT_GE(plot.marks.size(), 2u);
    EXPECT_EQ(plot.marks[0].direction, MarkDirection::Horizontal);
    EXPECT_EQ(plot.marks[0].value, plano);
  }
  EXPECT_EQ(AiryFringes(Model(0.99, 0.003), kGHz).marks[0].label, "plano peak throughput 49.00 %");
}

// A fringe far narrower than its distance from the centre is read off abscissae a few roundings
// of that distance apart.
double Tolerance(double fsr, double width) { return 1e-9 + 1e-14 * fsr / width; }

TEST(AiryFringes, TheWidthReadOffEveryFringeIsTheExactAiryLinewidth) {
  for (const double r : {0.5, 0.9, 0.99, 0.999999, 0.999999999}) {
    const FabryPerotModel model = Model(r, 0);
    const Plot plot = AiryFringes(model, kGHz);
    const double fsr = model.FieldValue(kPlanoFsrFrequency).value() / 1e9;
    const double exact = 2 * fsr / std::numbers::pi * std::asin((1 - r) / (2 * std::sqrt(r)));
    for (const double peak : {-1.0, 0.0, 1.0}) {
      const double width = MeasuredWidth(plot.xs, plot.curves[0].y, Nearest(plot, peak * fsr));
      EXPECT_NEAR(width / exact, 1, Tolerance(fsr, exact)) << "R " << r << " plano peak " << peak;
    }
    // The confocal fringes have half the FSR and half the finesse: at high R the same width.
    const double confocalExact = fsr / std::numbers::pi * std::asin((1 - r) / std::sqrt(r));
    for (const double peak : {-0.5, 0.5}) {
      const double width = MeasuredWidth(plot.xs, plot.curves[1].y, Nearest(plot, peak * fsr));
      EXPECT_NEAR(width / confocalExact, 1, Tolerance(fsr, exact)) << "R " << r << " confocal peak " << peak;
    }
    ASSERT_EQ(plot.marks.size(), 4u) << "R " << r;
    EXPECT_NEAR(plot.marks[3].value - plot.marks[2].value, exact, 1e-12 * exact) << "R " << r;
  }
}

TEST(AiryFringes, TheStraightLinesBetweenSamplesStayOnTheAiryFunction) {
  for (const double r : {0.3, 0.9, 0.99, 0.999999, 0.999999999}) {
    const FabryPerotModel model = Model(r, 0.0);
    const Plot plot = AiryFringes(model, kGHz);
    const double fsr = model.FieldValue(kPlanoFsrFrequency).value();
    const double finesse = MirrorFinesse(kPlanoFinesseFactor, r);
    const double peak = model.FieldValue(kPlanoThroughput).value();
    double worst = 0;
    for (std::size_t i = 1; i < plot.xs.size(); ++i) {
      const double middle = (plot.xs[i - 1] + plot.xs[i]) / 2 * 1e9;
      const double plano = (plot.curves[0].y[i - 1] + plot.curves[0].y[i]) / 2;
      const double confocal = (plot.curves[1].y[i - 1] + plot.curves[1].y[i]) / 2;
      worst = std::max(worst, std::abs(plano - AiryTransmission(peak, finesse, middle, fsr)));
      worst = std::max(worst, std::abs(confocal - AiryTransmission(peak / 2, finesse / 2, middle, fsr / 2)));
    }
    EXPECT_LT(worst, 4e-3 * peak) << "R " << r;
    EXPECT_LE(plot.xs.size(), 400u) << "R " << r;
  }
}

TEST(AiryFringes, TheExactLinewidthTendsToFsrOverFinesse) {
  for (const double r : {0.9, 0.99, 0.9999, 0.999999}) {
    const double finesse = MirrorFinesse(kPlanoFinesseFactor, r);
    const double ratio = AiryLinewidth(finesse, 1).value() * finesse;
    // 2F/π·asin(π/(2F)) = 1 + (π/(2F))²/6 + …
    EXPECT_NEAR(ratio, 1, std::pow(std::numbers::pi / (2 * finesse), 2) / 5) << "R " << r;
  }
  EXPECT_FALSE(AiryLinewidth(MirrorFinesse(kPlanoFinesseFactor, 0.1), 1).has_value());
}

TEST(AiryFringes, WithoutReflectivityTheCurvesAreFlatAndNoLinewidthIsMarked) {
  const Plot plot = AiryFringes(Model(0, 0.1), kGHz);
  for (std::size_t i = 0; i < plot.xs.size(); ++i) {
    EXPECT_DOUBLE_EQ(plot.curves[0].y[i], 0.81) << "at " << plot.xs[i];
    EXPECT_DOUBLE_EQ(plot.curves[1].y[i], 0.405) << "at " << plot.xs[i];
  }
  for (const PlotMark& mark : plot.marks) EXPECT_EQ(mark.direction, MarkDirection::Horizontal) << mark.label;
  // Before the window has set a spacing there is no FSR: axes without curves.
  const Plot empty = AiryFringes(FabryPerotModel{}, kGHz);
  EXPECT_TRUE(empty.curves.empty());
  EXPECT_LT(empty.x.min, empty.x.max);
}

TEST(AiryFringes, TheAxisIsInTheGivenUnitOverThreePlanoFsrs) {
  const FabryPerotModel model = Model(0.99, 0.003);
  const Plot inGHz = AiryFringes(model, kGHz);
  const Plot inMHz = AiryFringes(model, {"MHz", 1e6});
  const double fsr = model.FieldValue(kPlanoFsrFrequency).value();
  EXPECT_DOUBLE_EQ(inGHz.x.max, 1.5 * fsr / 1e9);
  EXPECT_DOUBLE_EQ(inGHz.x.min, -1.5 * fsr / 1e9);
  EXPECT_EQ(inMHz.x.unit, "MHz");
  ASSERT_EQ(inMHz.xs.size(), inGHz.xs.size());
  for (std::size_t i = 0; i < inGHz.xs.size(); ++i) {
    EXPECT_NEAR(inMHz.xs[i], 1000 * inGHz.xs[i], 1e-12 * fsr / 1e6) << i;
    EXPECT_EQ(inMHz.curves[0].y[i], inGHz.curves[0].y[i]) << i;
  }
  EXPECT_EQ(inMHz.marks[2].label, "linewidth 4.795 MHz");
  EXPECT_TRUE(std::is_sorted(inMHz.xs.begin(), inMHz.xs.end()));
}

}  // namespace
}  // namespace korvalin::physics
