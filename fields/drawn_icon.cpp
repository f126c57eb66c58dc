// An icon engine that paints a picture function at every size it is asked for.
#include "fields/drawn_icon.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace korvalin::fields {
namespace {

// Paints the picture afresh for every size and pixel ratio, so nothing is ever scaled up.
class DrawnIconEngine final : public QIconEngine {
 public:
  DrawnIconEngine(IconPainter paint, QSizeF design) : paint_(paint), design_(design) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Keep the aspect ratio and centre the drawing in rect.
    const double scale = std::min(rect.width() / design_.width(), rect.height() / design_.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->translate(rect.x() + (rect.width() - design_.width() * scale) / 2,
                       rect.y() + (rect.height() - design_.height() * scale) / 2);
    painter->scale(scale, scale);
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    paint_(*painter);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  // The icon asks for device pixels already; drawing at that size keeps the lines sharp.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
    return pixmap(size, mode, state);
  }

  QIconEngine* clone() const override { return new DrawnIconEngine(paint_, design_); }
  QString key() const override { return QStringLiteral("KorvalinDrawnIcon"); }

 private:
  IconPainter paint_;
  QSizeF design_;
};

}  // namespace

QIcon DrawnIcon(IconPainter paint, QSizeF design) {
  return QIcon(new DrawnIconEngine(paint, design));  // the icon owns its engine
}

QPen IconPen(const QColor& colour, double width) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QPainterPath IconPulse(double centre, double halfWidth, double base, double height, double from, double to) {
  QPainterPath path;
  path.moveTo(from, base);
  for (double x = from; x <= to; x += 0.25) {
    const double u = (x - centre) / halfWidth;
    path.lineTo(x, base - height * std::exp(-u * u));
  }
  path.lineTo(to, base);
  return path;
}

void DrawIconAxis(QPainter& p) {
  p.setPen(IconPen(kIconInk, 1.2));
  p.drawLine(QPointF(1.5, 20.5), QPointF(22.5, 20.5));
}

}  // namespace korvalin::fields
