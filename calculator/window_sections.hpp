// The optics windows in the help, from the words each window brings: the sentence that names them
// all, the table of what each relates, and each window's own section under its anchor.
#pragma once

#include <QString>
#include <span>

#include "fields/core/help_section.hpp"

namespace korvalin::calculator {

// "spectral units, decibels, ... and phase matching in nonlinear crystals": every window's topic.
[[nodiscard]] QString WindowTopics(std::span<const fields::WindowHelp> windows);

// A table of the windows, one row each: its caption and what it relates.
[[nodiscard]] QString WindowTable(std::span<const fields::WindowHelp> windows);

// One window's section as rich text: an anchor named after the window, its heading, its body and
// its worked example.
[[nodiscard]] QString WindowSectionHtml(const fields::WindowHelp& window);

}  // namespace korvalin::calculator
