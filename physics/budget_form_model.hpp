// The dispersion budget as a window's fields see it: the entering pulse, the totals and the
// pulse that comes out as fixed fields, then each element's own fields (what it is made of, then
// its GD, GDD, TOD and FOD), all in SI units.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "physics/dispersion_budget_model.hpp"

namespace korvalin::physics {

enum BudgetField : int {
  kBudgetWavelength = 0,
  kBudgetSpectralWidth,  // FWHM in wavelength
  kBudgetDuration,       // FWHM of the transform-limited pulse
  kBudgetChirp,          // initial GDD
  kTotalGd,
  kTotalGdd,
  kTotalTod,
  kTotalFod,
  kInputFwhm,
  kOutputFwhm,
  kPeakRatio,
  kOutputTimeBandwidth,
  kBudgetFixedCount,
};

// What an element's own input field holds.
enum class ElementQuantity {
  Thickness,
  Passes,
  Bounces,
  Gdd,
  Tod,
  Fod,
  LineDensity,
  Incidence,
  Separation,
  ApexAngle,
  Insertion
};

// The input fields of each kind, in the order of ElementKind; the four results follow them.
[[nodiscard]] std::span<const ElementQuantity> ElementInputs(ElementKind kind);
inline constexpr int kElementResults = 4;  // GD, GDD, TOD, FOD

struct BudgetFieldModel {
  DispersionBudget budget;
  BudgetOutcome outcome = budget.Compute();

  // Fixed fields and every element's fields.
  [[nodiscard]] int FieldCount() const;
  // The first field of element k.
  [[nodiscard]] int FirstField(std::size_t k) const;
  // The element and the slot within its fields (inputs first, then results) of field index.
  [[nodiscard]] std::optional<std::pair<std::size_t, int>> ElementOfField(int index) const;

  [[nodiscard]] bool SetFromField(int index, double v);
  // Nothing where the budget has no value: an element at fault, or a pulse too long to compute.
  [[nodiscard]] std::optional<double> FieldValue(int index) const;

  // The changes of the list; each computes the budget again. False, with nothing changed, for an
  // element that is not there.
  [[nodiscard]] bool Add(const BudgetElement& element);
  [[nodiscard]] bool Remove(std::size_t k);
  [[nodiscard]] bool Move(std::size_t from, std::size_t to);
  [[nodiscard]] bool SwitchOn(std::size_t k, bool on);
  [[nodiscard]] bool SetMaterial(std::size_t k, int material);
  void SelectShape(PulseShape shape);
  // The budget computed again after a change made to it directly.
  void Compute() { outcome = budget.Compute(); }
  // Whether every element switched on has a phase and the pulse could be computed.
  [[nodiscard]] bool Sound() const;
};

// The spectral FWHM in wavelength of a transform-limited pulse of FWHM τ at λ, and back.
[[nodiscard]] double SpectralWidthOf(PulseShape shape, double wavelength, double duration);

}  // namespace korvalin::physics
