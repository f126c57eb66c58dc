// The registry of the optics windows: one row per window.
#include "optics/optics_windows.hpp"

#include <array>

#include "optics/decibel_window.hpp"
#include "optics/dispersion_budget_window.hpp"
#include "optics/fabry_perot_window.hpp"
#include "optics/focussing_window.hpp"
#include "optics/gaussian_beam_window.hpp"
#include "optics/laser_window.hpp"
#include "optics/phase_matching_window.hpp"
#include "optics/pulse_trains_window.hpp"
#include "optics/refraction_window.hpp"
#include "optics/short_pulse_window.hpp"
#include "optics/spectral_window.hpp"

namespace korvalin::optics {
namespace {

template <class Window>
std::unique_ptr<fields::OpticsWindow> Create(const fields::WindowContext& context) {
  return std::make_unique<Window>(context);
}

// The calculator's menu item of a window: object name, caption, place among the optics items.
struct MenuItem {
  std::string_view name;
  std::string_view caption;
  int position;
};

// The calculator's tool-bar button of a window: object name and hint; none without a name.
struct Button {
  std::string_view name;
  std::string_view hint;
};

// A window's row: its name, caption, help section, picture and factory come from the form itself.
template <class Form>
constexpr OpticsWindowRow RowOf(MenuItem menu, Button button = {}) {
  fields::IconPainter icon = nullptr;
  if constexpr (requires { &Form::PaintIcon; }) icon = &Form::PaintIcon;
  return {.name = Form::kName,
          .caption = Form::kCaption,
          .menuName = menu.name,
          .menuCaption = menu.caption,
          .menuPosition = menu.position,
          .buttonName = button.name,
          .buttonHint = button.hint,
          .icon = icon,
          .create = &Create<Form>,
          .help = &Form::kHelp};
}

constexpr std::array kRows = {
    RowOf<TConversionForm>({"spectralunitconversion1", "unit &conversion", 2},
                           {"SpeedButton3", "spectral unit conversion"}),
    RowOf<TDecibelForm>({"decibels1", "decibels", 6}),
    RowOf<TRefractionForm>({"refractioncalculations1", "&refraction", 3},
                           {"SpeedButton14", "refraction at a plane surface"}),
    RowOf<TFabryPerotForm>({"FabryPerotcalculations1", "Fabry-&Perot", 0},
                           {"SpeedButton1", "Fabry-Perot calculations"}),
    RowOf<TFocussingForm>({"focussing1", "&focussing", 1}, {"SpeedButton2", "focussing a gaussian beam"}),
    RowOf<TPulseWidthForm>({"ultrashortpulses1", "ultrashort pulses", 4}, {"SpeedButton15", "short laser pulses"}),
    RowOf<TPulstrainsForm>({"pulsetrains1", "pulse trains", 5}, {"SpeedButton4", "pulse train calculations"}),
    RowOf<TGaussianBeamForm>({"gaussianbeam1", "&gaussian beam", 7}, {"SpeedButton16", "gaussian beam propagation"}),
    RowOf<TDispersionBudgetForm>({"dispersionbudget1", "&dispersion budget", 8},
                                 {"SpeedButton17", "dispersion budget of a pulse's way"}),
    RowOf<TPhaseMatchingForm>({"phasematching1", "p&hase matching", 9},
                              {"SpeedButton18", "phase matching in nonlinear crystals"}),
    RowOf<TLaserForm>({"laser1", "&laser", 10}, {"SpeedButton19", "laser: intensity and fluence at the focus"}),
};

constexpr auto kHelp = [] {
  std::array<fields::WindowHelp, kRows.size()> help{};
  for (std::size_t i = 0; i < kRows.size(); ++i) help[i] = {kRows[i].name, kRows[i].caption, kRows[i].help};
  return help;
}();

}  // namespace

std::span<const OpticsWindowRow> OpticsWindowRows() { return kRows; }

const OpticsWindowRow* FindOpticsWindow(std::string_view name) {
  for (const OpticsWindowRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::span<const fields::WindowHelp> OpticsWindowHelp() { return kHelp; }

}  // namespace korvalin::optics
