#include "calculator/optics_windows.hpp"

#include "fields/optics_window.hpp"
#include "optics/decibel_window.hpp"
#include "optics/fabry_perot_window.hpp"
#include "optics/focussing_window.hpp"
#include "optics/pulse_trains_window.hpp"
#include "optics/refraction_window.hpp"
#include "optics/short_pulse_window.hpp"
#include "optics/spectral_window.hpp"

namespace korvalin::calculator {
namespace {

template <class Window>
std::unique_ptr<fields::OpticsWindow> Create(fields::TIndexForm& indexForm, fields::CalculatorLink* link) {
  return std::make_unique<Window>(indexForm, link);
}

constexpr std::array<OpticsWindowRow, 7> kRows = {{
    {"spectral", Companion::SpectralConversion, {}, &Create<optics::TConversionForm>},
    {"decibel", Companion::Decibels, {"power-scale", "voltage-scale"}, &Create<optics::TDecibelForm>},
    {"refraction", Companion::Refraction, {"glass"}, &Create<optics::TRefractionForm>},
    {"fabry-perot", Companion::FabryPerot, {}, &Create<optics::TFabryPerotForm>},
    {"focussing", Companion::Focussing, {}, &Create<optics::TFocussingForm>},
    {"short-pulses", Companion::ShortPulses, {"glass", "shape"}, &Create<optics::TPulseWidthForm>},
    {"pulse-trains", Companion::PulseTrains, {"shape"}, &Create<optics::TPulstrainsForm>},
}};

}  // namespace

std::span<const OpticsWindowRow> OpticsWindowRows() { return kRows; }

const OpticsWindowRow* FindOpticsWindow(std::string_view name) {
  for (const OpticsWindowRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace korvalin::calculator
