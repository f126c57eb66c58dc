// Icons drawn as vectors, so they stay sharp at every screen scale, and the colours and pens the
// program's tool-bar pictures share.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPen>
#include <QSizeF>

class QPainter;
class QPainterPath;

namespace korvalin::fields {

// Every tool-bar picture is drawn on a grid of this many units a side.
inline constexpr double kIconGrid = 24.0;

// Paints a picture in design units, from (0, 0) to the design size.
using IconPainter = void (*)(QPainter& painter);

// An icon that paints afresh for whatever size and pixel ratio it is asked for, keeping the
// design's aspect ratio; greyed when disabled.
[[nodiscard]] QIcon DrawnIcon(IconPainter paint, QSizeF design = QSizeF(kIconGrid, kIconGrid));

// The pictures' palette: ink for lines and text, a red beam, blue glass with a darker edge.
inline const QColor kIconInk(0x3a, 0x3f, 0x47);
inline const QColor kIconBeam(0xd9, 0x2b, 0x2b);
inline const QColor kIconGlass(0x9c, 0xc8, 0xee);
inline const QColor kIconGlassEdge(0x3d, 0x7a, 0xb8);

// A pen with round ends and joins, as every picture draws its lines.
[[nodiscard]] QPen IconPen(const QColor& colour, double width);

// A gaussian pulse standing on the line y = base, height high and 2 halfWidth wide at 1/e, drawn
// from x = from to x = to and closed along the base.
[[nodiscard]] QPainterPath IconPulse(double centre, double halfWidth, double base, double height, double from,
                                     double to);
// The time axis under the pulse pictures.
void DrawIconAxis(QPainter& p);

}  // namespace korvalin::fields
