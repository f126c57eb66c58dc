// The pulse trains window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPainterPath>

#include "fields/drawn_icon.hpp"
#include "optics/pulse_trains_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;

void TPulstrainsForm::PaintIcon(QPainter& p) {
  p.setPen(IconPen(kIconBeam, 1.3));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 80));
  for (const double centre : {4.0, 9.3, 14.6, 19.9}) {
    p.drawPath(fields::IconPulse(centre, 1.1, 20.5, 15, centre - 2.5, centre + 2.5));
  }
  fields::DrawIconAxis(p);
}

}  // namespace korvalin::optics
