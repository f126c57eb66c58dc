// The Fabry-Perot relations between spacing, free spectral ranges, finesse and throughput.
#include "physics/fabry_perot_model.hpp"

#include <cmath>

#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

// The margins left between the losses and 1 − R when the losses would reach it: nine nines when
// the reflectivity was entered, eight when the losses were.
constexpr double kReflectivityClamp = 0.999999999;
constexpr double kLossesClamp = 0.99999999;

// 1 − √x without the cancellation of the subtraction for x near 1 (throughputs near their peak).
double OneMinusSqrt(double x) { return (1 - x) / (1 + std::sqrt(x)); }

// The largest losses the clamp allows; for R above the clamp's margin the margin cannot be kept,
// and the losses go to 0 rather than below it.
double ClampedLosses(double margin, double reflectivity) { return std::fmax(margin - reflectivity, 0.0); }

// The spacing and everything derived from it must be positive numbers a double holds.
bool ShowableSpacing(double spacing, double lightSpeed) {
  for (const double x :
       {spacing, lightSpeed * 0.25 / spacing, 0.25 / spacing, lightSpeed * 0.5 / spacing, 0.5 / spacing}) {
    if (!IsPositive(x)) return false;
  }
  return true;
}

bool StrictlyInside(double v, double upper) { return v > 0 && v < upper; }

}  // namespace

double ReflectivityFromFinesse(double k, double finesse) {
  // The root below 1 of R² − u·R + 1 = 0 with u = a² + 2, a = k/F. The textbook form
  // 0.5·u − √(0.25·u² − 1) loses every digit for a large finesse (u² − 4 cancels) and for a small
  // one (two nearly equal terms); the roots multiply to 1, and 0.25·u² − 1 = a²·(1 + a²/4), so
  // R = 1 / (0.5·u + a·√(1 + a²/4)) has no subtraction at all. A finesse so small that a² overflows
  // gives R = 0, its limit.
  const double a = k / finesse;
  const double a2 = a * a;
  return 1 / (1 + 0.5 * a2 + a * std::sqrt(1 + 0.25 * a2));
}

bool FabryPerotModel::SetFromField(int index, double v) {
  const double c = MediumLightSpeed;
  const auto setSpacing = [&](double spacing) {
    if (!ShowableSpacing(spacing, c)) return false;
    MirrorSpacing = spacing;
    return true;
  };
  switch (index) {
    case kMirrorSpacing:
      return setSpacing(v);
    case kConfocalFsrFrequency:
      return setSpacing(c * 0.25 / v);
    case kConfocalFsrWavenumber:
      return setSpacing(0.25 / v);
    case kPlanoFsrFrequency:
      return setSpacing(c * 0.5 / v);
    case kPlanoFsrWavenumber:
      return setSpacing(0.5 / v);
    case kConfocalReflectivity:
      if (StrictlyInside(v, 1)) ReflectivityFinesse = std::sqrt(v) * kPlanoFinesseFactor / (1 - v) * 0.5;
      return true;
    case kPlanoReflectivity:
      if (StrictlyInside(v, 1)) ReflectivityFinesse = std::sqrt(v) * kPlanoFinesseFactor / (1 - v);
      return true;
    case kReflectivityFinesse:
      ReflectivityFinesse = v;
      return true;
    case kConfocalThroughput:
      if (StrictlyInside(v, 0.5)) MirrorLosses = (1 - MirrorReflectivity) * OneMinusSqrt(2 * v);
      return true;
    case kPlanoThroughput:
      if (StrictlyInside(v, 1)) MirrorLosses = (1 - MirrorReflectivity) * OneMinusSqrt(v);
      return true;
    case kMirrorReflectivity:
      if (StrictlyInside(v, 1)) {
        MirrorReflectivity = v;
        if (MirrorLosses > 1 - MirrorReflectivity) MirrorLosses = ClampedLosses(kReflectivityClamp, v);
      }
      return true;
    case kMirrorLosses:
      MirrorLosses = v >= 0 && v <= 1 - MirrorReflectivity ? v : ClampedLosses(kLossesClamp, MirrorReflectivity);
      return true;
    default:
      return true;
  }
}

bool FabryPerotModel::SolveReflectivityForThroughput(int index, double throughput) {
  double factor = 0;  // 1 − √(throughput of a plano FPI)
  if (index == kConfocalThroughput && StrictlyInside(throughput, 0.5)) {
    factor = OneMinusSqrt(2 * throughput);
  } else if (index == kPlanoThroughput && StrictlyInside(throughput, 1)) {
    factor = OneMinusSqrt(throughput);
  } else {
    return false;
  }
  // Too high a throughput for these losses would need R ≤ 0, and without losses every R gives
  // the peak: no reflectivity the field can show, so nothing changes.
  const double reflectivity = 1 - MirrorLosses / factor;
  if (!(reflectivity >= 0 && reflectivity < 1)) return false;
  MirrorReflectivity = reflectivity;
  return true;
}

std::optional<double> FabryPerotModel::FieldValue(int index) const {
  const double c = MediumLightSpeed;
  const double d = MirrorSpacing;
  // (1 − A/(1 − R))², written with one subtraction of nearly equal numbers fewer.
  const auto planoThroughput = [this]() -> std::optional<double> {
    const double transmission = 1 - MirrorReflectivity;
    if (!(transmission > 0)) return std::nullopt;
    const double q = (transmission - MirrorLosses) / transmission;
    return q * q;
  };
  switch (index) {
    case kMirrorSpacing:
      return d;
    case kConfocalFsrFrequency:
      return c * 0.25 / d;
    case kConfocalFsrWavenumber:
      return 0.25 / d;
    case kPlanoFsrFrequency:
      return c * 0.5 / d;
    case kPlanoFsrWavenumber:
      return 0.5 / d;
    case kConfocalReflectivity:
      return ReflectivityFromFinesse(kConfocalFinesseFactor, ReflectivityFinesse);
    case kPlanoReflectivity:
      return ReflectivityFromFinesse(kPlanoFinesseFactor, ReflectivityFinesse);
    case kReflectivityFinesse:
      return ReflectivityFinesse;
    case kConfocalThroughput:
      if (const std::optional<double> t = planoThroughput()) return *t * 0.5;
      return std::nullopt;
    case kPlanoThroughput:
      return planoThroughput();
    case kMirrorReflectivity:
      return MirrorReflectivity;
    case kMirrorLosses:
      return MirrorLosses;
    default:
      return std::nullopt;
  }
}

}  // namespace korvalin::physics
