// The phase-matching search: the mismatch Δk over the tuned angle from the waves' principal
// indices, its roots, and the outputs at each root.
#include "physics/phase_matching.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace korvalin::physics {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kQuarter = std::numbers::pi / 2;
// The quarter is scanned in half-degree steps; a root between two steps is found by bisection.
constexpr int kScanSteps = 180;
constexpr int kAzimuthSteps = 360;

// The axes (0 x, 1 y, 2 z) of a plane: the one normal to it (the o wave's), the in-plane
// polarisation's at the tuned angle 0 and at 90°.
struct PlaneAxes {
  int normal;
  int atZero;
  int atQuarter;
};
[[nodiscard]] PlaneAxes AxesOf(PrincipalPlane plane) {
  switch (plane) {
    case PrincipalPlane::XY:
      return {2, 1, 0};
    case PrincipalPlane::YZ:
      return {0, 1, 2};
    case PrincipalPlane::None:
    case PrincipalPlane::XZ:
      break;
  }
  return {1, 0, 2};
}

// Quasi-phase-matching runs along x with every wave along z: the XZ plane at 90°.
[[nodiscard]] PrincipalPlane PlaneFor(const MixingSetup& setup, const MixingType& type) {
  return type.type == 0 ? PrincipalPlane::XZ : setup.crystal->plane;
}

// A wave's principal indices in the plane at its wavelength and the temperature.
struct WaveIndices {
  double normal = 0;
  double atZero = 0;
  double atQuarter = 0;
};

// The in-plane index at the tuned angle from cos²α and sin²α: 1/n² = cos²α/n0² + sin²α/n90².
[[nodiscard]] double InPlane(const WaveIndices& n, double cosine2, double sine2) {
  return 1 / std::sqrt(cosine2 / (n.atZero * n.atZero) + sine2 / (n.atQuarter * n.atQuarter));
}
[[nodiscard]] double InPlane(const WaveIndices& n, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return InPlane(n, c * c, s * s);
}

[[nodiscard]] double IndexOf(const WaveIndices& n, Polarisation polarisation, double angle) {
  return polarisation == Polarisation::O ? n.normal : InPlane(n, angle);
}

// The mismatch of three waves, with the state it is taken at: wavelengths, their indices, and
// the grating of quasi-phase-matching (0 for birefringent matching).
struct Mismatch {
  std::array<double, 3> wavelength{};
  std::array<WaveIndices, 3> n{};
  std::array<Polarisation, 3> polarisation{};
  double grating = 0;

  [[nodiscard]] double At(double angle) const {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double k = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const double index = polarisation[i] == Polarisation::O ? n[i].normal : InPlane(n[i], c * c, s * s);
      const double wave = kTwoPi * index / wavelength[i];
      k += i == 2 ? wave : -wave;
    }
    return k - grating;
  }
};

[[nodiscard]] bool InRange(const NonlinearCrystal& crystal, const MixedWaves& waves) {
  constexpr double kRounding = 1e-12;
  return std::ranges::all_of(waves.wavelength, [&crystal](double lambda) {
    const double micrometres = lambda * 1e6;
    return crystal.shortest * (1 - kRounding) <= micrometres && micrometres <= crystal.longest * (1 + kRounding);
  });
}

[[nodiscard]] WaveIndices IndicesOf(const NonlinearCrystal& crystal, PrincipalPlane plane, double lambda,
                                    double kelvin) {
  const PlaneAxes axes = AxesOf(plane);
  return {PrincipalIndexAt(crystal, axes.normal, lambda, kelvin),
          PrincipalIndexAt(crystal, axes.atZero, lambda, kelvin),
          PrincipalIndexAt(crystal, axes.atQuarter, lambda, kelvin)};
}

[[nodiscard]] Mismatch MismatchOf(const MixingSetup& setup, const MixingType& type, const MixedWaves& waves,
                                  double kelvin) {
  Mismatch m;
  m.wavelength = waves.wavelength;
  m.polarisation = type.polarisation;
  const PrincipalPlane plane = PlaneFor(setup, type);
  for (std::size_t i = 0; i < 3; ++i) m.n[i] = IndicesOf(*setup.crystal, plane, waves.wavelength[i], kelvin);
  return m;
}

// The smallest h > 0 at which d1 h + d2 h²/2 reaches ±c: the half width on one side.
[[nodiscard]] double HalfWidth(double d1, double d2, double c) {
  const double a = d2 / 2;
  if (std::abs(a) * c < 1e-12 * d1 * d1) return c / std::abs(d1);
  double smallest = std::numeric_limits<double>::infinity();
  for (const double target : {c, -c}) {
    const double discriminant = d1 * d1 + 4 * a * target;
    if (discriminant < 0) continue;
    const double root = std::sqrt(discriminant);
    for (const double h : {(-d1 + root) / (2 * a), (-d1 - root) / (2 * a)}) {
      if (h > 0) smallest = std::min(smallest, h);
    }
  }
  return smallest;
}

// The full width at half maximum of sinc²(ΔkL/2) times L from Δk's first two derivatives d1,
// d2 at the match: on each side the half width where Δk L/2 reaches x½. Where d1 is far from 0
// this is the first-order width 4x½/|d1|; where it vanishes, the non-critical one.
[[nodiscard]] double AcceptanceProduct(double d1, double d2, double length) {
  const double c = 2 * kSincHalfPoint / length;
  return (HalfWidth(d1, d2, c) + HalfWidth(-d1, d2, c)) * length;
}

// First and second derivative of f at x by central differences with step h.
template <class F>
[[nodiscard]] std::array<double, 2> Derivatives(const F& f, double x, double h) {
  const double plus = f(x + h);
  const double minus = f(x - h);
  const double centre = f(x);
  return {(plus - minus) / (2 * h), (plus - 2 * centre + minus) / (h * h)};
}

// The unit vectors of propagation's two polarisations in the crystal's axes.
struct Directions {
  std::array<double, 3> o{};
  std::array<double, 3> e{};
};
[[nodiscard]] Directions DirectionsOf(PrincipalPlane plane, double theta, double phi) {
  const double ct = std::cos(theta);
  const double st = std::sin(theta);
  const double cp = std::cos(phi);
  const double sp = std::sin(phi);
  switch (plane) {
    case PrincipalPlane::XY:
      return {{0, 0, 1}, {-sp, cp, 0}};
    case PrincipalPlane::YZ:
      return {{1, 0, 0}, {0, ct, -st}};
    case PrincipalPlane::None:
    case PrincipalPlane::XZ:
      break;
  }
  return {{sp, -cp, 0}, {ct * cp, ct * sp, -st}};
}

// d_eff = e3 · d : e1 e2 with the contracted tensor.
[[nodiscard]] double EffectiveCoefficient(const SecondOrderTensor& d, const std::array<double, 3>& e1,
                                          const std::array<double, 3>& e2, const std::array<double, 3>& e3) {
  const std::array<double, 6> s = {e1[0] * e2[0],
                                   e1[1] * e2[1],
                                   e1[2] * e2[2],
                                   e1[1] * e2[2] + e1[2] * e2[1],
                                   e1[0] * e2[2] + e1[2] * e2[0],
                                   e1[0] * e2[1] + e1[1] * e2[0]};
  double sum = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    double p = 0;
    for (std::size_t m = 0; m < 6; ++m) p += d[i][m] * s[m];
    sum += e3[i] * p;
  }
  return std::abs(sum);
}

[[nodiscard]] double EffectiveAt(const SecondOrderTensor& d, PrincipalPlane plane, const MixingType& type, double theta,
                                 double phi) {
  const Directions directions = DirectionsOf(plane, theta, phi);
  const auto vector = [&directions](Polarisation p) { return p == Polarisation::O ? directions.o : directions.e; };
  return EffectiveCoefficient(d, vector(type.polarisation[0]), vector(type.polarisation[1]),
                              vector(type.polarisation[2]));
}

// Fills in θ, φ and d_eff: a uniaxial crystal takes the azimuth with the largest d_eff.
void SetDirection(const MixingSetup& setup, const MixingType& type, PhaseMatch& match) {
  const PrincipalPlane plane = PlaneFor(setup, type);
  const SecondOrderTensor& d = setup.crystal->d;
  match.theta = plane == PrincipalPlane::XY ? kQuarter : match.angle;
  match.phi = plane == PrincipalPlane::XY ? match.angle : plane == PrincipalPlane::YZ ? kQuarter : 0;
  if (plane == PrincipalPlane::None) {
    double best = -1;
    for (int step = 0; step < kAzimuthSteps; ++step) {
      const double phi = std::numbers::pi * step / kAzimuthSteps;
      const double value = EffectiveAt(d, plane, type, match.theta, phi);
      if (value > best * (1 + 1e-12)) {
        best = value;
        match.phi = phi;
      }
    }
  }
  match.dEff = EffectiveAt(d, plane, type, match.theta, match.phi);
  if (type.type == 0) match.dEff *= 2 / std::numbers::pi;
}

[[nodiscard]] double WalkOff(const WaveIndices& n, double angle) {
  const double index = InPlane(n, angle);
  const double tangent =
      index * index / 2 * std::sin(2 * angle) * (1 / (n.atQuarter * n.atQuarter) - 1 / (n.atZero * n.atZero));
  return std::abs(std::atan(tangent));
}

// The outputs at a matched angle.
[[nodiscard]] PhaseMatch Outputs(const MixingSetup& setup, const MixingType& type, const MixedWaves& waves,
                                 const Mismatch& at, double angle) {
  PhaseMatch match;
  match.angle = angle;
  const PrincipalPlane plane = PlaneFor(setup, type);
  for (std::size_t i = 0; i < 3; ++i) {
    const Polarisation p = type.polarisation[i];
    match.index[i] = IndexOf(at.n[i], p, angle);
    match.walkOff[i] = p == Polarisation::E ? WalkOff(at.n[i], angle) : 0;
    const double lambda = waves.wavelength[i];
    const double step = lambda * 1e-4;
    const auto n = [&](double l) { return IndexOf(IndicesOf(*setup.crystal, plane, l, setup.kelvin), p, angle); };
    match.groupIndex[i] = match.index[i] - lambda * (n(lambda + step) - n(lambda - step)) / (2 * step);
  }
  if (type.type == 0) match.polingPeriod = kTwoPi / at.grating;

  const auto angular = Derivatives([&at](double a) { return at.At(a); }, angle, 1e-4);
  match.angleAcceptance = AcceptanceProduct(angular[0], angular[1], setup.length);
  const auto spectral = Derivatives(
      [&](double first) {
        const double second = setup.process == MixingProcess::SecondHarmonic ? first : setup.second;
        const std::optional<MixedWaves> shifted = MixWaves(setup.process, first, second);
        if (!shifted) return 0.0;
        Mismatch m = MismatchOf(setup, type, *shifted, setup.kelvin);
        m.grating = at.grating;
        return m.At(angle);
      },
      setup.first, setup.first * 1e-4);
  match.wavelengthAcceptance = AcceptanceProduct(spectral[0], spectral[1], setup.length);
  if (setup.crystal->followsTemperature) {
    const auto thermal = Derivatives(
        [&](double kelvin) {
          Mismatch m = MismatchOf(setup, type, waves, kelvin);
          m.grating = at.grating;
          return m.At(angle);
        },
        setup.kelvin, 0.5);
    match.temperatureAcceptance = AcceptanceProduct(thermal[0], thermal[1], setup.length);
  }
  SetDirection(setup, type, match);
  return match;
}

}  // namespace

std::optional<MixedWaves> MixWaves(MixingProcess process, double first, double second) {
  if (!(first > 0) || !std::isfinite(first)) return std::nullopt;
  switch (process) {
    case MixingProcess::SecondHarmonic:
      return MixedWaves{{first, first, first / 2}};
    case MixingProcess::SumFrequency:
      if (!(second > 0) || !std::isfinite(second)) return std::nullopt;
      return MixedWaves{{std::max(first, second), std::min(first, second), 1 / (1 / first + 1 / second)}};
    case MixingProcess::DifferenceFrequency: {
      if (!(second > first) || !std::isfinite(second)) return std::nullopt;
      const double idler = 1 / (1 / first - 1 / second);
      if (!std::isfinite(idler)) return std::nullopt;
      return MixedWaves{{idler, second, first}};
    }
  }
  return std::nullopt;
}

double WaveIndex(const NonlinearCrystal& crystal, Polarisation polarisation, double angle, double vacuumWavelength,
                 double kelvin) {
  return IndexOf(IndicesOf(crystal, crystal.plane, vacuumWavelength, kelvin), polarisation, angle);
}

double PhaseMismatch(const MixingSetup& setup, const MixingType& type, double angle) {
  const std::optional<MixedWaves> waves = MixWaves(setup.process, setup.first, setup.second);
  if (!waves || setup.crystal == nullptr) return std::nan("");
  Mismatch m = MismatchOf(setup, type, *waves, setup.kelvin);
  if (type.type == 0) m.grating = m.At(kQuarter);
  return m.At(angle);
}

namespace {

// The roots of the mismatch over the quarter, rising; the quasi-phase-matched one along x.
[[nodiscard]] std::vector<double> Roots(const Mismatch& m, const MixingType& type) {
  std::vector<double> roots;
  if (type.type == 0) {
    if (m.grating > 0 && std::isfinite(m.grating)) roots.push_back(kQuarter);
    return roots;
  }
  double previousAngle = 0;
  double previous = m.At(0);
  if (!std::isfinite(previous)) return roots;
  for (int step = 1; step <= kScanSteps; ++step) {
    const double angle = kQuarter * step / kScanSteps;
    const double value = m.At(angle);
    if (previous == 0) {
      roots.push_back(previousAngle);
    } else if ((previous < 0) != (value < 0) && value != 0) {
      double low = previousAngle;
      double high = angle;
      const bool lowNegative = previous < 0;
      for (int i = 0; i < 60 && high - low > 1e-15; ++i) {
        const double middle = (low + high) / 2;
        ((m.At(middle) < 0) == lowNegative ? low : high) = middle;
      }
      roots.push_back((low + high) / 2);
    }
    previousAngle = angle;
    previous = value;
  }
  if (previous == 0) roots.push_back(kQuarter);
  return roots;
}

// The mismatch of the setup's waves, or nothing where they are no waves in the crystal's range.
[[nodiscard]] std::optional<std::pair<MixedWaves, Mismatch>> SetupMismatch(const MixingSetup& setup,
                                                                           const MixingType& type) {
  if (setup.crystal == nullptr || !(setup.length > 0)) return std::nullopt;
  const std::optional<MixedWaves> waves = MixWaves(setup.process, setup.first, setup.second);
  if (!waves || !InRange(*setup.crystal, *waves)) return std::nullopt;
  Mismatch m = MismatchOf(setup, type, *waves, setup.kelvin);
  if (type.type == 0) m.grating = m.At(kQuarter);
  return std::pair{*waves, m};
}

}  // namespace

std::vector<double> MatchedAngles(const MixingSetup& setup, const MixingType& type) {
  const auto state = SetupMismatch(setup, type);
  if (!state) return {};
  return Roots(state->second, type);
}

std::vector<PhaseMatch> PhaseMatches(const MixingSetup& setup, const MixingType& type) {
  std::vector<PhaseMatch> matches;
  const auto state = SetupMismatch(setup, type);
  if (!state) return matches;
  for (const double angle : Roots(state->second, type)) {
    matches.push_back(Outputs(setup, type, state->first, state->second, angle));
  }
  return matches;
}

}  // namespace korvalin::physics
