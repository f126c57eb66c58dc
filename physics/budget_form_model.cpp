// The budget's fields: fixed ones by their index, each element's by its place in the list.
#include "physics/budget_form_model.hpp"

#include <cmath>

#include "physics/constants.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using Q = ElementQuantity;
constexpr std::array<Q, 2> kGlassInputs = {Q::Thickness, Q::Passes};
constexpr std::array<Q, 3> kMirrorInputs = {Q::Bounces, Q::Gdd, Q::Tod};
constexpr std::array<Q, 4> kGratingInputs = {Q::LineDensity, Q::Incidence, Q::Separation, Q::Passes};
constexpr std::array<Q, 4> kPrismInputs = {Q::ApexAngle, Q::Separation, Q::Insertion, Q::Passes};
constexpr std::array<Q, 3> kFixedInputs = {Q::Gdd, Q::Tod, Q::Fod};

double* QuantityOf(BudgetElement& e, Q q) {
  switch (q) {
    case Q::Thickness:
      return &e.thickness;
    case Q::Gdd:
      return &e.gdd;
    case Q::Tod:
      return &e.tod;
    case Q::Fod:
      return &e.fod;
    case Q::LineDensity:
      return &e.lineDensity;
    case Q::Incidence:
      return &e.incidence;
    case Q::Separation:
      return &e.separation;
    case Q::ApexAngle:
      return &e.apexAngle;
    case Q::Insertion:
      return &e.insertion;
    case Q::Passes:
    case Q::Bounces:
      return nullptr;
  }
  return nullptr;
}

int FieldsOf(const BudgetElement& e) { return static_cast<int>(ElementInputs(e.kind).size()) + kElementResults; }

}  // namespace

std::span<const ElementQuantity> ElementInputs(ElementKind kind) {
  switch (kind) {
    case ElementKind::Material:
      return kGlassInputs;
    case ElementKind::Mirrors:
      return kMirrorInputs;
    case ElementKind::GratingPair:
      return kGratingInputs;
    case ElementKind::PrismPair:
      return kPrismInputs;
    case ElementKind::Fixed:
      return kFixedInputs;
  }
  return {};
}

double SpectralWidthOf(PulseShape shape, double wavelength, double duration) {
  return wavelength * wavelength * TransformLimitedProduct(shape) / (kVacuumLightSpeed * duration);
}

int BudgetFieldModel::FieldCount() const { return FirstField(budget.elements.size()); }

int BudgetFieldModel::FirstField(std::size_t k) const {
  int first = kBudgetFixedCount;
  for (std::size_t i = 0; i < k && i < budget.elements.size(); ++i) first += FieldsOf(budget.elements[i]);
  return first;
}

std::optional<std::pair<std::size_t, int>> BudgetFieldModel::ElementOfField(int index) const {
  int first = kBudgetFixedCount;
  for (std::size_t k = 0; k < budget.elements.size(); ++k) {
    const int count = FieldsOf(budget.elements[k]);
    if (index >= first && index < first + count) return std::pair{k, index - first};
    first += count;
  }
  return std::nullopt;
}

bool BudgetFieldModel::SetFromField(int index, double v) {
  if (!std::isfinite(v)) return false;
  EnteringPulse& pulse = budget.pulse;
  switch (index) {
    case kBudgetWavelength:
      if (!(v > 0)) return false;
      pulse.wavelength = v;
      break;
    case kBudgetSpectralWidth:
      if (!(v > 0)) return false;
      pulse.duration =
          pulse.wavelength * pulse.wavelength * TransformLimitedProduct(pulse.shape) / (kVacuumLightSpeed * v);
      break;
    case kBudgetDuration:
      if (!(v > 0)) return false;
      pulse.duration = v;
      break;
    case kBudgetChirp:
      pulse.chirp = v;
      break;
    default: {
      const auto place = ElementOfField(index);
      if (!place) return false;
      BudgetElement& e = budget.elements[place->first];
      const std::span<const ElementQuantity> inputs = ElementInputs(e.kind);
      if (place->second >= static_cast<int>(inputs.size())) return false;
      const ElementQuantity q = inputs[static_cast<std::size_t>(place->second)];
      if (q == Q::Passes || q == Q::Bounces) {
        if (v != std::round(v) || v < 0 || v > 1e6) return false;
        (q == Q::Passes ? e.passes : e.bounces) = static_cast<int>(v);
      } else {
        *QuantityOf(e, q) = v;
        if (q == Q::ApexAngle) e.brewster = v == 0;
      }
    }
  }
  if (!IsPositiveNormal(pulse.duration) || !std::isfinite(pulse.duration)) return false;
  // A spectrum narrower than a millionth of a millionth of its centre is no pulse the budget
  // resolves (at 800 nm, a pulse longer than about 2 ms).
  if (TransformLimitedProduct(pulse.shape) / pulse.duration < 1e-12 * kVacuumLightSpeed / pulse.wavelength)
    return false;
  Compute();
  return true;
}

std::optional<double> BudgetFieldModel::FieldValue(int index) const {
  const EnteringPulse& pulse = budget.pulse;
  const ElementDispersion& total = outcome.total;
  const std::optional<PropagatedPulse>& out = outcome.pulse;
  switch (index) {
    case kBudgetWavelength:
      return pulse.wavelength;
    case kBudgetSpectralWidth:
      return SpectralWidthOf(pulse.shape, pulse.wavelength, pulse.duration);
    case kBudgetDuration:
      return pulse.duration;
    case kBudgetChirp:
      return pulse.chirp;
    case kTotalGd:
      return total.gd;
    case kTotalGdd:
      return total.gdd;
    case kTotalTod:
      return total.tod;
    case kTotalFod:
      return total.fod;
    case kInputFwhm:
      return out ? std::optional(out->inputDuration) : std::nullopt;
    case kOutputFwhm:
      return out ? std::optional(out->outputDuration) : std::nullopt;
    case kPeakRatio:
      return out ? std::optional(out->peakRatio) : std::nullopt;
    case kOutputTimeBandwidth:
      return out ? std::optional(out->timeBandwidth) : std::nullopt;
    default:
      break;
  }
  const auto place = ElementOfField(index);
  if (!place) return std::nullopt;
  BudgetElement e = budget.elements[place->first];
  const std::span<const ElementQuantity> inputs = ElementInputs(e.kind);
  const auto slot = static_cast<std::size_t>(place->second);
  if (slot < inputs.size()) {
    const ElementQuantity q = inputs[slot];
    if (q == Q::Passes) return e.passes;
    if (q == Q::Bounces) return e.bounces;
    if (q == Q::ApexAngle && e.brewster) return 0.0;
    return *QuantityOf(e, q);
  }
  const ElementOutcome& result = outcome.elements[place->first];
  if (result.fault != ElementFault::None) return std::nullopt;
  const ElementDispersion& d = result.dispersion;
  const std::array<double, kElementResults> values = {d.gd, d.gdd, d.tod, d.fod};
  return values[slot - inputs.size()];
}

bool BudgetFieldModel::Add(const BudgetElement& element) {
  budget.elements.push_back(element);
  Compute();
  return true;
}

bool BudgetFieldModel::Remove(std::size_t k) {
  if (k >= budget.elements.size()) return false;
  budget.elements.erase(budget.elements.begin() + static_cast<std::ptrdiff_t>(k));
  Compute();
  return true;
}

bool BudgetFieldModel::Move(std::size_t from, std::size_t to) {
  if (from >= budget.elements.size() || to >= budget.elements.size()) return false;
  const BudgetElement moved = budget.elements[from];
  budget.elements.erase(budget.elements.begin() + static_cast<std::ptrdiff_t>(from));
  budget.elements.insert(budget.elements.begin() + static_cast<std::ptrdiff_t>(to), moved);
  Compute();
  return true;
}

bool BudgetFieldModel::SwitchOn(std::size_t k, bool on) {
  if (k >= budget.elements.size()) return false;
  budget.elements[k].on = on;
  Compute();
  return true;
}

bool BudgetFieldModel::SetMaterial(std::size_t k, int material) {
  if (k >= budget.elements.size() || material < 0) return false;
  budget.elements[k].material = material;
  Compute();
  return true;
}

void BudgetFieldModel::SelectShape(PulseShape shape) {
  budget.pulse.shape = shape;
  Compute();
}

bool BudgetFieldModel::Sound() const {
  for (const ElementOutcome& e : outcome.elements) {
    if (e.fault != ElementFault::None) return false;
  }
  return outcome.pulse.has_value();
}

}  // namespace korvalin::physics
