// The phase-matching window's model: its inputs, the search after each, and the fields' values.
#include "physics/phase_matching_model.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "physics/constants.hpp"

namespace korvalin::physics {
namespace {

// The wave (0 to 2, in ω order) that each field's wave is: the fields show the first and second
// entered and the mixed one, which the process orders differently.
[[nodiscard]] std::array<int, 3> WaveOrder(MixingProcess process, double first, double second) {
  switch (process) {
    case MixingProcess::SecondHarmonic:
      return {0, 1, 2};
    case MixingProcess::SumFrequency:
      return first >= second ? std::array{0, 1, 2} : std::array{1, 0, 2};
    case MixingProcess::DifferenceFrequency:
      return {2, 1, 0};
  }
  return {0, 1, 2};
}

[[nodiscard]] std::string Fixed(double value, int decimals) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  return text.data();
}

}  // namespace

const NonlinearCrystal& PhaseMatchingModel::ChosenCrystal() const {
  return NonlinearCrystals()[static_cast<std::size_t>(Crystal)];
}

MixingSetup PhaseMatchingModel::Setup() const {
  const MixingProcess process = kProcesses[static_cast<std::size_t>(Process)];
  return {&ChosenCrystal(), process, First, process == MixingProcess::SecondHarmonic ? First : Second, Kelvin, Length};
}

std::optional<std::array<double, 3>> PhaseMatchingModel::FieldWavelengths() const {
  const MixingSetup setup = Setup();
  const std::optional<MixedWaves> waves = MixWaves(setup.process, setup.first, setup.second);
  if (!waves) return std::nullopt;
  const std::array<int, 3> order = WaveOrder(setup.process, setup.first, setup.second);
  std::array<double, 3> shown{};
  for (std::size_t i = 0; i < 3; ++i) shown[i] = waves->wavelength[static_cast<std::size_t>(order[i])];
  return shown;
}

bool PhaseMatchingModel::InCrystalRange() const {
  const std::optional<std::array<double, 3>> waves = FieldWavelengths();
  if (!waves) return false;
  const NonlinearCrystal& crystal = ChosenCrystal();
  for (const double lambda : *waves) {
    const double micrometres = lambda * 1e6;
    if (micrometres < crystal.shortest * (1 - 1e-12) || micrometres > crystal.longest * (1 + 1e-12)) return false;
  }
  return true;
}

void PhaseMatchingModel::Follow() { Matches = PhaseMatches(Setup(), kMixingTypes[static_cast<std::size_t>(Type)]); }

bool PhaseMatchingModel::SetFromField(int index, double v) {
  PhaseMatchingModel next = *this;
  switch (index) {
    case kFirstWavelength:
      next.First = v;
      break;
    case kSecondWavelength:
      next.Second = v;
      break;
    case kCrystalTemperature:
      next.Kelvin = v;
      break;
    case kCrystalLength:
      next.Length = v;
      break;
    default:
      return false;
  }
  if (!(v > 0) || !std::isfinite(v) || !next.FieldWavelengths()) return false;
  next.Follow();
  *this = std::move(next);
  return true;
}

bool PhaseMatchingModel::SelectCrystal(int item) {
  if (item < 0 || item >= static_cast<int>(NonlinearCrystals().size())) return false;
  Crystal = item;
  Follow();
  return true;
}

bool PhaseMatchingModel::SelectProcess(int item) {
  if (item < 0 || item >= static_cast<int>(kProcesses.size())) return false;
  PhaseMatchingModel next = *this;
  next.Process = item;
  // A difference frequency needs a signal longer than its pump: the degenerate one, twice the
  // pump, where the signal entered is not; a sum frequency starts from the harmonic's waves.
  if (kProcesses[static_cast<std::size_t>(item)] == MixingProcess::DifferenceFrequency && !(Second > First)) {
    next.Second = 2 * First;
  }
  if (kProcesses[static_cast<std::size_t>(Process)] == MixingProcess::SecondHarmonic) {
    if (kProcesses[static_cast<std::size_t>(item)] == MixingProcess::SumFrequency) next.Second = First;
  }
  if (!next.FieldWavelengths()) return false;
  next.Follow();
  *this = std::move(next);
  return true;
}

bool PhaseMatchingModel::SelectType(int item) {
  if (item < 0 || item >= static_cast<int>(kMixingTypes.size())) return false;
  Type = item;
  Follow();
  return true;
}

std::optional<double> PhaseMatchingModel::FieldValue(int index) const {
  const std::optional<std::array<double, 3>> waves = FieldWavelengths();
  const MixingSetup setup = Setup();
  const std::array<int, 3> order = WaveOrder(setup.process, setup.first, setup.second);
  const PhaseMatch* match = Shown();
  const auto wave = [&order](int field, int first) { return static_cast<std::size_t>(order[field - first]); };
  switch (index) {
    case kFirstWavelength:
      return First;
    case kSecondWavelength:
      return setup.second;
    case kMixedWavelength:
      if (!waves) return std::nullopt;
      return (*waves)[2];
    case kCrystalTemperature:
      return Kelvin;
    case kCrystalLength:
      return Length;
    default:
      break;
  }
  if (index < 0 || index >= kPhaseMatchingFieldCount) return std::nullopt;
  // Without a match every output shows 0.
  if (match == nullptr) return 0.0;
  switch (index) {
    case kMatchTheta:
      return match->theta;
    case kMatchPhi:
      return match->phi;
    case kFirstIndex:
    case kSecondIndex:
    case kMixedIndex:
      return match->index[wave(index, kFirstIndex)];
    case kFirstWalkOff:
    case kSecondWalkOff:
    case kMixedWalkOff:
      return match->walkOff[wave(index, kFirstWalkOff)];
    case kFirstMismatch:
    case kSecondMismatch: {
      // 1/v_g(mixed) − 1/v_g(entered wave), s/m.
      const double mixed = match->groupIndex[static_cast<std::size_t>(order[2])];
      return (mixed - match->groupIndex[wave(index, kFirstMismatch)]) / kVacuumLightSpeed;
    }
    case kAngleAcceptance:
      return match->angleAcceptance;
    case kWavelengthAcceptance:
      return match->wavelengthAcceptance;
    case kTemperatureAcceptance:
      return match->temperatureAcceptance;
    case kEffectiveCoefficient:
      return match->dEff * 1e-12;
    case kPolingPeriod:
      return match->polingPeriod;
    default:
      return std::nullopt;
  }
}

std::string PhaseMatchingModel::EverySolution() const {
  const MixingSetup setup = Setup();
  std::string text;
  for (const MixingType& type : kMixingTypes) {
    for (const PhaseMatch& match : PhaseMatches(setup, type)) {
      if (!text.empty()) text += "; ";
      text += std::string(type.name) + " ";
      text += type.type == 0 ? Fixed(match.polingPeriod * 1e6, 3) + " µm"
                             : Fixed(match.angle * 180 / std::numbers::pi, 2) + "°";
    }
  }
  return text.empty() ? "none" : text;
}

}  // namespace korvalin::physics
