// Drawing of the tool bar images on a 24-unit grid (the help button on a wider one).
#include "calculator/tool_icons.hpp"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace korvalin::calculator {
namespace {

constexpr double kGrid = 24.0;
constexpr double kHelpWidth = 96.0;

const QColor kInk(0x3a, 0x3f, 0x47);
const QColor kBeam(0xd9, 0x2b, 0x2b);
const QColor kGlass(0x9c, 0xc8, 0xee);
const QColor kGlassEdge(0x3d, 0x7a, 0xb8);

QPen Pen(const QColor& colour, double width) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void DrawFabryPerot(QPainter& p) {
  // Two mirrors with the beam bouncing between them.
  p.setPen(Pen(QColor(kBeam.red(), kBeam.green(), kBeam.blue(), 110), 1.0));
  p.drawLine(QPointF(8, 9.5), QPointF(16, 9.5));
  p.drawLine(QPointF(8, 14.5), QPointF(16, 14.5));
  p.setPen(Pen(kBeam, 2.0));
  p.drawLine(QPointF(1.5, 12), QPointF(22.5, 12));
  p.setPen(Pen(kGlassEdge, 1.0));
  p.setBrush(kGlass);
  p.drawRoundedRect(QRectF(5, 3, 3, 18), 1, 1);
  p.drawRoundedRect(QRectF(16, 3, 3, 18), 1, 1);
}

void DrawFocussing(QPainter& p) {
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
  p.setPen(Pen(kBeam, 1.0));
  p.setBrush(QColor(kBeam.red(), kBeam.green(), kBeam.blue(), 90));
  p.drawPath(beam);

  QPainterPath lens;
  lens.moveTo(8, 2);
  lens.cubicTo(11.5, 7, 11.5, 17, 8, 22);
  lens.cubicTo(4.5, 17, 4.5, 7, 8, 2);
  p.setPen(Pen(kGlassEdge, 1.0));
  p.setBrush(kGlass);
  p.drawPath(lens);
}

void DrawSpectralConversion(QPainter& p) {
  // A wave shortening from red to violet above the spectrum.
  QLinearGradient spectrum(2, 0, 22, 0);
  spectrum.setColorAt(0.0, QColor(0xc0, 0x10, 0x10));
  spectrum.setColorAt(0.2, QColor(0xff, 0x80, 0x00));
  spectrum.setColorAt(0.4, QColor(0xf0, 0xe0, 0x00));
  spectrum.setColorAt(0.6, QColor(0x20, 0xb0, 0x30));
  spectrum.setColorAt(0.8, QColor(0x20, 0x50, 0xe0));
  spectrum.setColorAt(1.0, QColor(0x70, 0x20, 0xb0));
  p.setPen(Pen(kInk, 0.8));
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
  p.setPen(Pen(kInk, 1.5));
  p.drawPath(wave);
}

void DrawRefraction(QPainter& p) {
  // A ray bent towards the normal on entering glass.
  p.setPen(Qt::NoPen);
  p.setBrush(kGlass);
  p.drawRect(QRectF(1, 12, 22, 11));
  p.setPen(Pen(kGlassEdge, 1.0));
  p.drawLine(QPointF(1, 12), QPointF(23, 12));
  QPen normal = Pen(kInk, 0.8);
  normal.setDashPattern({2.0, 2.0});
  p.setPen(normal);
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  p.setPen(Pen(kBeam, 2.0));
  p.drawPolyline(QPolygonF({QPointF(3, 2.5), QPointF(12, 12), QPointF(16, 22)}));
}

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
  p.setPen(Pen(kInk, 1.2));
  p.drawLine(QPointF(1.5, 20.5), QPointF(22.5, 20.5));
}

void DrawShortPulses(QPainter& p) {
  const QPainterPath pulse = PulsePath(12, 3.2, 20.5, 16, 2, 22);
  p.setPen(Pen(kBeam, 1.5));
  p.setBrush(QColor(kBeam.red(), kBeam.green(), kBeam.blue(), 80));
  p.drawPath(pulse);
  DrawAxis(p);
}

void DrawPulseTrains(QPainter& p) {
  p.setPen(Pen(kBeam, 1.3));
  p.setBrush(QColor(kBeam.red(), kBeam.green(), kBeam.blue(), 80));
  for (const double centre : {4.0, 9.3, 14.6, 19.9}) {
    p.drawPath(PulsePath(centre, 1.1, 20.5, 15, centre - 2.5, centre + 2.5));
  }
  DrawAxis(p);
}

void DrawClearHistory(QPainter& p) {
  // A list with a red cross over its corner.
  p.setPen(Pen(kInk, 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(3, 2.5, 14, 18), 1.2, 1.2);
  p.setPen(Pen(QColor(0x90, 0x96, 0xa0), 1.3));
  for (const double y : {6.5, 10.0, 13.5, 17.0}) p.drawLine(QPointF(6, y), QPointF(14, y));
  p.setPen(Pen(kBeam, 2.4));
  p.drawLine(QPointF(13.5, 13.5), QPointF(21, 21));
  p.drawLine(QPointF(21, 13.5), QPointF(13.5, 21));
}

void DrawAngle(QPainter& p, double radians, const QString& unit) {
  // A small angle with its arc above, the unit written below it.
  const QPointF apex(5, 12.5);
  const double arm = 14.0;
  p.setPen(Pen(kInk, 1.4));
  p.drawLine(apex, apex + QPointF(arm, 0));
  p.drawLine(apex, apex + QPointF(arm * std::cos(radians), -arm * std::sin(radians)));
  p.setPen(Pen(kBeam, 1.4));
  const double r = 7.0;
  p.drawArc(QRectF(apex.x() - r, apex.y() - r, 2 * r, 2 * r), 0,
            static_cast<int>(radians * 180 / std::numbers::pi * 16));
  QFont font;
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(QRectF(0, 13, kGrid, 11), Qt::AlignHCenter | Qt::AlignVCenter, unit);
}

void DrawHelp(QPainter& p) {
  // The program's badge: a lens focussing a beam, and the name.
  QRadialGradient disc(QPointF(9, 8), 12);
  disc.setColorAt(0, QColor(0x5b, 0x9b, 0xe0));
  disc.setColorAt(1, QColor(0x1c, 0x4f, 0x95));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
  p.setPen(Pen(QColor(0xff, 0x6b, 0x5e), 1.6));
  p.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(11, 8.5), QPointF(19.5, 15.5)}));
  p.drawPolyline(QPolygonF({QPointF(3.5, 15.5), QPointF(11, 15.5), QPointF(19.5, 8.5)}));
  QPainterPath lens;
  lens.moveTo(11, 4);
  lens.cubicTo(13.5, 8, 13.5, 16, 11, 20);
  lens.cubicTo(8.5, 16, 8.5, 8, 11, 4);
  p.setPen(Pen(Qt::white, 0.8));
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawPath(lens);

  QFont font;
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0x1c, 0x4f, 0x95));
  p.drawText(QRectF(26, 0, kHelpWidth - 27, kGrid), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Korvalin"));
}

void Draw(QPainter& p, ToolImage image) {
  switch (image) {
    case ToolImage::None:
      return;
    case ToolImage::FabryPerot:
      return DrawFabryPerot(p);
    case ToolImage::Focussing:
      return DrawFocussing(p);
    case ToolImage::SpectralConversion:
      return DrawSpectralConversion(p);
    case ToolImage::Refraction:
      return DrawRefraction(p);
    case ToolImage::ShortPulses:
      return DrawShortPulses(p);
    case ToolImage::PulseTrains:
      return DrawPulseTrains(p);
    case ToolImage::ClearHistory:
      return DrawClearHistory(p);
    case ToolImage::Degree:
      return DrawAngle(p, std::numbers::pi / 4, QStringLiteral("deg"));
    case ToolImage::Radian:
      return DrawAngle(p, 1.0, QStringLiteral("rad"));
    case ToolImage::Help:
      return DrawHelp(p);
  }
}

// Paints the image afresh for every size and pixel ratio, so nothing is ever scaled up.
class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(ToolImage image) : image_(image) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QSizeF design = ToolImageSize(image_);
    // Keep the aspect ratio and centre the drawing in rect.
    const double scale = std::min(rect.width() / design.width(), rect.height() / design.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->translate(rect.x() + (rect.width() - design.width() * scale) / 2,
                       rect.y() + (rect.height() - design.height() * scale) / 2);
    painter->scale(scale, scale);
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    Draw(*painter, image_);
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

  QIconEngine* clone() const override { return new DrawnIconEngine(image_); }
  QString key() const override { return QStringLiteral("KorvalinDrawnIcon"); }

 private:
  ToolImage image_;
};

}  // namespace

QIcon ToolIcon(ToolImage image) {
  if (image == ToolImage::None) return {};
  return QIcon(new DrawnIconEngine(image));  // the icon owns its engine
}

QSize ToolImageSize(ToolImage image) {
  return image == ToolImage::Help ? QSize(static_cast<int>(kHelpWidth), static_cast<int>(kGrid))
                                  : QSize(static_cast<int>(kGrid), static_cast<int>(kGrid));
}

}  // namespace korvalin::calculator
