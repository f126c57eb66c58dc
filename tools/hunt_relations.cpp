// The table of relations between each window's fields, and checking them on a printed state.
#include "tools/hunt_relations.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "fields/core/linked_field.hpp"
#include "fields/optics_window.hpp"
#include "physics/constants.hpp"
#include "physics/pulse_shape.hpp"

namespace korvalin::hunt {
namespace {

using app::WindowState;
using fields::OpticsWindow;

constexpr double kC0 = physics::kVacuumLightSpeed;
constexpr double kPlanck = physics::kPlanckEvSeconds;
constexpr double kPhotonConstant = physics::kPlanckJouleSeconds * physics::kVacuumLightSpeed;

constexpr std::array kRelations = {
    Relation{"spectral", "wavelength*frequency=c", Shape::Product, {{{0, 1}, {1, 1}, {}}}, 1, 1},
    Relation{"spectral", "wavenumber/frequency=1/c0", Shape::Product, {{{2, 1}, {1, -1}, {}}}, 1 / kC0},
    Relation{"spectral", "energy/frequency=h", Shape::Product, {{{3, 1}, {1, -1}, {}}}, kPlanck},
    Relation{"spectral", "beat-period*difference-frequency=1", Shape::Product, {{{8, 1}, {5, 1}, {}}}, 1},
    Relation{"spectral", "coherence-length*wavenumber-difference=1", Shape::Product, {{{9, 1}, {6, 1}, {}}}, 1},
    Relation{"spectral",
             "lifetime*difference-frequency=1/2pi",
             Shape::Product,
             {{{10, 1}, {5, 1}, {}}},
             1 / (2 * std::numbers::pi)},
    Relation{"spectral", "energy-difference/difference-frequency=h", Shape::Product, {{{7, 1}, {5, -1}, {}}}, kPlanck},
    Relation{"decibel", "power-ratio=input/reference", Shape::Product, {{{2, 1}, {0, -1}, {1, 1}}}, 1},
    Relation{"decibel", "power-level=10log(ratio)", Shape::Level, {{{3, 1}, {2, 1}, {}}}, 10},
    Relation{"decibel", "voltage-ratio=rms/reference", Shape::Product, {{{6, 1}, {4, -1}, {5, 1}}}, 1},
    // The voltage level is rounded to 1e-5 dB.
    Relation{"decibel", "voltage-level=20log(ratio)", Shape::Level, {{{7, 1}, {6, 1}, {}}}, 20, 0, 0, {}, 1e-5},
    // Under total reflection a panel covers the fields: no ray from vacuum has that glass angle.
    Relation{"refraction", "Rp+Tp=1", Shape::Sum, {{{4, 1}, {5, 1}, {}}}, 1, 0, 0, "panels=visible"},
    Relation{"refraction", "Rs+Ts=1", Shape::Sum, {{{6, 1}, {7, 1}, {}}}, 1, 0, 0, "panels=visible"},
    Relation{"fabry-perot", "spacing*plano-FSR=c/2", Shape::Product, {{{0, 1}, {3, 1}, {}}}, 0.5, 1},
    Relation{"fabry-perot", "spacing*confocal-FSR=c/4", Shape::Product, {{{0, 1}, {1, 1}, {}}}, 0.25, 1},
    Relation{"fabry-perot", "spacing*plano-FSR-wavenumber=1/2", Shape::Product, {{{0, 1}, {4, 1}, {}}}, 0.5},
    Relation{"fabry-perot", "spacing*confocal-FSR-wavenumber=1/4", Shape::Product, {{{0, 1}, {2, 1}, {}}}, 0.25},
    Relation{"focussing", "NA*f-number=1/2", Shape::Product, {{{0, 1}, {1, 1}, {}}}, 0.5},
    Relation{"focussing", "NA=n*pupil/(2*focal-length)", Shape::Product, {{{0, 1}, {2, -1}, {3, 1}}}, 0.5, 0, 1},
    // An optical path of 0 or below leaves the thickness field showing the last plate.
    Relation{"short-pulses",
             "optical-path=n*thickness",
             Shape::Product,
             {{{8, 1}, {5, -1}, {4, -1}}},
             1,
             0,
             0,
             {},
             0,
             {},
             8},
    Relation{"pulse-trains", "duty-cycle=FWHM*rate", Shape::Product, {{{5, 1}, {0, -1}, {2, -1}}}, 1},
    Relation{"pulse-trains", "period*rate=1", Shape::Product, {{{4, 1}, {2, 1}, {}}}, 1},
    Relation{"pulse-trains", "average-power=energy*rate", Shape::Product, {{{6, 1}, {3, -1}, {2, -1}}}, 1},
    Relation{"gaussian-beam", "waist-diameter=2*waist", Shape::Product, {{{3, 1}, {2, -1}, {}}}, 2},
    Relation{"gaussian-beam", "rayleigh-range*divergence=waist", Shape::Product, {{{4, 1}, {5, 1}, {2, -1}}}, 1},
    Relation{"gaussian-beam", "waist*divergence=product", Shape::Product, {{{2, 1}, {5, 1}, {6, -1}}}, 1},
    Relation{"gaussian-beam",
             "product=M2*wavelength/(pi*n)",
             Shape::Product,
             {{{6, 1}, {1, -1}, {0, -1}}},
             1 / std::numbers::pi,
             0,
             -1},
    // A thin lens keeps the beam parameter product, and the new waist is a gaussian waist too.
    Relation{"gaussian-beam", "new-waist*new-divergence=product", Shape::Product, {{{14, 1}, {17, 1}, {6, -1}}}, 1},
    // The output's product is its FWHM times the spectrum's width, which the shape's product ties to
    // the transform-limited FWHM.
    Relation{"dispersion-budget",
             "output-product*duration/output-FWHM=gaussian-product",
             Shape::Product,
             {{{11, 1}, {2, 1}, {9, -1}}},
             physics::kGaussianTimeBandwidth,
             0,
             0,
             "shape=sech^2"},
    Relation{"dispersion-budget",
             "output-product*duration/output-FWHM=sech2-product",
             Shape::Product,
             {{{11, 1}, {2, 1}, {9, -1}}},
             physics::kSech2TimeBandwidth,
             0,
             0,
             "shape=gaussian"},
    Relation{"gaussian-beam",
             "new-rayleigh-range*new-divergence=new-waist",
             Shape::Product,
             {{{16, 1}, {17, 1}, {14, -1}}},
             1},
    // The harmonic has half the fundamental's wavelength; the third wave of a sum or a difference
    // frequency is no product of the other two.
    Relation{"phase-matching",
             "fundamental=2*harmonic",
             Shape::Product,
             {{{0, 1}, {2, -1}, {}}},
             2,
             0,
             0,
             {},
             0,
             "process=second harmonic"},
    // A continuous wave shows no energy, fluence or photons per pulse, and those relations are not judged.
    Relation{"laser", "average-power=pulse-energy*rate", Shape::Product, {{{3, 1}, {4, -1}, {2, -1}}}, 1},
    Relation{"laser", "average-intensity=fluence*rate", Shape::Product, {{{13, 1}, {12, -1}, {2, -1}}}, 1},
    Relation{"laser",
             "average-intensity*waist^2=2*power/pi",
             Shape::Product,
             {{{13, 1}, {9, 2}, {3, -1}}},
             2 / std::numbers::pi},
    Relation{"laser", "photon-rate=photons-per-pulse*rate", Shape::Product, {{{15, 1}, {14, -1}, {2, -1}}}, 1},
    Relation{"laser",
             "photon-rate=power*wavelength/(h*c0)",
             Shape::Product,
             {{{15, 1}, {3, -1}, {0, -1}}},
             1 / kPhotonConstant},
};

std::optional<double> Number(std::string_view text) {
  double value = 0;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The medium's index ("n=") or speed of light ("c=") as the status line names them: "index of
// refraction n=1.000277 (air), c=299709438.48554 m/s"; nothing when the line does not name it. A
// number that is no double comes back as NaN: the line rounds the largest index, 1.7976931348623157e308,
// to 1.79769313486232E308, past the doubles, and a relation cannot be checked against it.
std::optional<double> StatusNumber(const WindowState& state, std::string_view key) {
  for (const auto& [name, text] : state.texts) {
    if (name != "status") continue;
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + key.size();
    const std::size_t end = text.find(' ', from);
    return Number(std::string_view(text).substr(from, end == std::string::npos ? std::string::npos : end - from))
        .value_or(std::numeric_limits<double>::quiet_NaN());
  }
  return std::nullopt;
}

struct Shown {
  double value = 0;      // SI units
  double tolerance = 0;  // relative: twice the rounding of the digits shown
  bool usable = false;
};

Shown ShownValue(OpticsWindow& window, const WindowState& state, int field) {
  const app::FieldState& f = state.fields.at(static_cast<std::size_t>(field));
  const std::optional<double> number = Number(f.text);
  // A greyed field shows no value of the model's; a number at the end of the doubles keeps
  // fewer digits than its field's.
  if (!f.enabled || !number || !std::isnormal(*number)) return {};
  const fields::TLinkedField& linked = window.FieldAt(field);
  const double value = linked.ToSi(*number);
  if (!std::isnormal(value)) return {};
  return {value, std::pow(10.0, 1 - linked.Digits()), true};
}

}  // namespace

std::span<const Relation> Relations() { return kRelations; }

bool NotFinite(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

std::string CheckRelation(OpticsWindow& window, const WindowState& state, const Relation& relation) {
  for (const auto& [name, text] : state.texts) {
    if (!relation.unless.empty() && relation.unless == name + "=" + text) return {};
  }
  if (!relation.only.empty() && std::ranges::none_of(state.texts, [&relation](const auto& t) {
        return relation.only == t.first + "=" + t.second;
      })) {
    return {};
  }
  if (relation.positiveField >= 0) {
    const std::optional<double> value = Number(state.fields.at(static_cast<std::size_t>(relation.positiveField)).text);
    if (!value || !(*value > 0)) return {};
  }
  std::vector<Shown> values;
  std::string shown;
  for (const Factor& factor : relation.factors) {
    if (factor.field < 0) continue;
    values.push_back(ShownValue(window, state, factor.field));
    if (!values.back().usable) return {};
    shown += " field " + std::to_string(factor.field) + " = " +
             state.fields[static_cast<std::size_t>(factor.field)].text + " " +
             state.fields[static_cast<std::size_t>(factor.field)].unit + ";";
  }
  bool holds = true;
  switch (relation.shape) {
    case Shape::Product: {
      double logSum = -std::log(std::abs(relation.constant));
      for (const auto& [key, power] : {std::pair{"c=", relation.cPower}, std::pair{"n=", relation.nPower}}) {
        if (power == 0) continue;
        const std::optional<double> medium = StatusNumber(state, key);
        if (!medium) return std::string("no ") + key + " in the status line";
        if (std::isnan(*medium)) return {};
        logSum -= power * std::log(*medium);
      }
      const double constant = relation.constant;
      double tolerance = 1e-12;
      bool negative = constant < 0;
      for (std::size_t i = 0, v = 0; i < relation.factors.size(); ++i) {
        const Factor& factor = relation.factors[i];
        if (factor.field < 0) continue;
        logSum += factor.power * std::log(std::abs(values[v].value));
        tolerance += std::abs(factor.power) * values[v].tolerance;
        if (values[v].value < 0 && factor.power % 2 != 0) negative = !negative;
        ++v;
      }
      holds = !negative && std::abs(logSum) <= tolerance;
      break;
    }
    case Shape::Level: {
      // Only where the level's list stands at plain decibels.
      const int level = relation.factors[0].field;
      if (window.FieldAt(level).SelectedUnit() != 0) return {};
      const double expected = relation.constant * std::log10(values[1].value);
      const double tolerance = std::abs(values[0].value) * values[0].tolerance +
                               std::abs(relation.constant) * values[1].tolerance / std::numbers::ln10 + relation.slack +
                               1e-9;
      holds = std::abs(values[0].value - expected) <= tolerance;
      break;
    }
    case Shape::Sum: {
      double sum = -relation.constant;
      double tolerance = 1e-12;
      for (const Shown& v : values) {
        sum += v.value;
        tolerance += std::abs(v.value) * v.tolerance;
      }
      holds = std::abs(sum) <= tolerance;
      break;
    }
  }
  return holds ? std::string() : std::string(relation.name) + " does not hold:" + shown;
}

}  // namespace korvalin::hunt
