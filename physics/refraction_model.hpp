// The physics of a ray crossing the plane surface between vacuum and a glass: Snell's law both
// ways, the Fresnel reflectivities and transmissions, the Brewster angle and the glass's index.
#pragma once

#include <functional>
#include <optional>

#include "physics/glass_index.hpp"
#include "physics/material.hpp"

namespace korvalin::physics {

// The nine fields of the refraction window, by index.
enum RefractionField : int {
  kRefractionWavelength = 0,
  kRefractiveIndex,
  kVacuumAngle,
  kGlassAngle,
  kReflectionP,
  kTransmissionP,
  kReflectionS,
  kTransmissionS,
  kBrewsterAngle,
  kRefractionFieldCount,
};

// The glass list's items: the five glasses of kGlassIndices, then the user's own index, then the
// materials (SelectMaterial).
inline constexpr int kUserDefinedGlass = static_cast<int>(kGlassIndices.size());

struct SnellResult {
  double angle = 0;
  bool impossible = false;
};

// The angle whose sine is s, as arctan(s / sqrt(1 - s²)); impossible (angle 0) when |s| > 1.
[[nodiscard]] SnellResult SnellAngle(double s);

// The wavelength between 300 nm and 3000 nm at which the falling index function f takes the
// value n, by 1001 steps of regula falsi; 300 nm for an n above f there, 3000 nm for one below
// f at 3000 nm. A flat bracket (a constant f) is halved instead.
[[nodiscard]] double WavelengthForIndex(const std::function<double(double)>& f, double n);
// The same between the wavelengths shortest and longest.
[[nodiscard]] double WavelengthForIndex(const std::function<double(double)>& f, double n, double shortest,
                                        double longest);

// Vacuum wavelengths in metres.
struct WavelengthSpan {
  double shortest = 0;
  double longest = 0;
};

// The model variables of the window, angles in radians.
struct RefractionModel {
  int Glass = 0;  // item of the glass list
  // The material of a list item after the built-in ones; it outlives the model.
  const Material* ChosenMaterial = nullptr;
  double RefractiveIndex = 1;
  double VacuumAngle = 0;
  double GlassAngle = 0;
  // Set by the reflections computed from the glass side: n·sin β > 1.
  bool TotalReflection = false;

  // The index of the selected glass at the vacuum wavelength; the user's index for every
  // wavelength when the glass is user defined.
  [[nodiscard]] double GlassDispersion(double vacuumWavelength) const;
  [[nodiscard]] double IndexUserDefined(double vacuumWavelength) const;

  // Where the wavelength of the index is sought: a material's range, else 300 nm to 3000 nm.
  [[nodiscard]] WavelengthSpan IndexSpan() const;
  // Whether the glass reaches the index nowhere in IndexSpan, so that the wavelength shown is only
  // the nearer end: the index lies above the glass's at the shortest wavelength or below it at
  // the longest. Never for the user's own index, which holds at every wavelength.
  [[nodiscard]] bool IndexOutOfReach() const;

  // Selects item `glass` of the glass list when that glass has an index at the vacuum wavelength;
  // false, with the model unchanged, when it has none there.
  bool SelectGlass(int glass, double vacuumWavelength);
  // Selects item `item` of the glass list, which shows `material`, when the formula holds at the
  // vacuum wavelength and gives an index there; false, with the model unchanged, otherwise.
  bool SelectMaterial(int item, const Material& material, double vacuumWavelength);

  // The model update when field `index` was set to x (SI units). False, with the model left as
  // it was, for a wavelength at which the glass has no index.
  bool SetFromField(int index, double x);
  // Field `index` derived from the model; nothing for an unknown index. The transmissions set
  // TotalReflection.
  [[nodiscard]] std::optional<double> FieldValue(int index);

  // Fresnel reflectivities of a ray arriving from vacuum at angle α.
  [[nodiscard]] double pReflectionAlpha() const;
  [[nodiscard]] double sReflectionAlpha() const;
  // The same for a ray arriving from inside the glass at angle β; 0 beyond the critical angle,
  // where they set TotalReflection.
  [[nodiscard]] double pReflectionBeta();
  [[nodiscard]] double sReflectionBeta();
  // 1 - pReflectionBeta and 1 - sReflectionBeta, computed without taking a difference of nearly
  // equal numbers near grazing incidence; 1 under total reflection.
  [[nodiscard]] double pTransmissionBeta();
  [[nodiscard]] double sTransmissionBeta();

 private:
  void FollowVacuumAngle();
  [[nodiscard]] bool HasIndexAt(double vacuumWavelength) const;
};

}  // namespace korvalin::physics
