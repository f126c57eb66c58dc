// The physics of the Fabry-Perot window: free spectral ranges, the reflectivity finesse and the
// peak throughput of a plano and a confocal interferometer.
#pragma once

#include <optional>

#include "physics/constants.hpp"

namespace korvalin::physics {

// The twelve fields, by index.
enum FabryPerotField : int {
  kMirrorSpacing = 0,
  kConfocalFsrFrequency,
  kConfocalFsrWavenumber,
  kPlanoFsrFrequency,
  kPlanoFsrWavenumber,
  kConfocalReflectivity,
  kPlanoReflectivity,
  kReflectivityFinesse,
  kConfocalThroughput,
  kPlanoThroughput,
  kMirrorReflectivity,
  kMirrorLosses,
  kFabryPerotFieldCount,
};

// The finesse of a confocal FPI is half that of a plano one: F = k·√R/(1 − R).
inline constexpr double kConfocalFinesseFactor = 1.5707963267948966;
inline constexpr double kPlanoFinesseFactor = 3.141592653589793;

// The mirror reflectivity below 1 that gives the finesse with the factor k (π/2 confocal, π plano).
[[nodiscard]] double ReflectivityFromFinesse(double k, double finesse);

// The model variables, in SI units, reflectivities and losses as fractions. The three groups
// (spacing, finesse, throughput) are independent; only the frequency FSRs use the medium.
struct FabryPerotModel {
  double MirrorSpacing = 0;
  double ReflectivityFinesse = 10.0;
  double MirrorReflectivity = 0;
  double MirrorLosses = 0;
  double MediumLightSpeed = kVacuumLightSpeed;

  // The model update when field `index` was set to v (SI units). Reflectivities and throughputs
  // count only strictly inside their limits; otherwise the model stays. False, with the model
  // left as it was, when the spacing it gives has a free spectral range no double holds.
  bool SetFromField(int index, double v);
  // "calculate reflectivity": the mirror reflectivity that gives the confocal or plano
  // throughput T with the present losses. False, with the model left as it was, when no
  // reflectivity from 0 up to below 1 does.
  bool SolveReflectivityForThroughput(int index, double throughput);
  // Field `index` derived from the model, in SI units; nothing for an unknown index or where
  // the formula has no value (a throughput while R = 1).
  [[nodiscard]] std::optional<double> FieldValue(int index) const;
};

}  // namespace korvalin::physics
