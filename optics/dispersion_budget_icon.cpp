// The dispersion budget window's tool-bar picture, drawn on the icons' 24-unit grid.
#include <QPainter>
#include <QPainterPath>

#include "fields/drawn_icon.hpp"
#include "optics/dispersion_budget_window.hpp"

namespace korvalin::optics {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGlass;
using fields::kIconGlassEdge;

void TDispersionBudgetForm::PaintIcon(QPainter& p) {
  // A short pulse, a glass plate and a prism it passes, and the pulse stretched behind them.
  p.setPen(IconPen(kIconGlassEdge, 1));
  p.setBrush(kIconGlass);
  p.drawRect(QRectF(6.5, 5, 3, 14));
  QPainterPath prism;
  prism.moveTo(14.5, 5);
  prism.lineTo(18, 19);
  prism.lineTo(11, 19);
  prism.closeSubpath();
  p.drawPath(prism);
  p.setPen(IconPen(kIconBeam, 1.3));
  p.setBrush(QColor(kIconBeam.red(), kIconBeam.green(), kIconBeam.blue(), 80));
  p.drawPath(fields::IconPulse(3, 1, 20.5, 12, 1, 5.5));
  p.drawPath(fields::IconPulse(21, 1.8, 20.5, 17, 18.5, 23.5));
  fields::DrawIconAxis(p);
}

}  // namespace korvalin::optics
