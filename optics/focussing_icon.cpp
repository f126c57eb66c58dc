// The focussing of a gaussian beam window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPainterPath>

#include "fields/drawn_icon.hpp"
#include "optics/focussing_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGlass;
using fields::kIconGlassEdge;

void TFocussingForm::PaintIcon(QPainter& p) {
  // A lens bringing a wide beam to a waist.
  QPainterPath beam;
  beam.moveTo(1, 6);
  beam.lineTo(8, 6);
  beam.cubicTo(14, 9, 16, 11, 18, 11);
  beam.cubicTo(20, 11, 21.5, 10.2, 23, 9.5);
  beam.lineTo(23, 14.5);
  beam.cubicTo(21.5, 13.8, 20, 13, 18, 13);
  beam.cubicTo(16, 13, 14, 15, 8, 18);
  beam.lineTo(1, 18);
  beam.closeSubpath();
  p.setPen(IconPen(kIconBeam, 1.0));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 90));
  p.drawPath(beam);

  QPainterPath lens;
  lens.moveTo(8, 2);
  lens.cubicTo(11.5, 7, 11.5, 17, 8, 22);
  lens.cubicTo(4.5, 17, 4.5, 7, 8, 2);
  p.setPen(IconPen(kIconGlassEdge, 1.0));
  p.setBrush(kIconGlass);
  p.drawPath(lens);
}

}  // namespace korvalin::optics
