// A dispersion budget: the entering pulse, the chain of elements it passes, their dispersion one
// by one and in total, the exact pulse that comes out, and the separation that compresses it.
#pragma once

#include <optional>
#include <vector>

#include "physics/budget_element.hpp"
#include "physics/pulse_propagation.hpp"

namespace korvalin::physics {

struct ElementOutcome {
  ElementFault fault = ElementFault::None;
  ElementDispersion dispersion;  // zero for an element switched off or at fault
};

struct BudgetOutcome {
  std::vector<ElementOutcome> elements;
  ElementDispersion total;  // of the elements switched on, without the initial chirp
  // Nothing when an element is at fault or the pulse is too long to compute.
  std::optional<PropagatedPulse> pulse;
};

struct DispersionBudget {
  EnteringPulse pulse;
  std::vector<BudgetElement> elements;

  [[nodiscard]] double CentreFrequency() const;
  // Every element's dispersion, the total and the pulse that comes out.
  [[nodiscard]] BudgetOutcome Compute() const;
  // The dispersion alone, without propagating the pulse.
  [[nodiscard]] BudgetOutcome Dispersion() const;
};

// What a compressor is set to bring the total GDD (the initial chirp included) to zero.
enum class SolveFor { Separation, Insertion };

struct SolvedBudget {
  double value = 0;     // the separation or insertion found, m
  double tod = 0;       // the total TOD left, s³
  double duration = 0;  // the FWHM reached, s; 0 where the pulse could not be computed
};

// Element `index` (a grating or prism pair) set so that the total GDD vanishes; nothing when no
// positive separation or insertion does it, or the element is no compressor.
[[nodiscard]] std::optional<SolvedBudget> SolveCompressor(const DispersionBudget& budget, std::size_t index,
                                                          SolveFor target);

}  // namespace korvalin::physics
