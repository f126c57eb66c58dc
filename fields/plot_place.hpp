// Where a window's plot goes and how large its charts are, so that the window with its plot fits
// the room the screen leaves it.
#pragma once

#include <QSize>
#include <Qt>

namespace korvalin::fields {

// A chart at its full size, and the smallest that still reads.
inline constexpr QSize kPreferredChartSize(600, 330);
inline constexpr QSize kSmallestChartSize(280, 160);
// The gap between the fields and the plot, and between two charts.
inline constexpr int kPlotSpacing = 6;

struct PlotPlacement {
  bool below = false;                     // under the fields, else beside them
  Qt::Orientation charts = Qt::Vertical;  // one under the other, or side by side
  QSize chart = kPreferredChartSize;      // each chart's size
};

// The placement that gives the largest charts, none larger than kPreferredChartSize, in room (what
// the screen leaves for the fields and the plot together) beside or under fields of that size. A
// placement whose charts are at least kSmallestChartSize is taken before any other; where none
// reaches that size, the charts take that size all the same, as the smallest overflow.
[[nodiscard]] PlotPlacement PlacePlot(QSize room, QSize fields, int charts);

}  // namespace korvalin::fields
