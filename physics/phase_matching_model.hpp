// The model of the phase-matching window: the process, crystal and type chosen, the wavelengths,
// temperature and length entered, and every match the crystal has for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "physics/phase_matching.hpp"

namespace korvalin::physics {

// The twenty fields of the phase-matching window, by index.
enum PhaseMatchingField : int {
  kFirstWavelength = 0,  // second harmonic: the fundamental; sum frequency: one wave; difference: the pump
  kSecondWavelength,     // sum frequency: the other wave; difference frequency: the signal
  kMixedWavelength,      // the harmonic, the sum or the idler
  kCrystalTemperature,
  kCrystalLength,
  kMatchTheta,
  kMatchPhi,
  kFirstIndex,  // the index of each wave as entered: first, second, mixed
  kSecondIndex,
  kMixedIndex,
  kFirstWalkOff,
  kSecondWalkOff,
  kMixedWalkOff,
  kFirstMismatch,  // group-velocity mismatch of the mixed wave against the first and the second
  kSecondMismatch,
  kAngleAcceptance,
  kWavelengthAcceptance,
  kTemperatureAcceptance,
  kEffectiveCoefficient,
  kPolingPeriod,
  kPhaseMatchingFieldCount,
};

// The process list's items, in its order.
inline constexpr std::array<MixingProcess, 3> kProcesses = {MixingProcess::SecondHarmonic, MixingProcess::SumFrequency,
                                                            MixingProcess::DifferenceFrequency};

struct PhaseMatchingModel {
  int Crystal = 0;  // item of the crystal list (NonlinearCrystals())
  int Process = 0;  // item of kProcesses
  int Type = 0;     // item of kMixingTypes
  double First = 1.064e-6;
  double Second = 1.064e-6;
  double Kelvin = 293.15;
  double Length = 1e-3;
  // The matches of the chosen type, in rising angle; the window shows the first.
  std::vector<PhaseMatch> Matches;

  // Field `index` set to v (SI units); false, with the model as it was, for a value the mixing
  // cannot take (a signal not longer than its pump).
  bool SetFromField(int index, double v);
  [[nodiscard]] std::optional<double> FieldValue(int index) const;
  // A list item chosen; false, with the model as it was, for an item the list does not have.
  bool SelectCrystal(int item);
  bool SelectProcess(int item);
  bool SelectType(int item);

  [[nodiscard]] const NonlinearCrystal& ChosenCrystal() const;
  [[nodiscard]] MixingSetup Setup() const;
  [[nodiscard]] const PhaseMatch* Shown() const { return Matches.empty() ? nullptr : &Matches.front(); }
  // The waves' wavelengths in the order the fields show them (first, second, mixed); nothing
  // when the mixing leaves no third wave.
  [[nodiscard]] std::optional<std::array<double, 3>> FieldWavelengths() const;
  // Whether every wave lies in the crystal's range.
  [[nodiscard]] bool InCrystalRange() const;
  // What every other type gives for the same waves: "type I (ooe) 22.83°; type 0 (eee) 6.97 µm".
  [[nodiscard]] std::string EverySolution() const;

  // The outputs after an input changed.
  void Follow();
};

}  // namespace korvalin::physics
