// The plot pane as an optics window sees it. The charts live in a library of their own, loaded
// the first time a plot is shown or written, so that starting the program loads no chart code.
#pragma once

#include <QPalette>
#include <QSize>
#include <QString>
#include <Qt>
#include <functional>
#include <span>
#include <vector>

#include "physics/plot.hpp"

class QWidget;

namespace korvalin::fields {

class PlotView {
 public:
  virtual ~PlotView() = default;
  [[nodiscard]] virtual QWidget* Widget() = 0;
  // Draws the plots; the charts are made on the first call and refilled after.
  virtual void SetPlots(std::vector<physics::Plot> plots) = 0;
  [[nodiscard]] virtual const std::vector<physics::Plot>& Plots() const = 0;
  [[nodiscard]] virtual int ChartCount() const = 0;
  // Stands the charts one under the other (Qt::Vertical) or side by side, each of chartSize, with
  // kPlotSpacing between them.
  virtual void Arrange(Qt::Orientation charts, QSize chartSize) = 0;
};

// What the chart library offers, through the one function it exports by kPlotLibraryEntry.
struct PlotLibrary {
  // A pane owned by parent, its charts one under the other (Qt::Vertical) or side by side; a
  // save from a chart's menu that fails is reported to saveFailed.
  PlotView* (*createPane)(QWidget* parent, Qt::Orientation charts, std::function<void(const QString&)> saveFailed);
  // Writes the plots to path in the format its extension names (.png, .svg or .csv); empty on
  // success, else the reason.
  QString (*writeFile)(std::span<const physics::Plot> plots, const QString& path, bool dark);
};

inline constexpr const char* kPlotLibraryEntry = "korvalin_plot_library";
using PlotLibraryEntry = const PlotLibrary* (*)();

// Raised whenever PlotLibrary, PlotView or physics::Plot changes: a library left from another
// build beside the program (a stale install, a half-finished update) is refused, not called with
// structures it does not know.
inline constexpr int kPlotLibraryVersion = 2;
inline constexpr const char* kPlotLibraryVersionEntry = "korvalin_plot_library_version";
using PlotLibraryVersionEntry = int (*)();

// The chart library from the program's own folder, loaded once; null, with the reason in why,
// where it cannot be loaded.
[[nodiscard]] const PlotLibrary* LoadPlotLibrary(QString& why);
// The chart library of that path, loaded anew: null, with the reason in why, where it cannot be
// loaded or is of another interface version.
[[nodiscard]] const PlotLibrary* LoadPlotLibraryFrom(const QString& path, QString& why);

// Whether charts on this palette are drawn dark.
[[nodiscard]] inline bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

}  // namespace korvalin::fields
