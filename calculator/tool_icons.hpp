// The calculator's own tool-bar pictures; the optics windows bring theirs.
#pragma once

#include <QIcon>
#include <QSize>

namespace korvalin::calculator {

enum class ToolImage {
  None,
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
