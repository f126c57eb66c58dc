// The laser window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPainterPath>

#include "fields/drawn_icon.hpp"
#include "optics/laser_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGlass;
using fields::kIconGlassEdge;
using fields::kIconInk;

void TLaserForm::PaintIcon(QPainter& p) {
  // A laser head sending its red beam through a lens into a focus.
  p.setPen(IconPen(kIconInk, 1.0));
  p.setBrush(QColor(kIconInk.red(), kIconInk.green(), kIconInk.blue(), 60));
  p.drawRect(QRectF(1.5, 8, 8, 8));
  p.setPen(IconPen(kIconBeam, 1.0));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 110));
  QPainterPath beam;
  beam.moveTo(9.5, 10.5);
  beam.lineTo(14, 10.5);
  beam.lineTo(19.5, 12);
  beam.lineTo(22.5, 11.2);
  beam.lineTo(22.5, 12.8);
  beam.lineTo(19.5, 12);
  beam.lineTo(14, 13.5);
  beam.lineTo(9.5, 13.5);
  beam.closeSubpath();
  p.drawPath(beam);
  p.setPen(IconPen(kIconGlassEdge, 1.0));
  p.setBrush(kIconGlass);
  p.drawEllipse(QRectF(12.8, 5, 2.4, 14));
}

}  // namespace korvalin::optics
