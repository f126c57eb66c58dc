// The registry of the optics windows: one row per window.
#include "optics/optics_windows.hpp"

#include <array>

#include "optics/decibel_window.hpp"
#include "optics/fabry_perot_window.hpp"
#include "optics/focussing_window.hpp"
#include "optics/gaussian_beam_window.hpp"
#include "optics/laser_window.hpp"
#include "optics/phase_matching_window.hpp"
#include "optics/pulse_trains_window.hpp"
#include "optics/refraction_window.hpp"
#include "optics/short_pulse_window.hpp"
#include "optics/spectral_window.hpp"
#include "optics/window_icons.hpp"

namespace korvalin::optics {
namespace {

template <class Window>
std::unique_ptr<fields::OpticsWindow> Create(const fields::WindowContext& context) {
  return std::make_unique<Window>(context);
}

// name, caption, menu item (object name, caption, place), button (object name, hint, picture), factory,
// help heading
constexpr std::array kRows = {
    OpticsWindowRow{"spectral", TConversionForm::kCaption, "spectralunitconversion1", "unit &conversion", 2,
                    "SpeedButton3", "spectral unit conversion", &PaintSpectralIcon, &Create<TConversionForm>,
                    TConversionForm::kHelpHeading},
    OpticsWindowRow{"decibel", TDecibelForm::kCaption, "decibels1", "decibels", 6, "", "", nullptr,
                    &Create<TDecibelForm>, TDecibelForm::kHelpHeading},
    OpticsWindowRow{"refraction", TRefractionForm::kCaption, "refractioncalculations1", "&refraction", 3,
                    "SpeedButton14", "refraction at a plane surface", &PaintRefractionIcon, &Create<TRefractionForm>,
                    TRefractionForm::kHelpHeading},
    OpticsWindowRow{"fabry-perot", TFabryPerotForm::kCaption, "FabryPerotcalculations1", "Fabry-&Perot", 0,
                    "SpeedButton1", "Fabry-Perot calculations", &PaintFabryPerotIcon, &Create<TFabryPerotForm>,
                    TFabryPerotForm::kHelpHeading},
    OpticsWindowRow{"focussing", TFocussingForm::kCaption, "focussing1", "&focussing", 1, "SpeedButton2",
                    "focussing a gaussian beam", &PaintFocussingIcon, &Create<TFocussingForm>,
                    TFocussingForm::kHelpHeading},
    OpticsWindowRow{"short-pulses", TPulseWidthForm::kCaption, "ultrashortpulses1", "ultrashort pulses", 4,
                    "SpeedButton15", "short laser pulses", &PaintShortPulsesIcon, &Create<TPulseWidthForm>,
                    TPulseWidthForm::kHelpHeading},
    OpticsWindowRow{"pulse-trains", TPulstrainsForm::kCaption, "pulsetrains1", "pulse trains", 5, "SpeedButton4",
                    "pulse train calculations", &PaintPulseTrainsIcon, &Create<TPulstrainsForm>,
                    TPulstrainsForm::kHelpHeading},
    OpticsWindowRow{"gaussian-beam", TGaussianBeamForm::kCaption, "gaussianbeam1", "&gaussian beam", 7, "SpeedButton16",
                    "gaussian beam propagation", &PaintGaussianBeamIcon, &Create<TGaussianBeamForm>,
                    TGaussianBeamForm::kHelpHeading},
    OpticsWindowRow{"phase-matching", TPhaseMatchingForm::kCaption, "phasematching1", "p&hase matching", 8,
                    "SpeedButton17", "phase matching in nonlinear crystals", &PaintPhaseMatchingIcon,
                    &Create<TPhaseMatchingForm>, TPhaseMatchingForm::kHelpHeading},
    OpticsWindowRow{"laser", TLaserForm::kCaption, "laser1", "&laser", 9, "SpeedButton18",
                    "laser: intensity and fluence at the focus", &PaintLaserIcon, &Create<TLaserForm>,
                    TLaserForm::kHelpHeading},
};

}  // namespace

std::span<const OpticsWindowRow> OpticsWindowRows() { return kRows; }

const OpticsWindowRow* FindOpticsWindow(std::string_view name) {
  for (const OpticsWindowRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace korvalin::optics
