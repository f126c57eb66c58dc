// The dispersion budget against the literature's numbers: materials from their index, mirrors,
// the grating pair against Treacy's closed forms and its geometry, the prism pair against an
// independent trace through its four surfaces, the exact pulse against closed forms and
// propagated references, and the compressor solved for zero GDD.
#include "physics/dispersion_budget_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "physics/budget_materials.hpp"
#include "physics/constants.hpp"
#include "physics/fft.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;
constexpr double c0 = kVacuumLightSpeed;
constexpr double fs = 1e-15;
constexpr double fs2 = 1e-30;
constexpr double fs3 = 1e-45;
constexpr double mm = 1e-3;
constexpr double kDegree = pi / 180;
constexpr double kOmega800 = 2 * pi * c0 / 800e-9;

BudgetElement Glass(std::string_view name, double thickness) {
  BudgetElement e;
  e.kind = ElementKind::Material;
  e.material = FindBudgetMaterial(name).value_or(-1);
  e.thickness = thickness;
  return e;
}

BudgetElement Grating(double linesPerMm, double incidenceDegrees, double separation, int passes) {
  BudgetElement e;
  e.kind = ElementKind::GratingPair;
  e.lineDensity = linesPerMm * 1e3;
  e.incidence = incidenceDegrees * kDegree;
  e.separation = separation;
  e.passes = passes;
  return e;
}

BudgetElement Prisms(std::string_view name, double separation, double insertion) {
  BudgetElement e;
  e.kind = ElementKind::PrismPair;
  e.material = FindBudgetMaterial(name).value_or(-1);
  e.separation = separation;
  e.insertion = insertion;
  return e;
}

BudgetElement Fixed(double gdd, double tod = 0, double fod = 0) {
  BudgetElement e;
  e.kind = ElementKind::Fixed;
  e.gdd = gdd;
  e.tod = tod;
  e.fod = fod;
  return e;
}

ElementDispersion DispersionOf(const BudgetElement& e, double omega0 = kOmega800) {
  const std::optional<ElementDispersion> d = ElementPhase::Prepare(e, omega0).Dispersion();
  EXPECT_TRUE(d.has_value());
  return d.value_or(ElementDispersion{});
}

TEST(Fft, MatchesTheDirectSumAndInvertsToTheSamples) {
  std::vector<std::complex<double>> x(16);
  for (std::size_t j = 0; j < x.size(); ++j) x[j] = {std::sin(1.3 * j) + 0.2, std::cos(0.7 * j * j)};
  std::vector<std::complex<double>> transformed = x;
  ASSERT_TRUE(Fft(transformed, false));
  for (std::size_t k = 0; k < x.size(); ++k) {
    std::complex<double> sum = 0;
    for (std::size_t j = 0; j < x.size(); ++j) sum += x[j] * std::polar(1.0, -2 * pi * double(j * k) / 16);
    EXPECT_NEAR(std::abs(transformed[k] - sum), 0, 1e-12) << "bin " << k;
  }
  ASSERT_TRUE(Fft(transformed, true));
  for (std::size_t j = 0; j < x.size(); ++j) EXPECT_NEAR(std::abs(transformed[j] / 16.0 - x[j]), 0, 1e-14);
  std::vector<std::complex<double>> twelve(12);
  EXPECT_FALSE(Fft(twelve, false)) << "12 samples are no power of two";
}

TEST(BudgetMaterials, AreFoundByNameInAnyCaseAndAliases) {
  EXPECT_EQ(FindBudgetMaterial("bk7"), 0);
  EXPECT_EQ(FindBudgetMaterial("N-BK7"), 0);
  EXPECT_EQ(FindBudgetMaterial("Fused Silica"), 1);
  EXPECT_EQ(BudgetMaterialName(*FindBudgetMaterial("caf2")), "CaF2");
  EXPECT_FALSE(FindBudgetMaterial("unobtainium").has_value());
  EXPECT_TRUE(std::isnan(BudgetMaterialIndex(BudgetMaterialCount(), 800e-9)));
}

TEST(BudgetElement, MaterialsTakeTheirDispersionFromTheIndexItself) {
  // 10 mm at 800 nm: N-BK7 (Schott catalogue) and fused silica (Malitson 1965).
  const struct {
    const char* glass;
    int passes;
    double gdd, tod;  // fs², fs³
  } cases[] = {{"BK7", 1, 446.5, 321}, {"fused silica", 1, 361.6, 275}, {"BK7", 2, 893.0, 642}};
  for (const auto& c : cases) {
    BudgetElement e = Glass(c.glass, 10 * mm);
    e.passes = c.passes;
    const ElementDispersion d = DispersionOf(e);
    EXPECT_NEAR(d.gdd / fs2, c.gdd, 0.05 * c.passes) << c.glass << " x" << c.passes;
    EXPECT_NEAR(d.tod / fs3, c.tod, 0.5 * c.passes) << c.glass << " x" << c.passes;
    // The group delay L·(n + ω·dn/dω)/c, with the index's slope by a wide difference.
    const auto n = [&](double w) { return BudgetMaterialIndex(e.material, 2 * pi * c0 / w); };
    const double slope = (n(kOmega800 * 1.001) - n(kOmega800 * 0.999)) / (0.002 * kOmega800);
    EXPECT_NEAR(d.gd, c.passes * 10 * mm * (n(kOmega800) + kOmega800 * slope) / c0, 1e-18) << c.glass;
  }
  // The short-pulse window's GDD of the same plate (44.651795 fs²/mm).
  EXPECT_NEAR(DispersionOf(Glass("BK7", 10 * mm)).gdd / fs2, 446.51795, 2e-3);
}

TEST(BudgetElement, MirrorsAndFixedElementsAddTheirOwnDispersion) {
  BudgetElement mirrors;
  mirrors.kind = ElementKind::Mirrors;
  mirrors.bounces = 4;
  mirrors.gdd = -50 * fs2;
  const ElementDispersion m = DispersionOf(mirrors);
  EXPECT_NEAR(m.gdd / fs2, -200, 1e-9);
  EXPECT_NEAR(m.tod / fs3, 0, 1e-9);
  EXPECT_NEAR(m.gd, 0, 1e-25);
  const ElementDispersion f = DispersionOf(Fixed(120 * fs2, -30 * fs3, 500e-60));
  EXPECT_NEAR(f.gdd / fs2, 120, 1e-9);
  EXPECT_NEAR(f.tod / fs3, -30, 1e-8);
  EXPECT_NEAR(f.fod / 1e-60, 500, 1e-5);
}

// The grating pair's phase from its geometry: the ray diffracted at grating 1 (at the origin),
// its way G/cos θ to grating 2, the phase grating 2 imprints where it hits (2π·x/d) and the way
// to a plane across the outgoing beam through the origin.
double GratingPhaseFromGeometry(double omega, double linesPerMm, double incidence, double g) {
  const double d = 1e-3 / linesPerMm;
  const double k = omega / c0;
  const double sinTheta = 2 * pi / (k * d) - std::sin(incidence);
  const double theta = std::asin(sinTheta);
  const double x2 = -g * std::tan(theta);
  const std::array<double, 2> out = {std::sin(incidence), -std::cos(incidence)};
  const double toPlane = -(x2 * out[0] + g * out[1]);
  return k * g / std::cos(theta) + 2 * pi * x2 / d + k * toPlane;
}

TEST(GratingPair, MatchesTreacysClosedFormsAndItsGeometry) {
  // 1200 lines/mm at 800 nm, γ = 30°, G = 10 mm: θ = 27.387°.
  const double lambda = 800e-9, d = 1e-3 / 1200, gamma = 30 * kDegree, g = 10 * mm;
  const double theta = std::asin(lambda / d - std::sin(gamma));
  EXPECT_NEAR(theta / kDegree, 27.387, 5e-4);
  const double closedGdd = -std::pow(lambda, 3) * g / (2 * pi * c0 * c0 * d * d * std::pow(std::cos(theta), 3));
  const double closedTod = -3 * lambda / (2 * pi * c0) * closedGdd *
                           (1 + lambda / d * std::sin(gamma) - std::sin(gamma) * std::sin(gamma)) /
                           (std::cos(theta) * std::cos(theta));
  EXPECT_NEAR(closedGdd / fs2, -18650.5, 0.05);
  EXPECT_NEAR(closedTod / fs3, 37073, 0.5);
  const std::array<double, 4> geometric = CentralDerivatives(
      [&](double w) { return GratingPhaseFromGeometry(w, 1200, gamma, g); }, kOmega800, 0.005 * kOmega800);

  const struct {
    const char* name;
    double incidenceDegrees;
    int passes;
    double gdd, tod;  // fs², fs³
  } cases[] = {
      {"30 degrees, single pass", 30, 1, -18650.5, 37073},
      {"30 degrees, double pass", 30, 2, -37301.1, 74146},
      {"Littrow, double pass", std::asin(lambda / (2 * d)) / kDegree, 2, -38676, 78784},
  };
  for (const auto& c : cases) {
    const ElementDispersion e = DispersionOf(Grating(1200, c.incidenceDegrees, g, c.passes));
    EXPECT_NEAR(e.gdd / fs2, c.gdd, 0.1 * c.passes) << c.name;
    EXPECT_NEAR(e.tod / fs3, c.tod, 1.0 * c.passes) << c.name;
  }
  EXPECT_NEAR(std::asin(lambda / (2 * d)) / kDegree, 28.685, 5e-4);
  const ElementDispersion single = DispersionOf(Grating(1200, 30, g, 1));
  EXPECT_NEAR(single.gdd, geometric[1], 1e-6 * std::abs(geometric[1]));
  EXPECT_NEAR(single.tod, geometric[2], 1e-5 * std::abs(geometric[2]));
  EXPECT_NEAR(single.fod, geometric[3], 1e-3 * std::abs(geometric[3]));
  // The group delay is Treacy's path b·(1 + cos(γ − θ))/c, b = G/cos θ.
  EXPECT_NEAR(single.gd, g / std::cos(theta) * (1 + std::cos(gamma - theta)) / c0, 1e-18);
  EXPECT_NEAR(single.gd, geometric[0], 1e-18);
}

// The prism pair traced on its own: angles by Snell's law at each surface, lengths by the law of
// sines in the triangles the ray cuts off at each apex, the gap between the parallel faces by its
// width. Prism 1's apex is the origin; the optical path runs from the plane across the incoming
// ray through apex 1 to the plane across the outgoing ray through apex 2.
double PrismPhaseFromTrace(double omega, int material, double separation, double insertion) {
  const double n0 = BudgetMaterialIndex(material, 800e-9);
  const double alpha = pi - 2 * std::atan(n0);  // Brewster cut
  const double half = alpha / 2;
  const double inAngle = std::asin(n0 * std::sin(half));
  const double s1 = insertion / 4 / std::tan(half) / std::cos(half);  // apex 1 to the entry point
  const double gap = separation - 2 * s1 * std::sin(inAngle);         // of the centre ray
  const double width = gap * std::cos(inAngle);                       // between the parallel faces
  const double apex2 = s1 + gap * std::sin(inAngle) + s1;             // along prism 2's entrance face
  const double n = BudgetMaterialIndex(material, 2 * pi * c0 / omega);
  const double t2 = std::asin(std::sin(inAngle) / n);
  const double t3 = alpha - t2;
  const double t4 = std::asin(n * std::sin(t3));
  const double inside1 = s1 * std::sin(alpha) / std::cos(t3);
  const double exit1 = s1 * std::cos(t2) / std::cos(t3);
  const double hit2 = exit1 + width * std::tan(t4);
  const double s2 = apex2 - hit2;
  const double inside2 = s2 * std::sin(alpha) / std::cos(t2);
  const double exit2 = s2 * std::cos(t3) / std::cos(t2);
  const double path =
      -s1 * std::sin(inAngle) + n * inside1 + width / std::cos(t4) + n * inside2 - exit2 * std::sin(inAngle);
  return omega * path / c0;
}

TEST(PrismPair, MatchesAnIndependentTraceAtThreeSeparationsAndTwoInsertions) {
  for (const char* glass : {"fused silica", "SF10"}) {
    const int material = *FindBudgetMaterial(glass);
    for (const double separation : {200 * mm, 500 * mm, 1000 * mm}) {
      for (const double insertion : {2 * mm, 10 * mm}) {
        const std::array<double, 4> traced =
            CentralDerivatives([&](double w) { return PrismPhaseFromTrace(w, material, separation, insertion); },
                               kOmega800, 0.005 * kOmega800);
        const ElementDispersion e = DispersionOf(Prisms(glass, separation, insertion));
        const std::string where = std::string(glass) + ", " + std::to_string(separation / mm) + " mm apart, " +
                                  std::to_string(insertion / mm) + " mm inserted";
        EXPECT_NEAR(e.gdd, traced[1], 1e-5 * std::abs(traced[1]) + 0.01 * fs2) << where;
        EXPECT_NEAR(e.tod, traced[2], 1e-4 * std::abs(traced[2]) + 0.1 * fs3) << where;
      }
    }
  }
  // As Fork, Martinez and Gordon (1984) describe the pair: the angular dispersion gives negative GDD
  // growing with the separation, the glass inserted adds its own GDD.
  const double near = DispersionOf(Prisms("fused silica", 200 * mm, 10 * mm)).gdd;
  const double far = DispersionOf(Prisms("fused silica", 1000 * mm, 10 * mm)).gdd;
  const double deeper = DispersionOf(Prisms("fused silica", 1000 * mm, 20 * mm)).gdd;
  EXPECT_LT(far, near);
  EXPECT_NEAR(deeper - far, DispersionOf(Glass("fused silica", 10 * mm)).gdd, 0.02 * std::abs(deeper - far));
}

TEST(BudgetElement, FaultsAreNamedAndLeaveNoDispersion) {
  BudgetElement thin = Glass("BK7", 0);
  BudgetElement steep = Prisms("SF11", 500 * mm, 5 * mm);
  steep.brewster = false;
  steep.apexAngle = 80 * kDegree;
  const struct {
    const char* name;
    BudgetElement element;
    ElementFault fault;
  } cases[] = {
      {"a plate of no thickness", thin, ElementFault::BadValue},
      {"2400 lines/mm send no first order out of 800 nm at 30 degrees", Grating(2400, 30, 10 * mm, 1),
       ElementFault::NoDiffraction},
      {"an 80 degree SF11 prism reflects inside", steep, ElementFault::TotalReflection},
      {"20 mm of glass do not fit prisms 1 mm apart", Prisms("BK7", 1 * mm, 20 * mm), ElementFault::PrismsOverlap},
  };
  for (const auto& c : cases) {
    const ElementPhase phase = ElementPhase::Prepare(c.element, kOmega800);
    EXPECT_EQ(phase.Fault(), c.fault) << c.name;
    EXPECT_FALSE(phase.Dispersion().has_value()) << c.name;
    EXPECT_FALSE(FaultText(c.fault).empty()) << c.name;
    DispersionBudget budget;
    budget.elements = {Glass("BK7", 5 * mm), c.element};
    const BudgetOutcome outcome = budget.Compute();
    EXPECT_EQ(outcome.elements[1].fault, c.fault) << c.name;
    EXPECT_FALSE(outcome.pulse.has_value()) << c.name;
  }
}

DispersionBudget Budget(double durationFs, PulseShape shape, std::vector<BudgetElement> elements, double chirp = 0) {
  DispersionBudget budget;
  budget.pulse.duration = durationFs * fs;
  budget.pulse.shape = shape;
  budget.pulse.chirp = chirp;
  budget.elements = std::move(elements);
  return budget;
}

double ChirpedGaussianFwhm(double tau, double gdd) {
  const double r = 4 * std::numbers::ln2 * gdd / (tau * tau);
  return tau * std::sqrt(1 + r * r);
}

TEST(PropagatedPulse, ReachesTheClosedFormsAndTheReferences) {
  const struct {
    const char* name;
    DispersionBudget budget;
    double duration;  // fs
    double tolerance;
  } cases[] = {
      {"10 fs gaussian through 446.51795 fs^2", Budget(10, PulseShape::Gaussian, {Fixed(446.51795 * fs2)}), 124.204,
       0.01},
      {"12 fs sech^2 through 180.81 fs^2", Budget(12, PulseShape::Sech2, {Fixed(180.81 * fs2)}), 38.91, 0.01},
      {"12 fs sech^2 through 215.59 fs^2", Budget(12, PulseShape::Sech2, {Fixed(215.59 * fs2)}), 44.09, 0.01},
      {"10 fs gaussian, no elements", Budget(10, PulseShape::Gaussian, {}), 10, 0.001},
      {"12 fs sech^2, no elements", Budget(12, PulseShape::Sech2, {}), 12, 0.001},
      {"a chirp of 300 fs^2 undone by -300 fs^2", Budget(10, PulseShape::Gaussian, {Fixed(-300 * fs2)}, 300 * fs2), 10,
       0.001},
      {"20 fs gaussian through 100000 fs^2, a grid 300 times as long",
       Budget(20, PulseShape::Gaussian, {Fixed(1e5 * fs2)}), ChirpedGaussianFwhm(20 * fs, 1e5 * fs2) / fs,
       1e-3 * ChirpedGaussianFwhm(20 * fs, 1e5 * fs2) / fs},
  };
  for (const auto& c : cases) {
    const BudgetOutcome outcome = c.budget.Compute();
    ASSERT_TRUE(outcome.pulse.has_value()) << c.name;
    EXPECT_NEAR(outcome.pulse->outputDuration / fs, c.duration, c.tolerance) << c.name;
  }
}

TEST(PropagatedPulse, KeepsTheEnergyAndGivesPeakRatioAndProduct) {
  // A chirped gaussian keeps its energy: the peak falls as the duration grows.
  const BudgetOutcome chirped = Budget(10, PulseShape::Gaussian, {Fixed(446.51795 * fs2)}).Compute();
  ASSERT_TRUE(chirped.pulse.has_value());
  EXPECT_NEAR(chirped.pulse->peakRatio, 10 / 124.204, 1e-4);
  EXPECT_NEAR(chirped.pulse->timeBandwidth, kGaussianTimeBandwidth * 12.4204, 1e-3);
  EXPECT_NEAR(chirped.pulse->inputDuration / fs, 10, 1e-3);
  // A chirped input compressed: the input is long, the output transform-limited and brighter.
  const BudgetOutcome compressed = Budget(12, PulseShape::Sech2, {Fixed(-180.81 * fs2)}, 180.81 * fs2).Compute();
  ASSERT_TRUE(compressed.pulse.has_value());
  EXPECT_NEAR(compressed.pulse->inputDuration / fs, 38.91, 0.01);
  EXPECT_NEAR(compressed.pulse->outputDuration / fs, 12, 1e-3);
  EXPECT_GT(compressed.pulse->peakRatio, 2.5);
  EXPECT_NEAR(compressed.pulse->timeBandwidth, kSech2TimeBandwidth, 1e-4);
  // The intensities are relative to the input's peak, on one grid centred on zero.
  const PropagatedPulse& p = *compressed.pulse;
  ASSERT_EQ(p.time.size(), p.outputIntensity.size());
  EXPECT_NEAR(p.time[p.time.size() / 2], 0, 1e-30);
  EXPECT_NEAR(*std::max_element(p.inputIntensity.begin(), p.inputIntensity.end()), 1, 0.01);
}

TEST(PropagatedPulse, TakesTheGlassPhaseWholeNotItsSeries) {
  // 10 fs through 10 mm BK7: the glass's TOD (321 fs³) moves the pulse off the GDD's closed form
  // (124.204 fs), and the phase's series to the fourth order gives nearly the same pulse.
  const DispersionBudget glass = Budget(10, PulseShape::Gaussian, {Glass("BK7", 10 * mm)});
  const BudgetOutcome exact = glass.Compute();
  ASSERT_TRUE(exact.pulse.has_value());
  const ElementDispersion& d = exact.total;
  const BudgetOutcome series = Budget(10, PulseShape::Gaussian, {Fixed(d.gdd, d.tod, d.fod)}).Compute();
  ASSERT_TRUE(series.pulse.has_value());
  EXPECT_NEAR(exact.pulse->outputDuration, series.pulse->outputDuration, 2e-3 * exact.pulse->outputDuration);
  EXPECT_GT(std::abs(exact.pulse->outputDuration / fs - 124.204), 0.2);
}

TEST(SolveCompressor, BringsTheTotalGddToZero) {
  const struct {
    const char* name;
    std::vector<BudgetElement> elements;
    SolveFor target;
    double chirp;
  } cases[] = {
      {"a grating pair's separation after 10 mm BK7",
       {Glass("BK7", 10 * mm), Grating(1200, 30, 1 * mm, 2)},
       SolveFor::Separation,
       0},
      {"a grating pair's separation for a chirped input",
       {Grating(600, 20, 1 * mm, 2)},
       SolveFor::Separation,
       2000 * fs2},
      {"a fused silica prism pair's separation after 20 mm BK7",
       {Glass("BK7", 20 * mm), Prisms("fused silica", 300 * mm, 5 * mm)},
       SolveFor::Separation,
       0},
      {"an SF10 prism pair's insertion beside 4 mirrors of -50 fs^2",
       {[] {
          BudgetElement m;
          m.kind = ElementKind::Mirrors;
          m.bounces = 4;
          m.gdd = -50 * fs2;
          return m;
        }(),
        Prisms("SF10", 300 * mm, 10 * mm)},
       SolveFor::Insertion,
       0},
  };
  for (const auto& c : cases) {
    DispersionBudget budget = Budget(10, PulseShape::Gaussian, c.elements, c.chirp);
    const std::size_t index = budget.elements.size() - 1;
    const std::optional<SolvedBudget> solved = SolveCompressor(budget, index, c.target);
    ASSERT_TRUE(solved.has_value()) << c.name;
    (c.target == SolveFor::Separation ? budget.elements[index].separation : budget.elements[index].insertion) =
        solved->value;
    const BudgetOutcome outcome = budget.Compute();
    EXPECT_NEAR((outcome.total.gdd + c.chirp) / fs2, 0, 0.01) << c.name;
    EXPECT_NEAR(solved->tod, outcome.total.tod, 1e-3 * std::abs(outcome.total.tod)) << c.name;
    ASSERT_TRUE(outcome.pulse.has_value()) << c.name;
    EXPECT_NEAR(solved->duration, outcome.pulse->outputDuration, 1e-18) << c.name;
  }
}

TEST(SolveCompressor, RefusesWhatNoCompressorSettingReaches) {
  const struct {
    const char* name;
    std::vector<BudgetElement> elements;
    std::size_t index;
    SolveFor target;
  } cases[] = {
      {"a glass is no compressor", {Glass("BK7", 10 * mm)}, 0, SolveFor::Separation},
      {"a grating pair has no insertion",
       {Glass("BK7", 10 * mm), Grating(1200, 30, 1 * mm, 2)},
       1,
       SolveFor::Insertion},
      {"negative GDD alone would need a negative separation",
       {Fixed(-500 * fs2), Grating(1200, 30, 1 * mm, 2)},
       1,
       SolveFor::Separation},
      {"no element 5", {Glass("BK7", 10 * mm)}, 5, SolveFor::Separation},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(SolveCompressor(Budget(10, PulseShape::Gaussian, c.elements), c.index, c.target).has_value())
        << c.name;
  }
}

}  // namespace
}  // namespace korvalin::physics
