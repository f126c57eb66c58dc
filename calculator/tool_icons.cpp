// Drawing of the calculator's own tool-bar pictures on the icons' 24-unit grid (the help button on a wider one).
#include "calculator/tool_icons.hpp"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "fields/drawn_icon.hpp"

namespace korvalin::calculator {
namespace {

using fields::IconPen;
using fields::kIconBeam;
using fields::kIconGrid;
using fields::kIconInk;

constexpr double kHelpWidth = 96.0;

void DrawClearHistory(QPainter& p) {
  // A list with a red cross over its corner.
  p.setPen(IconPen(kIconInk, 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(3, 2.5, 14, 18), 1.2, 1.2);
  p.setPen(IconPen(QColor(0x90, 0x96, 0xa0), 1.3));
  for (const double y : {6.5, 10.0, 13.5, 17.0}) p.drawLine(QPointF(6, y), QPointF(14, y));
  p.setPen(IconPen(kIconBeam, 2.4));
  p.drawLine(QPointF(13.5, 13.5), QPointF(21, 21));
  p.drawLine(QPointF(21, 13.5), QPointF(13.5, 21));
}

void DrawAngle(QPainter& p, double radians, const QString& unit) {
  // A small angle with its arc above, the unit written below it.
  const QPointF apex(5, 12.5);
  const double arm = 14.0;
  p.setPen(IconPen(kIconInk, 1.4));
  p.drawLine(apex, apex + QPointF(arm, 0));
  p.drawLine(apex, apex + QPointF(arm * std::cos(radians), -arm * std::sin(radians)));
  p.setPen(IconPen(kIconBeam, 1.4));
  const double r = 7.0;
  p.drawArc(QRectF(apex.x() - r, apex.y() - r, 2 * r, 2 * r), 0,
            static_cast<int>(radians * 180 / std::numbers::pi * 16));
  QFont font;
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kIconInk);
  p.drawText(QRectF(0, 13, kIconGrid, 11), Qt::AlignHCenter | Qt::AlignVCenter, unit);
}

void DrawHelp(QPainter& p) {
  // The program's badge: a lens focussing a beam, and the name.
  QRadialGradient disc(QPointF(9, 8), 12);
  disc.setColorAt(0, QColor(0x5b, 0x9b, 0xe0));
  disc.setColorAt(1, QColor(0x1c, 0x4f, 0x95));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
  p.setPen(IconPen(QColor(0xff, 0x6b, 0x5e), 1.6));
  p.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(11, 8.5), QPointF(19.5, 15.5)}));
  p.drawPolyline(QPolygonF({QPointF(3.5, 15.5), QPointF(11, 15.5), QPointF(19.5, 8.5)}));
  QPainterPath lens;
  lens.moveTo(11, 4);
  lens.cubicTo(13.5, 8, 13.5, 16, 11, 20);
  lens.cubicTo(8.5, 16, 8.5, 8, 11, 4);
  p.setPen(IconPen(Qt::white, 0.8));
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawPath(lens);

  QFont font;
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0x1c, 0x4f, 0x95));
  p.drawText(QRectF(26, 0, kHelpWidth - 27, kIconGrid), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Korvalin"));
}

void DrawDegree(QPainter& p) { DrawAngle(p, std::numbers::pi / 4, QStringLiteral("deg")); }
void DrawRadian(QPainter& p) { DrawAngle(p, 1.0, QStringLiteral("rad")); }

}  // namespace

QIcon ToolIcon(ToolImage image) {
  switch (image) {
    case ToolImage::None:
      return {};
    case ToolImage::ClearHistory:
      return fields::DrawnIcon(&DrawClearHistory);
    case ToolImage::Degree:
      return fields::DrawnIcon(&DrawDegree);
    case ToolImage::Radian:
      return fields::DrawnIcon(&DrawRadian);
    case ToolImage::Help:
      return fields::DrawnIcon(&DrawHelp, ToolImageSize(image));
  }
  return {};
}

QSize ToolImageSize(ToolImage image) {
  return image == ToolImage::Help ? QSize(static_cast<int>(kHelpWidth), static_cast<int>(kIconGrid))
                                  : QSize(static_cast<int>(kIconGrid), static_cast<int>(kIconGrid));
}

}  // namespace korvalin::calculator
