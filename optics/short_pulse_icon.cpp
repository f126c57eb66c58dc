// The short laser pulses window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPainterPath>

#include "fields/drawn_icon.hpp"
#include "optics/short_pulse_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;

void TPulseWidthForm::PaintIcon(QPainter& p) {
  const QPainterPath pulse = fields::IconPulse(12, 3.2, 20.5, 16, 2, 22);
  p.setPen(IconPen(kIconBeam, 1.5));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 80));
  p.drawPath(pulse);
  fields::DrawIconAxis(p);
}

}  // namespace korvalin::optics
