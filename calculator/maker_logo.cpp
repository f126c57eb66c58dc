// Drawing of the maker's logo on a 100-unit grid: a beam folded into a Z inside a lens-blue disc.
#include "calculator/maker_logo.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace korvalin::calculator {

MakerLogo::MakerLogo(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

QSize MakerLogo::sizeHint() const { return {84, 84}; }

void MakerLogo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(width(), height());
  p.translate((width() - side) / 2.0, (height() - side) / 2.0);
  p.scale(side / 100.0, side / 100.0);

  QRadialGradient disc(QPointF(38, 32), 70);
  disc.setColorAt(0.0, QColor(0x5d, 0x9c, 0xd8));
  disc.setColorAt(1.0, QColor(0x1c, 0x3f, 0x6e));
  p.setPen(QPen(QColor(0x16, 0x30, 0x55), 2));
  p.setBrush(disc);
  p.drawEllipse(QRectF(4, 4, 92, 92));

  // The beam comes in from the left, is folded twice by two mirrors and leaves to the right.
  QPainterPath inside;
  inside.addEllipse(QRectF(5, 5, 90, 90));
  p.setClipPath(inside);
  QPainterPath z;
  z.moveTo(0, 30);
  z.lineTo(72, 30);
  z.lineTo(28, 70);
  z.lineTo(100, 70);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xff, 0x4a, 0x3a, 120), 13, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  p.drawPath(z);
  p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  p.drawPath(z);

  // Each mirror stands just outside its fold, halving the angle between the two legs.
  p.setPen(QPen(QColor(0xc9, 0xdc, 0xef), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(75, 18), QPointF(82, 37));
  p.drawLine(QPointF(18, 63), QPointF(25, 82));
}

}  // namespace korvalin::calculator
