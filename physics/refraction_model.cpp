// Snell's law, the Fresnel coefficients and the Brewster and critical angles.
#include "physics/refraction_model.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvalin::physics {
namespace {

constexpr double kShortestWavelength = 300e-9;
constexpr double kLongestWavelength = 3000e-9;
constexpr int kRegulaFalsiSteps = 1001;

// A Brewster angle whose cosine is smaller than this is a right angle: its tangent is no index.
constexpr double kRightAngleCosine = 1e-12;

// A ray crossing from a medium into one of relative index N (the second over the first) at the
// angle of incidence i; s = sin i / N is the sine of the refracted ray t, whose cosine comes as
// sqrt((1 - s)(1 + s)), which keeps its digits near grazing.
struct Crossing {
  double N;
  double cosIn;
  double s;
  double cosOut;
};

// Nothing beyond the critical angle.
std::optional<Crossing> Cross(double N, double angleIn, double s) {
  const double q = (1 - s) * (1 + s);
  if (!(q >= 0)) return std::nullopt;
  return Crossing{N, std::cos(angleIn), s, std::sqrt(q)};
}

// The Fresnel amplitude ratios, written so that nothing is a difference of nearly equal numbers
// but the distance from the Brewster angle itself, and nothing overflows for a huge N:
//   r_s = (cos i - N cos t) / (cos i + N cos t) = (1 - N)(1 + N) / (cos i + N cos t)²
//   r_p = (N cos i - cos t) / (N cos i + cos t)
//       = (N - 1)(N + 1)(cos i - s)(cos i + s) / (N cos i + cos t)²
double AmplitudeS(const Crossing& c) {
  const double d = c.cosIn + c.N * c.cosOut;
  return ((1 - c.N) / d) * ((1 + c.N) / d);
}

double AmplitudeP(const Crossing& c) {
  const double d = c.N * c.cosIn + c.cosOut;
  // Paired so that each factor stays below about 2·max(N, 1/N): for an index from about 1e154 on,
  // (N² - 1)/d² alone overflows at the internal Brewster angle, where the other pair is 0.
  const double factored = ((c.N - 1) / d * (c.cosIn - c.s)) * ((c.N + 1) / d * (c.cosIn + c.s));
  if (std::isfinite(factored)) return factored;
  // An index near the largest double overflows even so; the plain quotient is a fraction there.
  return (c.N * c.cosIn - c.cosOut) / d;
}

// 1 - r² without the difference: 4 N cos i cos t / d².
double TransmissionS(const Crossing& c) {
  const double d = c.cosIn + c.N * c.cosOut;
  return 4 * (c.N * c.cosOut / d) * (c.cosIn / d);
}

double TransmissionP(const Crossing& c) {
  const double d = c.N * c.cosIn + c.cosOut;
  return 4 * (c.N * c.cosIn / d) * (c.cosOut / d);
}

double Square(double x) { return x * x; }

// A share of the light: the roundings of a huge index take a reflectivity a hair beyond 1
// (1 + 9e-16 for n = 2.6e250 at 2°), which a field of range [0, 1] would refuse, keeping its
// previous value beside the others' new ones.
double Share(double x) { return std::clamp(x, 0.0, 1.0); }

std::optional<Crossing> FromVacuum(const RefractionModel& m) {
  return Cross(m.RefractiveIndex, m.VacuumAngle, std::sin(m.VacuumAngle) / m.RefractiveIndex);
}

std::optional<Crossing> FromGlass(RefractionModel& m) {
  std::optional<Crossing> c = Cross(1 / m.RefractiveIndex, m.GlassAngle, m.RefractiveIndex * std::sin(m.GlassAngle));
  m.TotalReflection = !c;
  return c;
}

}  // namespace

SnellResult SnellAngle(double s) {
  // (1 - s)(1 + s) rather than 1 - s², whose rounding swamps the result as s nears 1.
  const double q = (1 - s) * (1 + s);
  if (q < 0) return {0, true};
  const double root = std::sqrt(q);
  if (root == 0) return {std::numbers::pi / 2, false};
  return {std::atan(s / root), false};
}

double WavelengthForIndex(const std::function<double(double)>& f, double n) {
  return WavelengthForIndex(f, n, kShortestWavelength, kLongestWavelength);
}

double WavelengthForIndex(const std::function<double(double)>& f, double n, double shortest, double longest) {
  if (f(shortest) < n) return shortest;
  if (f(longest) > n) return longest;
  double lo = shortest;
  double hi = longest;
  double p = lo;
  // Every step, no early exit: the result is the last point tried.
  for (int step = 0; step < kRegulaFalsiSteps; ++step) {
    const double fLo = f(lo);
    const double fHi = f(hi);
    if (fHi == fLo) {
      p = lo + (hi - lo) / 2;
    } else {
      // Rounding may step a hair outside the bracket; the point stays inside.
      p = std::clamp(lo + (n - fLo) * (hi - lo) / (fHi - fLo), lo, hi);
    }
    if (f(p) <= n) {
      hi = p;
    } else {
      lo = p;
    }
  }
  return p;
}

double RefractionModel::IndexUserDefined(double) const { return RefractiveIndex; }

double RefractionModel::GlassDispersion(double vacuumWavelength) const {
  if (ChosenMaterial != nullptr) return ChosenMaterial->Index(vacuumWavelength);
  if (Glass == kUserDefinedGlass) return IndexUserDefined(vacuumWavelength);
  return kGlassIndices[static_cast<std::size_t>(Glass)](vacuumWavelength);
}

WavelengthSpan RefractionModel::IndexSpan() const {
  if (ChosenMaterial != nullptr) return {ChosenMaterial->ShortestMetres(), ChosenMaterial->LongestMetres()};
  return {kShortestWavelength, kLongestWavelength};
}

bool RefractionModel::IndexOutOfReach() const {
  const WavelengthSpan span = IndexSpan();
  return GlassDispersion(span.shortest) < RefractiveIndex || GlassDispersion(span.longest) > RefractiveIndex;
}

namespace {

// Below its ultraviolet pole a glass's formula gives no number or a meaningless one (SF11's gives
// 1.75 at 200 nm).
bool GlassHasIndexAt(int glass, double vacuumWavelength) {
  if (glass == kUserDefinedGlass) return true;
  const auto at = static_cast<std::size_t>(glass);
  return vacuumWavelength > UltravioletPole(kSellmeierGlasses[at]) && IsGlassIndex(kGlassIndices[at](vacuumWavelength));
}

// A material has an index only where its formula holds.
bool MaterialHasIndexAt(const Material& material, double vacuumWavelength) {
  return material.Holds(vacuumWavelength) && IsGlassIndex(material.Index(vacuumWavelength));
}

}  // namespace

bool RefractionModel::HasIndexAt(double vacuumWavelength) const {
  return ChosenMaterial != nullptr ? MaterialHasIndexAt(*ChosenMaterial, vacuumWavelength)
                                   : GlassHasIndexAt(Glass, vacuumWavelength);
}

bool RefractionModel::SelectGlass(int glass, double vacuumWavelength) {
  if (glass < 0 || glass > kUserDefinedGlass || !GlassHasIndexAt(glass, vacuumWavelength)) return false;
  Glass = glass;
  ChosenMaterial = nullptr;
  return true;
}

bool RefractionModel::SelectMaterial(int item, const Material& material, double vacuumWavelength) {
  if (item <= kUserDefinedGlass || !MaterialHasIndexAt(material, vacuumWavelength)) return false;
  Glass = item;
  ChosenMaterial = &material;
  return true;
}

void RefractionModel::FollowVacuumAngle() { GlassAngle = SnellAngle(std::sin(VacuumAngle) / RefractiveIndex).angle; }

bool RefractionModel::SetFromField(int index, double x) {
  switch (index) {
    case kRefractionWavelength:
      if (!HasIndexAt(x)) return false;
      RefractiveIndex = GlassDispersion(x);
      break;
    case kRefractiveIndex:
      if (!IsGlassIndex(x)) return false;
      RefractiveIndex = x;
      break;
    case kVacuumAngle:
      if (0 <= x && x <= std::numbers::pi / 2) VacuumAngle = x;
      break;
    case kGlassAngle:
      if (0 <= x && x < std::numbers::pi / 2) {
        VacuumAngle = SnellAngle(RefractiveIndex * std::sin(x)).angle;
        GlassAngle = x;
      }
      return true;
    case kBrewsterAngle:
      // An angle whose tangent is no glass index (a right angle, below 45°, beyond 90°) leaves
      // the index as it was.
      if (const double c = std::cos(x); std::abs(c) >= kRightAngleCosine) {
        if (const double n = std::sin(x) / c; IsGlassIndex(n)) RefractiveIndex = n;
      }
      break;
    default:
      return true;
  }
  FollowVacuumAngle();
  return true;
}

std::optional<double> RefractionModel::FieldValue(int index) {
  switch (index) {
    case kRefractionWavelength: {
      const auto f = [this](double wavelength) { return GlassDispersion(wavelength); };
      // A material's wavelength is sought where its formula holds.
      const WavelengthSpan span = IndexSpan();
      return WavelengthForIndex(f, RefractiveIndex, span.shortest, span.longest);
    }
    case kRefractiveIndex:
      return RefractiveIndex;
    case kVacuumAngle:
      return VacuumAngle;
    case kGlassAngle:
      return GlassAngle;
    case kReflectionP:
      return pReflectionAlpha();
    case kTransmissionP:
      return pTransmissionBeta();
    case kReflectionS:
      return sReflectionAlpha();
    case kTransmissionS:
      return sTransmissionBeta();
    case kBrewsterAngle:
      return std::atan(RefractiveIndex);
    default:
      return std::nullopt;
  }
}

// From vacuum every angle refracts, since n ≥ 1.
double RefractionModel::pReflectionAlpha() const {
  const std::optional<Crossing> c = FromVacuum(*this);
  return c ? Share(Square(AmplitudeP(*c))) : 0;
}

double RefractionModel::sReflectionAlpha() const {
  const std::optional<Crossing> c = FromVacuum(*this);
  return c ? Share(Square(AmplitudeS(*c))) : 0;
}

double RefractionModel::pReflectionBeta() {
  const std::optional<Crossing> c = FromGlass(*this);
  return c ? Share(Square(AmplitudeP(*c))) : 0;
}

double RefractionModel::sReflectionBeta() {
  const std::optional<Crossing> c = FromGlass(*this);
  return c ? Share(Square(AmplitudeS(*c))) : 0;
}

double RefractionModel::pTransmissionBeta() {
  const std::optional<Crossing> c = FromGlass(*this);
  return c ? Share(TransmissionP(*c)) : 1;
}

double RefractionModel::sTransmissionBeta() {
  const std::optional<Crossing> c = FromGlass(*this);
  return c ? Share(TransmissionS(*c)) : 1;
}

}  // namespace korvalin::physics
