// Choosing the plot's place and its charts' size from the room on the screen.
#include "fields/plot_place.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace korvalin::fields {
namespace {

struct Candidate {
  bool below;
  Qt::Orientation charts;
};

// In the order a tie is decided: beside fields that stand in a column, under fields that stand in
// a row, each with the charts stacked the way the place makes longer.
constexpr std::array<Candidate, 4> kCandidates = {{
    {false, Qt::Vertical},
    {true, Qt::Horizontal},
    {true, Qt::Vertical},
    {false, Qt::Horizontal},
}};

QSize ChartSize(const Candidate& candidate, QSize room, QSize fields, int charts) {
  // The window is as wide (beside: as tall) as the fields at least, whatever the screen has.
  const QSize pane =
      candidate.below ? QSize(std::max(room.width(), fields.width()), room.height() - fields.height() - kPlotSpacing)
                      : QSize(room.width() - fields.width() - kPlotSpacing, std::max(room.height(), fields.height()));
  const int gaps = (charts - 1) * kPlotSpacing;
  const QSize each = candidate.charts == Qt::Vertical ? QSize(pane.width(), (pane.height() - gaps) / charts)
                                                      : QSize((pane.width() - gaps) / charts, pane.height());
  return each.boundedTo(kPreferredChartSize);
}

bool Reads(QSize chart) {
  return chart.width() >= kSmallestChartSize.width() && chart.height() >= kSmallestChartSize.height();
}

}  // namespace

PlotPlacement PlacePlot(QSize room, QSize fields, int charts) {
  charts = std::max(charts, 1);
  std::optional<PlotPlacement> best;
  std::optional<PlotPlacement> bestOverflowing;
  const auto area = [](QSize size) { return static_cast<long long>(size.width()) * size.height(); };
  for (const Candidate& candidate : kCandidates) {
    const QSize chart = ChartSize(candidate, room, fields, charts);
    const PlotPlacement placement{candidate.below, candidate.charts, chart};
    std::optional<PlotPlacement>& slot = Reads(chart) ? best : bestOverflowing;
    if (!slot || area(chart.expandedTo(QSize(0, 0))) > area(slot->chart.expandedTo(QSize(0, 0)))) slot = placement;
  }
  if (best) return *best;
  PlotPlacement placement = *bestOverflowing;
  placement.chart = placement.chart.expandedTo(kSmallestChartSize);
  return placement;
}

}  // namespace korvalin::fields
