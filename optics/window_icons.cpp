// The tool-bar pictures of the optics windows, drawn on the icons' 24-unit grid.
#include "optics/window_icons.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "fields/drawn_icon.hpp"

namespace korvalin::optics {
namespace {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGlass;
using fields::kIconGlassEdge;
using fields::kIconInk;

QPainterPath PulsePath(double centre, double halfWidth, double base, double height, double from, double to) {
  QPainterPath path;
  path.moveTo(from, base);
  for (double x = from; x <= to; x += 0.25) {
    const double u = (x - centre) / halfWidth;
    path.lineTo(x, base - height * std::exp(-u * u));
  }
  path.lineTo(to, base);
  return path;
}

void DrawAxis(QPainter& p) {
  p.setPen(IconPen(kIconInk, 1.2));
  p.drawLine(QPointF(1.5, 20.5), QPointF(22.5, 20.5));
}

}  // namespace

void PaintFabryPerotIcon(QPainter& p) {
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

void PaintFocussingIcon(QPainter& p) {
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

void PaintSpectralIcon(QPainter& p) {
  // A wave shortening from red to violet above the spectrum.
  QLinearGradient spectrum(2, 0, 22, 0);
  spectrum.setColorAt(0.0, QColor(0xc0, 0x10, 0x10));
  spectrum.setColorAt(0.2, QColor(0xff, 0x80, 0x00));
  spectrum.setColorAt(0.4, QColor(0xf0, 0xe0, 0x00));
  spectrum.setColorAt(0.6, QColor(0x20, 0xb0, 0x30));
  spectrum.setColorAt(0.8, QColor(0x20, 0x50, 0xe0));
  spectrum.setColorAt(1.0, QColor(0x70, 0x20, 0xb0));
  p.setPen(IconPen(kIconInk, 0.8));
  p.setBrush(spectrum);
  p.drawRoundedRect(QRectF(2, 15, 20, 6), 1, 1);

  QPainterPath wave;
  double phase = 0.0;
  for (double x = 2.0; x <= 22.0; x += 0.25) {
    const double y = 8.0 - 4.5 * std::sin(phase);
    if (x == 2.0) {
      wave.moveTo(x, y);
    } else {
      wave.lineTo(x, y);
    }
    phase += 0.25 * (0.55 + 0.06 * (x - 2.0));  // the wave number grows to the right
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(IconPen(kIconInk, 1.5));
  p.drawPath(wave);
}

void PaintRefractionIcon(QPainter& p) {
  // A ray bent towards the normal on entering glass.
  p.setPen(Qt::NoPen);
  p.setBrush(kIconGlass);
  p.drawRect(QRectF(1, 12, 22, 11));
  p.setPen(IconPen(kIconGlassEdge, 1.0));
  p.drawLine(QPointF(1, 12), QPointF(23, 12));
  QPen normal = IconPen(kIconInk, 0.8);
  normal.setDashPattern({2.0, 2.0});
  p.setPen(normal);
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  p.setPen(IconPen(kIconBeam, 2.0));
  p.drawPolyline(QPolygonF({QPointF(3, 2.5), QPointF(12, 12), QPointF(16, 22)}));
}

void PaintShortPulsesIcon(QPainter& p) {
  const QPainterPath pulse = PulsePath(12, 3.2, 20.5, 16, 2, 22);
  p.setPen(IconPen(kIconBeam, 1.5));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 80));
  p.drawPath(pulse);
  DrawAxis(p);
}

void PaintPulseTrainsIcon(QPainter& p) {
  p.setPen(IconPen(kIconBeam, 1.3));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 80));
  for (const double centre : {4.0, 9.3, 14.6, 19.9}) {
    p.drawPath(PulsePath(centre, 1.1, 20.5, 15, centre - 2.5, centre + 2.5));
  }
  DrawAxis(p);
}

void PaintGaussianBeamIcon(QPainter& p) {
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

void PaintPhaseMatchingIcon(QPainter& p) {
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

void PaintLaserIcon(QPainter& p) {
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
