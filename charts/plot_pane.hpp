// PlotPane: the charts beside an optics window's fields, drawn from plain plot data, with the
// export of each chart (clipboard, PNG, SVG, CSV) in its context menu.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "fields/plot_view.hpp"
#include "physics/plot.hpp"

class QChart;
class QChartView;
class QMenu;

namespace korvalin::charts {

// Asks the user for the file to save to; empty when the user cancels. Tests answer it directly.
using SavePathQuestion = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;

// The size one chart takes in an exported image, in pixels.
inline constexpr int kExportChartWidth = 900;
inline constexpr int kExportChartHeight = 440;

class PlotPane final : public QWidget, public fields::PlotView {
  Q_OBJECT

 public:
  // The charts stand one under the other (Qt::Vertical) or side by side (Qt::Horizontal).
  explicit PlotPane(QWidget* parent = nullptr, Qt::Orientation charts = Qt::Vertical);
  ~PlotPane() override;

  // Draws the plots. The charts are made on the first call and refilled after; they are made
  // anew only where a plot has another number of curves, marks or bands than before.
  void SetPlots(std::vector<physics::Plot> plots) override;
  [[nodiscard]] const std::vector<physics::Plot>& Plots() const override { return plots_; }
  [[nodiscard]] int ChartCount() const override { return static_cast<int>(views_.size()); }
  [[nodiscard]] QWidget* Widget() override { return this; }
  void Arrange(Qt::Orientation charts, QSize chartSize) override;
  [[nodiscard]] QChartView* ChartView(int index) const;
  // A chart's menu: copy image, save image as PNG or SVG, save data as CSV. The right mouse
  // button, the menu key, Shift+F10 and the accessible "show menu" action open it.
  [[nodiscard]] QMenu* ChartMenu(int index) const;
  [[nodiscard]] bool Dark() const;

  void SetSavePathQuestion(SavePathQuestion question) { askPath_ = std::move(question); }

  // The items of a chart's context menu.
  void CopyImage(int chart);
  void SaveImage(int chart, const QString& extension);
  void SaveData(int chart);

 signals:
  // A save failed; the text says which file and why.
  void SaveFailed(const QString& message);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddView();
  void SaveTo(int chart, const QString& caption, const QString& filter, const QString& extension);

  std::vector<physics::Plot> plots_;
  std::vector<QChartView*> views_;
  QSize chartSize_;
  SavePathQuestion askPath_;
};

// The colour of each curve by its legend entry, numbered as the entries first appear in the plots:
// a quantity has one colour in all the charts drawn from them, whatever its place among the curves.
using CurveColours = QHash<QString, int>;
[[nodiscard]] CurveColours CurveColoursOf(std::span<const physics::Plot> plots);

// Fills a chart with a plot: made anew when the chart holds another make-up, otherwise the same
// series refilled, which is what keeps a redraw cheap; its curves take their colours from colours.
// A live chart, beside the fields that show the values, names its marks without them, so its
// legend keeps its layout while they move; a picture to keep carries the values.
void DrawPlot(QChart& chart, const physics::Plot& plot, const CurveColours& colours, bool dark, bool live);

// The plots as one image, one chart under the other, each kExportChartWidth × kExportChartHeight.
[[nodiscard]] QImage PlotImage(std::span<const physics::Plot> plots, bool dark);
// The image encoded as PNG; nothing where it cannot be (a null image, a failing encoder).
[[nodiscard]] std::optional<QByteArray> PngBytes(const QImage& image);
// Writes the plots to path in the format its extension names (.png, .svg or .csv, in any case),
// replacing the file only once the new one is complete. Empty on success, else the reason. A plot
// with no finite point is written all the same, with a note that it has nothing finite to draw.
[[nodiscard]] QString WritePlotFile(std::span<const physics::Plot> plots, const QString& path, bool dark);

}  // namespace korvalin::charts
