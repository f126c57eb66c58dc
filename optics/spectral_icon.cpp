// The spectral unit conversion window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "fields/drawn_icon.hpp"
#include "optics/spectral_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconInk;

void TConversionForm::PaintIcon(QPainter& p) {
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

}  // namespace korvalin::optics
