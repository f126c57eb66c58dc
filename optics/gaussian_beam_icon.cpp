// The gaussian beam propagation window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "fields/drawn_icon.hpp"
#include "optics/gaussian_beam_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconInk;

void TGaussianBeamForm::PaintIcon(QPainter& p) {
  // A beam narrowing to its waist and widening again, with a curved wavefront either side of it.
  constexpr double kWaist = 2.2;
  constexpr double kRange = 4.5;
  QPainterPath beam;
  for (double x = 1; x <= 23; x += 0.5) {
    const double u = (x - 12) / kRange;
    const double y = 12 - kWaist * std::sqrt(1 + u * u);
    if (x == 1) {
      beam.moveTo(x, y);
    } else {
      beam.lineTo(x, y);
    }
  }
  for (double x = 23; x >= 1; x -= 0.5) {
    const double u = (x - 12) / kRange;
    beam.lineTo(x, 12 + kWaist * std::sqrt(1 + u * u));
  }
  beam.closeSubpath();
  p.setPen(IconPen(kIconBeam, 1.0));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 90));
  p.drawPath(beam);

  p.setPen(IconPen(kIconInk, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(12, 7.5), QPointF(12, 16.5));
  for (const double side : {-1.0, 1.0}) {
    QPainterPath front;
    front.moveTo(12 + side * 6.5, 5);
    front.quadTo(12 + side * 9, 12, 12 + side * 6.5, 19);
    p.drawPath(front);
  }
}

}  // namespace korvalin::optics
