// The beam at the lens and the focal-plane diffraction integral of the truncated gaussian.
#include "physics/focussing_curves.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "physics/bessel_j0.hpp"
#include "physics/curve_text.hpp"
#include "physics/gauss_profile.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

constexpr double kMillimetre = 1e-3;
constexpr double kMicrometre = 1e-6;
constexpr int kLensPoints = 200;
constexpr int kFocalPoints = 200;
// The lens plot reaches this far beyond the pupil rim or 1.5 beam radii, whichever is further.
constexpr double kLensReach = 1.2;

// The diffraction integral runs over panels of a 16-node Gauss–Legendre rule. Across one panel
// J0's phase advances at most 12 rad and the gaussian falls by at most exp(−(2.5)²·(2t+1)): the
// rule then integrates to about 1e-10, far below what a plot shows.
constexpr int kRuleNodes = 16;
constexpr double kPanelPhase = 12;
constexpr double kPanelBeamRadii = 2.5;
// A state far outside the plot's range (a radius of a thousand spots) costs no more than this.
constexpr int kMaxPanels = 64;
// Beyond five beam radii the gaussian carries exp(−25) of the centre's field: the integral stops
// there when the pupil is wider.
constexpr double kGaussianReach = 5;

// The uniformly lit pupil's spot: its intensity (2 J1(v)/v)² falls to 1/e² at v = 2.581, a
// diameter of 0.8215 λ/NA.
constexpr double kAiryE2Diameter = 0.8215;

struct LegendreRule {
  std::array<double, kRuleNodes> nodes{};  // on [0, 1]
  std::array<double, kRuleNodes> weights{};
};

// The nodes are the zeros of the Legendre polynomial, found by Newton's method from the usual
// first guesses; computed once.
LegendreRule MakeLegendreRule() {
  LegendreRule rule;
  constexpr int n = kRuleNodes;
  for (int i = 0; i < n; ++i) {
    double x = std::cos(pi * (i + 0.75) / (n + 0.5));
    double slope = 1;
    for (int step = 0; step < 100; ++step) {
      double previous = 1;
      double value = x;
      for (int k = 2; k <= n; ++k) {
        const double next = ((2 * k - 1) * x * value - (k - 1) * previous) / k;
        previous = value;
        value = next;
      }
      slope = n * (x * value - previous) / (x * x - 1);
      const double dx = value / slope;
      x -= dx;
      if (std::fabs(dx) < 1e-15) break;
    }
    const auto at = static_cast<std::size_t>(i);
    rule.nodes[at] = 0.5 * (1 - x);
    rule.weights[at] = 1 / ((1 - x * x) * slope * slope);
  }
  return rule;
}

const LegendreRule& Rule() {
  static const LegendreRule rule = MakeLegendreRule();
  return rule;
}

// The focal-plane field as a weighted sum over the pupil's radii, set up once per plot:
// E(ρ) = Σ c_j J0(q ρ t_j) with t_j the nodes on [0, 1] of the radius the integral runs to.
class FocalField {
 public:
  // Nodes enough for radii up to maxRadius (m).
  FocalField(const FocussingModel& model, double maxRadius) {
    const double beam = 0.5 * model.BeamFwhm * kFwhmToE2;
    const double reach = std::min(0.5 * model.PupilDiameter, kGaussianReach * beam);
    const double reachInBeams = reach / beam;
    phasePerRadius_ = 2 * pi * model.ImmersionIndex / model.Wavelength * (reach / model.FocalLength);
    const double need = std::max(phasePerRadius_ * maxRadius / kPanelPhase, reachInBeams / kPanelBeamRadii);
    const int panels = std::isfinite(need) ? std::clamp(static_cast<int>(std::ceil(need)), 1, kMaxPanels) : kMaxPanels;
    const LegendreRule& rule = Rule();
    nodes_.reserve(static_cast<std::size_t>(panels * kRuleNodes));
    weights_.reserve(nodes_.capacity());
    for (int panel = 0; panel < panels; ++panel) {
      for (int i = 0; i < kRuleNodes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double t = (panel + rule.nodes[at]) / panels;
        const double s = t * reachInBeams;
        nodes_.push_back(t);
        weights_.push_back(rule.weights[at] / panels * std::exp(-s * s) * t);
      }
    }
    for (const double c : weights_) centre_ += c;
  }

  // The field at radius ρ (m) relative to the centre's.
  [[nodiscard]] double operator()(double radius) const {
    const double phase = phasePerRadius_ * radius;
    double sum = 0;
    for (std::size_t j = 0; j < nodes_.size(); ++j) sum += weights_[j] * BesselJ0(phase * nodes_[j]);
    return sum / centre_;
  }

 private:
  std::vector<double> nodes_;
  std::vector<double> weights_;
  double phasePerRadius_ = 0;
  double centre_ = 0;
};

// The spot's 1/e² diameter as the plot's scale where the window's estimate has none (the pure
// estimate is 0 for a beam wider than twice the focal length): the larger of the uniformly lit
// pupil's spot and the untruncated gaussian's, 2λf/(π n w).
double ReferenceSpotDiameter(const FocussingModel& model) {
  const double beam = 0.5 * model.BeamFwhm * kFwhmToE2;
  const double perIndex = model.Wavelength / model.ImmersionIndex * model.FocalLength;
  return std::max(kAiryE2Diameter * perIndex / (0.5 * model.PupilDiameter), 2 / pi * perIndex / beam);
}

void AddMark(Plot& plot, std::string name, const std::string& valueText, MarkDirection direction, double value) {
  plot.marks.push_back({name + " " + valueText, direction, value, std::move(name)});
}

}  // namespace

Plot LensIntensity(const FocussingModel& model) {
  FocussingModel window = model;
  const double rim = 0.5 * model.PupilDiameter;
  const double beam = 0.5 * model.BeamFwhm * kFwhmToE2;
  const double reach = kLensReach * std::max(rim, 1.5 * beam) / kMillimetre;

  Plot plot;
  plot.title = "intensity at the lens";
  plot.x = {"radius", "mm", 0, IsPositive(reach) ? reach : 1};
  plot.y = {"relative intensity", "", 0, 1};
  plot.xs = EvenlySpaced(0, plot.x.max, kLensPoints);
  InsertAbscissa(plot.xs, beam / kMillimetre);
  const std::size_t rimAt = InsertAbscissa(plot.xs, rim / kMillimetre);
  PlotCurve curve{"beam", {}};
  curve.y.reserve(plot.xs.size());
  for (const double x : plot.xs) curve.y.push_back(GaussRatio(model.BeamFwhm, x * kMillimetre));
  // At the rim exactly the window's value, not one a rounding of the radius in mm away.
  const double rimIntensity = window.FieldValue(kRimIntensity).value_or(curve.y[rimAt]);
  curve.y[rimAt] = rimIntensity;
  plot.curves.push_back(std::move(curve));

  AddMark(plot, "pupil diameter", SignificantText(model.PupilDiameter / kMillimetre, 3) + " mm",
          MarkDirection::Vertical, rim / kMillimetre);
  AddMark(plot, "beam 1/e² diameter", SignificantText(2 * beam / kMillimetre, 3) + " mm", MarkDirection::Vertical,
          beam / kMillimetre);
  AddMark(plot, "rim intensity", SignificantText(rimIntensity, 3), MarkDirection::Horizontal, rimIntensity);
  if (rim / kMillimetre < plot.x.max) plot.bands.push_back({"outside the pupil", rim / kMillimetre, plot.x.max});
  return plot;
}

double FocalPlaneAmplitude(const FocussingModel& model, double radius) {
  return FocalField(model, std::fabs(radius))(radius);
}

Plot FocalIntensity(const FocussingModel& model) {
  FocussingModel window = model;
  const double spotFwhm = window.FieldValue(kSpotFwhm).value_or(0);
  const double spotE2 = window.FieldValue(kSpotE2Diameter).value_or(0);
  const double reach = 2 * (IsPositive(spotE2) ? spotE2 : ReferenceSpotDiameter(model));

  Plot plot;
  plot.title = "intensity in the focal plane";
  // A spot too large to express in µm (a lens of 1e308 m) falls back to the reference scale.
  plot.x = {"radius", "µm", 0, IsPositive(reach / kMicrometre) ? reach / kMicrometre : 1};
  plot.y = {"relative intensity", "", 0, 1};
  plot.xs = EvenlySpaced(0, plot.x.max, kFocalPoints);
  const auto markSpot = [&plot](const char* name, double diameter) {
    const double at = 0.5 * diameter / kMicrometre;
    if (!IsPositive(at) || at > plot.x.max) return;
    InsertAbscissa(plot.xs, at);
    AddMark(plot, name, SignificantText(diameter / kMicrometre, 3) + " µm", MarkDirection::Vertical, at);
  };
  markSpot("spot FWHM", spotFwhm);
  markSpot("spot 1/e² diameter", spotE2);
  AddMark(plot, "half maximum", "0.5", MarkDirection::Horizontal, 0.5);
  AddMark(plot, "1/e²", SignificantText(std::exp(-2.0), 3), MarkDirection::Horizontal, std::exp(-2.0));

  const FocalField field(model, plot.x.max * kMicrometre);
  PlotCurve curve{"diffraction integral", {}};
  curve.y.reserve(plot.xs.size());
  for (const double x : plot.xs) {
    const double e = field(x * kMicrometre);
    // |E(ρ)| ≤ E(0) as every weight is positive and |J0| ≤ 1; the clamp holds the approximation of J0 to it.
    curve.y.push_back(std::min(1.0, e * e));
  }
  plot.curves.push_back(std::move(curve));
  return plot;
}

}  // namespace korvalin::physics
