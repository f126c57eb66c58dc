// Where the plot goes: the window with its plot stays within the room the screen gives it while
// the charts can still be read, and the charts are never larger than at their full size.
#include "fields/plot_place.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvalin::fields {
namespace {

// The fields and the pane together, as the window's central part lays them out.
QSize Together(const PlotPlacement& placement, QSize fields, int charts) {
  const int gaps = (charts - 1) * kPlotSpacing;
  const QSize pane = placement.charts == Qt::Vertical
                         ? QSize(placement.chart.width(), charts * placement.chart.height() + gaps)
                         : QSize(charts * placement.chart.width() + gaps, placement.chart.height());
  return placement.below
             ? QSize(std::max(fields.width(), pane.width()), fields.height() + kPlotSpacing + pane.height())
             : QSize(fields.width() + kPlotSpacing + pane.width(), std::max(fields.height(), pane.height()));
}

TEST(PlotPlace, TheWindowWithItsPlotFitsTheRoomWhereChartsThatReadFitAtAll) {
  const struct {
    const char* name;
    QSize room;
    QSize fields;
    int charts;
    bool below;
  } cases[] = {
      {"a column of fields on a wide screen", {1900, 1000}, {700, 330}, 2, false},
      {"the same on a screen 1000 pixels wide", {1000, 740}, {700, 330}, 2, true},
      {"a row of fields", {1280, 980}, {1030, 190}, 2, true},
      {"one chart beside fields on a small screen", {800, 560}, {420, 300}, 1, true},
      {"fields wider than the screen", {800, 760}, {1230, 250}, 2, true},
  };
  for (const auto& c : cases) {
    const PlotPlacement placement = PlacePlot(c.room, c.fields, c.charts);
    const QSize together = Together(placement, c.fields, c.charts);
    EXPECT_EQ(placement.below, c.below) << c.name;
    EXPECT_LE(together.width(), std::max(c.room.width(), c.fields.width())) << c.name;
    EXPECT_LE(together.height(), c.room.height()) << c.name;
    EXPECT_EQ(placement.chart.boundedTo(kPreferredChartSize), placement.chart) << c.name;
    EXPECT_EQ(placement.chart.expandedTo(kSmallestChartSize), placement.chart) << c.name;
  }
}

TEST(PlotPlace, RoomTooSmallForAnyReadableChartGivesTheSmallestCharts) {
  const PlotPlacement placement = PlacePlot({500, 400}, {450, 330}, 2);
  EXPECT_EQ(placement.chart, kSmallestChartSize);
  EXPECT_EQ(PlacePlot({3000, 2000}, {700, 330}, 2).chart, kPreferredChartSize) << "never larger than at full size";
}

}  // namespace
}  // namespace korvalin::fields
