// The phase matching window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPainterPath>

#include "fields/drawn_icon.hpp"
#include "optics/phase_matching_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGlass;
using fields::kIconGlassEdge;

void TPhaseMatchingForm::PaintIcon(QPainter& p) {
  // A red beam entering a tilted crystal and a blue harmonic leaving it beside the red one.
  p.setPen(IconPen(kIconBeam, 2.0));
  p.drawLine(QPointF(1.5, 12), QPointF(8, 12));
  p.drawLine(QPointF(16, 10.5), QPointF(22.5, 10.5));
  p.setPen(IconPen(kIconGlassEdge, 2.0));
  p.drawLine(QPointF(16, 14), QPointF(22.5, 14));
  p.setPen(IconPen(kIconGlassEdge, 1.0));
  p.setBrush(kIconGlass);
  QPainterPath crystal;
  crystal.moveTo(7, 20);
  crystal.lineTo(11, 4);
  crystal.lineTo(17, 4);
  crystal.lineTo(13, 20);
  crystal.closeSubpath();
  p.drawPath(crystal);
  p.setPen(IconPen(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 140), 1.2));
  p.drawLine(QPointF(8.8, 12), QPointF(15.2, 12));
}

}  // namespace korvalin::optics
