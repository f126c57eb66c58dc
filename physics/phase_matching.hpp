// Phase matching of three-wave mixing in a nonlinear crystal: the angles at which the waves keep
// in step, the waves' indices, walk-off and group-velocity mismatch, the acceptance widths,
// d_eff, and the first-order quasi-phase-matching period.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "physics/nonlinear_crystals.hpp"

namespace korvalin::physics {

// Second harmonic (one wavelength), sum frequency (two) or difference frequency (pump and signal).
enum class MixingProcess { SecondHarmonic, SumFrequency, DifferenceFrequency };

// The polarisation of a wave in the plane of propagation: normal to it (o) or in it (e).
enum class Polarisation { O, E };

// The three waves, ω3 = ω1 + ω2: vacuum wavelengths in metres, wave 3 the shortest.
struct MixedWaves {
  std::array<double, 3> wavelength{};
};

// The waves a process makes of the two wavelengths entered (second harmonic: the second is
// ignored; difference frequency: pump, then signal); nothing where energy conservation leaves
// no third wave (a signal not longer than the pump) or a wavelength is not positive.
[[nodiscard]] std::optional<MixedWaves> MixWaves(MixingProcess process, double first, double second);

// A polarisation assignment of the waves 1, 2, 3 and its type: I (waves 1 and 2 alike), II
// (unlike) or 0 (all three along z, quasi-phase-matched along x).
struct MixingType {
  std::string_view name;
  int type;
  std::array<Polarisation, 3> polarisation;
};
inline constexpr std::array<MixingType, 7> kMixingTypes = {{
    {"type I (ooe)", 1, {Polarisation::O, Polarisation::O, Polarisation::E}},
    {"type I (eeo)", 1, {Polarisation::E, Polarisation::E, Polarisation::O}},
    {"type II (eoe)", 2, {Polarisation::E, Polarisation::O, Polarisation::E}},
    {"type II (oee)", 2, {Polarisation::O, Polarisation::E, Polarisation::E}},
    {"type II (eoo)", 2, {Polarisation::E, Polarisation::O, Polarisation::O}},
    {"type II (oeo)", 2, {Polarisation::O, Polarisation::E, Polarisation::O}},
    {"type 0 (eee)", 0, {Polarisation::E, Polarisation::E, Polarisation::E}},
}};
inline constexpr int kQuasiPhaseMatching = 6;

// Everything a phase-matched solution has; angles in radians, lengths in metres, times in s.
struct PhaseMatch {
  // The angle tuned in the plane (θ from z, or φ from x in the XY plane), and the direction.
  double angle = 0;
  double theta = 0;
  double phi = 0;
  std::array<double, 3> index{};
  std::array<double, 3> walkOff{};  // 0 for an o wave
  std::array<double, 3> groupIndex{};
  // FWHM of sinc²(ΔkL/2) times L: in angle (rad·m), in the first wavelength entered (m·m) and in
  // temperature (K·m; 0 for a crystal without a temperature law).
  double angleAcceptance = 0;
  double wavelengthAcceptance = 0;
  double temperatureAcceptance = 0;
  double dEff = 0;  // pm/V; for quasi-phase-matching with the first-order factor 2/π
  // The first-order quasi-phase-matching period (type 0 only; 0 else).
  double polingPeriod = 0;
};

// What a phase-matching search needs.
struct MixingSetup {
  const NonlinearCrystal* crystal = nullptr;
  MixingProcess process = MixingProcess::SecondHarmonic;
  double first = 1.064e-6;
  double second = 1.064e-6;
  double kelvin = 293.15;
  double length = 1e-3;
};

// Every angle in the plane's quarter (0 to 90°) at which the assignment phase-matches, in rising
// order, each with its outputs; empty where it does not (or a wave lies outside the crystal's
// range). Type 0 has its one solution along x whenever the waves lie in the range.
[[nodiscard]] std::vector<PhaseMatch> PhaseMatches(const MixingSetup& setup, const MixingType& type);

// The matched angles alone, as PhaseMatches finds them.
[[nodiscard]] std::vector<double> MatchedAngles(const MixingSetup& setup, const MixingType& type);

// The phase mismatch Δk = k3 − k2 − k1 (1/m) at a tuned angle (radians), for the plots.
[[nodiscard]] double PhaseMismatch(const MixingSetup& setup, const MixingType& type, double angle);

// The crystal's indices at wavelength and temperature for a polarisation at a tuned angle.
[[nodiscard]] double WaveIndex(const NonlinearCrystal& crystal, Polarisation polarisation, double angle,
                               double vacuumWavelength, double kelvin);

// x where sinc²(x) = 1/2.
inline constexpr double kSincHalfPoint = 1.3915573782515103;

}  // namespace korvalin::physics
