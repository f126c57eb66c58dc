// The elements' phases: the material's from its index, the compressors' from their geometry.
#include "physics/budget_element.hpp"

#include <cmath>
#include <limits>

#include "physics/budget_materials.hpp"
#include "physics/constants.hpp"

namespace korvalin::physics {
namespace {

using Vec = std::array<double, 2>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double c0 = kVacuumLightSpeed;

Vec operator+(Vec a, Vec b) { return {a[0] + b[0], a[1] + b[1]}; }
Vec operator-(Vec a, Vec b) { return {a[0] - b[0], a[1] - b[1]}; }
Vec operator*(double s, Vec a) { return {s * a[0], s * a[1]}; }
double Dot(Vec a, Vec b) { return a[0] * b[0] + a[1] * b[1]; }
double Cross(Vec a, Vec b) { return a[0] * b[1] - a[1] * b[0]; }

// How far along d from p the line through a along e lies.
double Reach(Vec p, Vec d, Vec a, Vec e) { return Cross(a - p, e) / Cross(d, e); }

// The direction d refracted at a face along e from index n1 into n2 (Snell's law in vector form);
// not a number on total reflection.
Vec Refract(Vec d, Vec e, double n1, double n2) {
  Vec normal = {-e[1], e[0]};
  if (Dot(normal, d) > 0) normal = -1.0 * normal;
  const double eta = n1 / n2;
  const double cosIn = -Dot(normal, d);
  const double k = 1 - eta * eta * (1 - cosIn * cosIn);
  if (k < 0) return {kNaN, kNaN};
  return eta * d + (eta * cosIn - std::sqrt(k)) * normal;
}

double Wavelength(double omega) { return 2 * std::numbers::pi * c0 / omega; }

bool ValidValues(const BudgetElement& e) {
  switch (e.kind) {
    case ElementKind::Material:
      return std::isfinite(e.thickness) && e.thickness > 0 && e.passes >= 1;
    case ElementKind::Mirrors:
      return e.bounces >= 0 && std::isfinite(e.gdd) && std::isfinite(e.tod);
    case ElementKind::GratingPair:
      return std::isfinite(e.lineDensity) && e.lineDensity > 0 && std::isfinite(e.separation) && e.separation > 0 &&
             std::abs(e.incidence) < std::numbers::pi / 2 && (e.passes == 1 || e.passes == 2);
    case ElementKind::PrismPair:
      return std::isfinite(e.separation) && e.separation > 0 && std::isfinite(e.insertion) && e.insertion >= 0 &&
             (e.brewster || (e.apexAngle > 0 && e.apexAngle < std::numbers::pi)) && (e.passes == 1 || e.passes == 2);
    case ElementKind::Fixed:
      return std::isfinite(e.gdd) && std::isfinite(e.tod) && std::isfinite(e.fod);
  }
  return false;
}

}  // namespace

std::string_view FaultText(ElementFault fault) {
  switch (fault) {
    case ElementFault::None:
      return "";
    case ElementFault::NoIndex:
      return "the material has no index at this wavelength";
    case ElementFault::NoDiffraction:
      return "the grating sends no first order out at this wavelength";
    case ElementFault::TotalReflection:
      return "the prism reflects the ray inside at this wavelength";
    case ElementFault::PrismsOverlap:
      return "the separation is too short for this insertion";
    case ElementFault::BadValue:
      return "a value of this element is out of range";
  }
  return "";
}

ElementPhase ElementPhase::Prepare(const BudgetElement& element, double centreFrequency) {
  ElementPhase phase;
  phase.element_ = element;
  phase.centre_ = centreFrequency;
  if (!ValidValues(element) || !(centreFrequency > 0)) {
    phase.fault_ = ElementFault::BadValue;
    return phase;
  }
  if (element.kind == ElementKind::PrismPair) {
    // Prism 1 has its apex at the origin and points up; the centre wavelength passes it at minimum
    // deviation, parallel to its base, half the insertion deep in glass. Prism 2 is prism 1 turned
    // by 180° about the middle of the centre ray's way between them, its apex at the separation
    // from apex 1 measured along that ray.
    const double n0 = BudgetMaterialIndex(element.material, Wavelength(centreFrequency));
    if (!std::isfinite(n0) || n0 < 1) {
      phase.fault_ = ElementFault::NoIndex;
      return phase;
    }
    const double alpha = element.brewster ? std::numbers::pi - 2 * std::atan(n0) : element.apexAngle;
    const double half = alpha / 2;
    const double sinIn = n0 * std::sin(half);
    if (sinIn >= 1) {
      phase.fault_ = ElementFault::TotalReflection;
      return phase;
    }
    const double tilt = std::asin(sinIn) - half;  // of the incoming ray against the base
    const double depth = element.insertion / 4 / std::tan(half);
    phase.alpha_ = alpha;
    phase.in_ = {std::cos(tilt), std::sin(tilt)};
    phase.face1_ = {-std::sin(half), -std::cos(half)};
    phase.face2_ = {std::sin(half), -std::cos(half)};
    phase.apex1_ = {0, 0};
    phase.entry_ = {-depth * std::tan(half), -depth};
    const Vec leave = {depth * std::tan(half), -depth};
    const Vec between = {std::cos(tilt), -std::sin(tilt)};
    const double gap = element.separation - 2 * Dot(leave, between);
    if (!(gap > 0)) {
      phase.fault_ = ElementFault::PrismsOverlap;
      return phase;
    }
    const Vec middle = leave + (gap / 2) * between;
    phase.apex2_ = 2.0 * middle;
    phase.exit_ = 2.0 * middle - phase.entry_;
  }
  if (!std::isfinite(phase(centreFrequency))) {
    phase.fault_ = element.kind == ElementKind::GratingPair ? ElementFault::NoDiffraction
                   : element.kind == ElementKind::PrismPair ? ElementFault::TotalReflection
                                                            : ElementFault::NoIndex;
  }
  return phase;
}

double ElementPhase::PrismPass(double omega) const {
  const double n = BudgetMaterialIndex(element_.material, Wavelength(omega));
  if (!std::isfinite(n)) return kNaN;
  Vec p = entry_;
  Vec d = Refract(in_, face1_, 1, n);
  double path = 0;
  // Prism 1's exit face, the gap, prism 2's entrance and exit faces: index after each surface.
  const std::array<Vec, 3> apex = {apex1_, apex2_, apex2_};
  const std::array<Vec, 3> face = {face2_, face2_, face1_};
  const std::array<double, 3> before = {n, 1, n};
  const std::array<double, 3> after = {1, n, 1};
  for (std::size_t s = 0; s < face.size(); ++s) {
    const double t = Reach(p, d, apex[s], face[s]);
    path += before[s] * t;
    p = p + t * d;
    d = Refract(d, face[s], before[s], after[s]);
  }
  // To the plane across the outgoing beam through the centre wavelength's exit point.
  path += Dot(exit_ - p, in_) / Dot(d, in_);
  return omega * path / c0;
}

double ElementPhase::operator()(double omega) const {
  const BudgetElement& e = element_;
  const double x = omega - centre_;
  switch (e.kind) {
    case ElementKind::Material:
      return e.passes * BudgetMaterialIndex(e.material, Wavelength(omega)) * omega * e.thickness / c0;
    case ElementKind::Mirrors:
      return e.bounces * (e.gdd / 2 * x * x + e.tod / 6 * x * x * x);
    case ElementKind::Fixed:
      return e.gdd / 2 * x * x + e.tod / 6 * x * x * x + e.fod / 24 * x * x * x * x;
    case ElementKind::GratingPair: {
      // The first order leaves at θ with sin θ = λ/d − sin γ; between the faces the wave gains
      // k·cos θ·G, and the way back to the incoming beam's direction adds G·cos γ (Treacy 1969).
      const double sinTheta = Wavelength(omega) * e.lineDensity - std::sin(e.incidence);
      if (!(std::abs(sinTheta) < 1)) return kNaN;
      const double cosTheta = std::sqrt(1 - sinTheta * sinTheta);
      return e.passes * omega / c0 * e.separation * (cosTheta + std::cos(e.incidence));
    }
    case ElementKind::PrismPair:
      return e.passes * PrismPass(omega);
  }
  return kNaN;
}

std::optional<ElementDispersion> ElementPhase::Dispersion() const {
  if (fault_ != ElementFault::None) return std::nullopt;
  // Mirrors and a fixed element are their series.
  const BudgetElement& e = element_;
  if (e.kind == ElementKind::Mirrors) return ElementDispersion{0, e.bounces * e.gdd, e.bounces * e.tod, 0};
  if (e.kind == ElementKind::Fixed) return ElementDispersion{0, e.gdd, e.tod, e.fod};
  const std::array<double, 4> d = CentralDerivatives(*this, centre_, 0.01 * centre_);
  for (const double v : d) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  return ElementDispersion{d[0], d[1], d[2], d[3]};
}

}  // namespace korvalin::physics
