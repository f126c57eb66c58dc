// Where a window reopens: the place it was left at, moved onto a screen when no screen shows it.
#pragma once

#include <QRect>
#include <span>
#include <vector>

namespace korvalin::calculator {

// place as it is while enough of its top edge lies on one of the screens' areas to grab and move
// it; otherwise moved, at its size, into the first area (the primary screen), as near as it fits
// to where it was. Without any screen, place is returned as it is.
[[nodiscard]] QRect OntoAScreen(const QRect& place, std::span<const QRect> screens);

// The available areas of the screens now attached, the primary one first.
[[nodiscard]] std::vector<QRect> ScreenAreas();

}  // namespace korvalin::calculator
