// The tool bar images, drawn as vectors so they stay sharp at every screen scale.
#pragma once

#include <QIcon>
#include <QSize>

namespace korvalin::calculator {

enum class ToolImage {
  None,
  FabryPerot,
  Focussing,
  SpectralConversion,
  Refraction,
  ShortPulses,
  PulseTrains,
  ClearHistory,
  Degree,
  Radian,
  Help,
};

// An icon that paints image at whatever size and pixel ratio it is asked for; greyed when disabled.
QIcon ToolIcon(ToolImage image);

// The logical size the tool bar shows an image at: square, except the wide help button.
QSize ToolImageSize(ToolImage image);

}  // namespace korvalin::calculator
