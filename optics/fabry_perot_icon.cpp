// The Fabry-Perot calculations window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>

#include "fields/drawn_icon.hpp"
#include "optics/fabry_perot_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGlass;
using fields::kIconGlassEdge;

void TFabryPerotForm::PaintIcon(QPainter& p) {
  // Two mirrors with the beam bouncing between them.
  p.setPen(IconPen(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 110), 1.0));
  p.drawLine(QPointF(8, 9.5), QPointF(16, 9.5));
  p.drawLine(QPointF(8, 14.5), QPointF(16, 14.5));
  p.setPen(IconPen(kIconBeam, 2.0));
  p.drawLine(QPointF(1.5, 12), QPointF(22.5, 12));
  p.setPen(IconPen(kIconGlassEdge, 1.0));
  p.setBrush(kIconGlass);
  p.drawRoundedRect(QRectF(5, 3, 3, 18), 1, 1);
  p.drawRoundedRect(QRectF(16, 3, 3, 18), 1, 1);
}

}  // namespace korvalin::optics
