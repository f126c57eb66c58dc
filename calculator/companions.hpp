// The windows the calculator opens and closes from its "windows" menu and tool bar.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calculator/tool_icons.hpp"

namespace korvalin::calculator {

enum class Companion {
  FabryPerot,
  Focussing,
  SpectralConversion,
  Refraction,
  ShortPulses,
  PulseTrains,
  Decibels,
  Functions,
  Variables,
};

// One row per companion, in menu order. A row without a button name has no tool bar button; a
// button with a caption shows it instead of an image.
struct CompanionRow {
  Companion which;
  std::string_view menuName;
  std::string_view menuCaption;
  std::string_view buttonName;
  std::string_view buttonHint;
  std::string_view buttonCaption;
  ToolImage image;
};

inline constexpr std::array<CompanionRow, 9> kCompanionRows = {{
    {Companion::FabryPerot, "FabryPerotcalculations1", "Fabry-&Perot", "SpeedButton1", "Fabry-Perot calculations", "",
     ToolImage::FabryPerot},
    {Companion::Focussing, "focussing1", "&focussing", "SpeedButton2", "focussing a gaussian beam", "",
     ToolImage::Focussing},
    {Companion::SpectralConversion, "spectralunitconversion1", "unit &conversion", "SpeedButton3",
     "spectral unit conversion", "", ToolImage::SpectralConversion},
    {Companion::Refraction, "refractioncalculations1", "&refraction", "SpeedButton14", "refraction at a plane surface",
     "", ToolImage::Refraction},
    {Companion::ShortPulses, "ultrashortpulses1", "ultrashort pulses", "SpeedButton15", "short laser pulses", "",
     ToolImage::ShortPulses},
    {Companion::PulseTrains, "pulsetrains1", "pulse trains", "SpeedButton4", "pulse train calculations", "",
     ToolImage::PulseTrains},
    {Companion::Decibels, "decibels1", "decibels", "", "", "", ToolImage::None},
    {Companion::Functions, "Funktionen1", "&functions", "SpeedButton5", "user defined functions", " f(x) ",
     ToolImage::None},
    {Companion::Variables, "Variablen1", "&variables", "SpeedButton6", "user defined variables", " var ",
     ToolImage::None},
}};

// Rows are looked up by their Companion, so the table must keep the enum's order.
constexpr bool RowsFollowEnum() {
  for (std::size_t i = 0; i < kCompanionRows.size(); ++i) {
    if (static_cast<std::size_t>(kCompanionRows[i].which) != i) return false;
  }
  return true;
}
static_assert(RowsFollowEnum());

}  // namespace korvalin::calculator
