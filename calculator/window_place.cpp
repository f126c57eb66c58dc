// Keeping a reopened window on a screen.
#include "calculator/window_place.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace korvalin::calculator {
namespace {

// The strip at a window's top by which the user grabs it, and how much of it must be on a screen.
constexpr int kGripHeight = 24;
constexpr int kGripWidth = 48;

}  // namespace

QRect OntoAScreen(const QRect& place, std::span<const QRect> screens) {
  if (screens.empty()) return place;
  const QRect grip(place.left(), place.top(), place.width(), std::min(kGripHeight, place.height()));
  for (const QRect& area : screens) {
    const QRect seen = area.intersected(grip);
    if (seen.width() >= std::min(kGripWidth, place.width()) && !seen.isEmpty()) return place;
  }
  const QRect& area = screens.front();
  // A window larger than the screen keeps its top left corner on it.
  const int x = std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width()));
  const int y = std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height()));
  return {QPoint(x, y), place.size()};
}

std::vector<QRect> ScreenAreas() {
  std::vector<QRect> areas;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) areas.push_back(primary->availableGeometry());
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) areas.push_back(screen->availableGeometry());
  }
  return areas;
}

}  // namespace korvalin::calculator
