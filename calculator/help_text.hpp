// The help text of the About and help window: the whole program explained, as rich text.
#pragma once

#include <QString>
#include <span>

#include "fields/core/help_section.hpp"

namespace korvalin::calculator {

// Four sections under the headings GENERAL, HOW TO USE THE CALCULATOR, HOW TO USE THE OPTICS
// CALCULATIONS and About Zentrik; the feature list starts with a line beginning "The special".
// Each of these texts occurs first where it heads its part, so a search for it lands there. The
// optics windows are counted, named, tabled and explained from their own words, each section
// anchored under the window's name.
[[nodiscard]] QString HelpHtml(std::span<const fields::WindowHelp> windows);

}  // namespace korvalin::calculator
