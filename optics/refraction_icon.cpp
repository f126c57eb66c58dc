// The refraction at plane surface window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPolygonF>

#include "fields/drawn_icon.hpp"
#include "optics/refraction_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGlass;
using fields::kIconGlassEdge;
using fields::kIconInk;

void TRefractionForm::PaintIcon(QPainter& p) {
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

}  // namespace korvalin::optics
