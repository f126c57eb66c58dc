// A material of the glass lists beyond the five built-in glasses: its formula, range and source.
#pragma once

#include <string>
#include <string_view>

#include "physics/dispersion_formula.hpp"

namespace korvalin::physics {

// The groups the glass lists show the materials in, in this order.
enum class MaterialGroup { Glass, Crystal, Infrared, LiquidOrPolymer, User };

// What the source's index is measured against. The windows take every index as it is printed,
// as they do with the five catalogue glasses (relative to air too): the two differ by 3e-4.
enum class IndexReference { Air, Vacuum };

struct Material {
  std::string name;
  MaterialGroup group = MaterialGroup::User;
  DispersionFormula formula;
  // The range in which the formula holds, vacuum wavelengths in µm.
  double shortest = 0;
  double longest = 0;
  std::string source;
  IndexReference reference = IndexReference::Air;

  // n at the vacuum wavelength in metres, also outside the range.
  [[nodiscard]] double Index(double vacuumWavelength) const { return FormulaIndex(formula, vacuumWavelength); }
  // Whether the formula holds at the vacuum wavelength in metres (the range's ends included).
  [[nodiscard]] bool Holds(double vacuumWavelength) const;
  // The range's ends in metres, widened by a rounding: 230 nm typed is 0.23 µm.
  [[nodiscard]] double ShortestMetres() const { return shortest * 1e-6 * (1 - kEndRounding); }
  [[nodiscard]] double LongestMetres() const { return longest * 1e-6 * (1 + kEndRounding); }

  static constexpr double kEndRounding = 1e-12;
};

// "CaF2: the formula holds from 0.23 to 9.7 µm": why a wavelength outside the range is refused.
[[nodiscard]] std::string RangeNote(const Material& material);
// Why a window refuses material at the vacuum wavelength in metres: outside its range (less margin
// at both ends) the range note, else what its index lacks there or margin away ("dip: no real index
// at 5 µm"), else that a field cannot show what the index gives.
[[nodiscard]] std::string WavelengthNote(const Material& material, double vacuumWavelength, double margin = 0);
// "CaF2: I. H. Malitson 1963, 0.23 to 9.7 µm, relative to air": the line the windows show.
[[nodiscard]] std::string SourceLine(const Material& material);
// A wavelength in µm as the notes print it: 0.23, 9.7, 10.346, 5.
[[nodiscard]] std::string MicrometreText(double micrometres);

}  // namespace korvalin::physics
