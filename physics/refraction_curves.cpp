// The Fresnel curves from vacuum and from the glass, with their marks.
#include "physics/refraction_curves.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/curve_text.hpp"

namespace korvalin::physics {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Half-degree steps: the steep rise of R_s towards the critical angle still shows smoothly.
constexpr int kAngleSamples = 181;
// A vacuum angle whose cosine is below this is a right angle to the roundings of the degrees.
constexpr double kGrazingCosine = 1e-15;

// An angle of the model as an abscissa: in degrees, and within the axis even where a right
// angle comes back from degrees a hair beyond it.
double Degrees(double angle) { return std::clamp(angle / kDegree, 0.0, 90.0); }

PlotMark VerticalMark(const std::string& what, double angle) {
  return {what + " " + FixedText(Degrees(angle), 2) + "°", MarkDirection::Vertical, Degrees(angle), what};
}

// The model's intensities may stray a rounding beyond 0 or 1 (T_p at the Brewster angle), and
// for an enormous index further near the critical angle; a fraction of the light is neither.
double Fraction(double x) { return std::clamp(x, 0.0, 1.0); }

// The model's state for a ray entering from vacuum at α, with the glass angle following it as
// the window's vacuum-angle field makes it follow.
RefractionModel AtVacuumAngle(RefractionModel model, double alpha) {
  model.VacuumAngle = alpha;
  model.GlassAngle = SnellAngle(std::sin(alpha) / model.RefractiveIndex).angle;
  return model;
}

struct FourValues {
  double rp;
  double rs;
  double tp;
  double ts;
};

// The four numbers the window's fields show for this state: the reflectivities from the
// vacuum side and the transmissions from the glass side, which for a ray and its reverse are
// the same.
FourValues FieldsOf(RefractionModel model) {
  FourValues v{model.pReflectionAlpha(), model.sReflectionAlpha(), model.pTransmissionBeta(),
               model.sTransmissionBeta()};
  // At grazing incidence from vacuum the refracted ray lies at the critical angle, where the
  // model's transmission is 0/0 for n = 1, and the rounding of its sine may put it a hair
  // beyond, where the model knows none: what is not reflected passes (nothing for a glass,
  // everything for n = 1).
  if (model.TotalReflection || std::cos(model.VacuumAngle) < kGrazingCosine) {
    v.tp = 1 - v.rp;
    v.ts = 1 - v.rs;
  }
  for (double* x : {&v.rp, &v.rs, &v.tp, &v.ts}) *x = Fraction(*x);
  return v;
}

// The glass angle beyond which n·sin β > 1; a right angle for n = 1.
double CriticalAngle(double n) { return std::min(std::asin(1 / n), std::numbers::pi / 2); }

}  // namespace

Plot FresnelFromVacuum(const RefractionModel& model) {
  const double n = model.RefractiveIndex;
  const double brewster = std::atan(n);
  RefractionModel state = model;
  // A glass angle beyond the critical one (entered in the glass-angle field) has no ray in
  // vacuum; the window covers its fields then, and the curves follow the vacuum angle alone.
  static_cast<void>(state.pTransmissionBeta());
  const bool windowValuesHold = !state.TotalReflection;

  Plot plot;
  plot.title = "reflection and transmission, ray from vacuum";
  plot.x = {"angle in vacuum", "deg", 0, 90};
  plot.y = {"reflectivity, transmission", "", 0, 1};
  plot.xs = EvenlySpaced(0, 90, kAngleSamples);
  InsertAbscissa(plot.xs, Degrees(brewster));
  InsertAbscissa(plot.xs, Degrees(model.VacuumAngle));

  std::vector<double> rp(plot.xs.size()), rs(plot.xs.size()), tp(plot.xs.size()), ts(plot.xs.size());
  const auto put = [&](std::size_t i, const FourValues& v) {
    rp[i] = v.rp;
    rs[i] = v.rs;
    tp[i] = v.tp;
    ts[i] = v.ts;
  };
  for (std::size_t i = 0; i < plot.xs.size(); ++i) put(i, FieldsOf(AtVacuumAngle(model, plot.xs[i] * kDegree)));
  const auto indexOf = [&plot](double x) {
    return static_cast<std::size_t>(std::lower_bound(plot.xs.begin(), plot.xs.end(), x) - plot.xs.begin());
  };
  // The Brewster point from the angle itself rather than its round trip through degrees, so
  // that R_p is as near 0 there as the model gets it.
  put(indexOf(Degrees(brewster)), FieldsOf(AtVacuumAngle(model, brewster)));
  // Last, so that the window's own values win where the current angle is the Brewster angle.
  if (windowValuesHold) put(indexOf(Degrees(model.VacuumAngle)), FieldsOf(model));

  plot.curves = {{"R_p", std::move(rp)}, {"R_s", std::move(rs)}, {"T_p", std::move(tp)}, {"T_s", std::move(ts)}};
  plot.marks = {VerticalMark("angle in vacuum", model.VacuumAngle), VerticalMark("Brewster angle", brewster)};
  return plot;
}

Plot FresnelFromGlass(const RefractionModel& model) {
  const double n = model.RefractiveIndex;
  const double brewster = std::atan(1 / n);
  const double critical = CriticalAngle(n);

  Plot plot;
  plot.title = "reflection, ray from inside the glass";
  plot.x = {"angle in glass", "deg", 0, 90};
  plot.y = {"reflectivity", "", 0, 1};
  plot.xs = EvenlySpaced(0, 90, kAngleSamples);
  InsertAbscissa(plot.xs, Degrees(brewster));
  InsertAbscissa(plot.xs, Degrees(critical));
  InsertAbscissa(plot.xs, Degrees(model.GlassAngle));

  // The model's reflectivities from the glass side are 0 under total reflection, its own
  // convention for the window's fields, which it covers then; the curves show the physics:
  // everything is reflected.
  const auto reflectivities = [&model](double beta, double& p, double& s) {
    RefractionModel state = model;
    state.GlassAngle = beta;
    p = Fraction(state.pReflectionBeta());
    s = Fraction(state.sReflectionBeta());
    if (state.TotalReflection) p = s = 1;
  };
  std::vector<double> rp(plot.xs.size()), rs(plot.xs.size());
  for (std::size_t i = 0; i < plot.xs.size(); ++i) reflectivities(plot.xs[i] * kDegree, rp[i], rs[i]);
  const auto indexOf = [&plot](double x) {
    return static_cast<std::size_t>(std::lower_bound(plot.xs.begin(), plot.xs.end(), x) - plot.xs.begin());
  };
  const std::size_t brewsterAt = indexOf(Degrees(brewster));
  reflectivities(brewster, rp[brewsterAt], rs[brewsterAt]);
  // At the window's glass angle the window's reflectivity fields, computed for the ray from
  // vacuum: a ray and its reverse see the same reflectivity.
  RefractionModel state = model;
  static_cast<void>(state.pTransmissionBeta());
  if (!state.TotalReflection) {
    const std::size_t current = indexOf(Degrees(model.GlassAngle));
    rp[current] = Fraction(model.pReflectionAlpha());
    rs[current] = Fraction(model.sReflectionAlpha());
  }

  plot.curves = {{"R_p", std::move(rp)}, {"R_s", std::move(rs)}};
  plot.marks = {VerticalMark("angle in glass", model.GlassAngle), VerticalMark("internal Brewster angle", brewster),
                VerticalMark("critical angle", critical)};
  if (critical < std::numbers::pi / 2) plot.bands.push_back({"total reflection", Degrees(critical), 90});
  return plot;
}

}  // namespace korvalin::physics
