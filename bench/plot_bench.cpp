// Cost of an optics window's plot after a field change, on Qt's offscreen platform: the curves
// alone; the commit and the next frame with the plot hidden (the reference) and shown; the commit
// with the whole pane painted, as when the window comes to the front; and a chart of one short line
// painted whole, the fixed cost of a chart.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QtCharts/QChartView>
#include <memory>
#include <string>
#include <vector>

#include "charts/plot_pane.hpp"
#include "engine/service.hpp"
#include "fields/core/linked_field.hpp"
#include "fields/optics_window.hpp"
#include "fields/plot_view.hpp"
#include "fields/window_actions.hpp"
#include "optics/optics_windows.hpp"

namespace {

using korvalin::fields::OpticsWindow;

// Field 0 of every window with a plot moves its curves; it goes back and forth by 5 %.
constexpr int kVariedField = 0;

struct Subject {
  std::unique_ptr<OpticsWindow> window;
  QString low;
  QString high;
};

Subject Open(const korvalin::optics::OpticsWindowRow& row, bool showPlot) {
  Subject subject{row.create({}), {}, {}};
  subject.window->show();
  if (showPlot) subject.window->PlotItem()->setChecked(true);
  QApplication::processEvents();
  // The value as the field shows it, in its unit.
  const korvalin::fields::TLinkedField& field = subject.window->FieldAt(kVariedField);
  const double value = field.Shown();
  subject.low = QString::number(value, 'g', 17);
  subject.high = QString::number(value * 1.05, 'g', 17);
  return subject;
}

// What the next frame does: the charts lay themselves out, the scene marks what changed and the
// window repaints that, all on events.
void NextFrame() {
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

// The whole pane painted, as when the window comes to the front: the most a redraw can cost.
void PaintWhole(QWidget& pane) {
  QCoreApplication::sendPostedEvents();
  QImage image(pane.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  pane.render(&painter);
}

void Commit(Subject& subject, bool high) {
  static_cast<void>(
      korvalin::fields::TypeIntoField(*subject.window, kVariedField, high ? subject.high : subject.low, true));
}

void Curves(benchmark::State& state, const korvalin::optics::OpticsWindowRow* row) {
  Subject subject = Open(*row, false);
  for (auto _ : state) benchmark::DoNotOptimize(subject.window->Plots());
}

void CommitWithoutPlot(benchmark::State& state, const korvalin::optics::OpticsWindowRow* row) {
  Subject subject = Open(*row, false);
  bool high = false;
  for (auto _ : state) {
    Commit(subject, high = !high);
    NextFrame();
  }
}

void CommitAndRedraw(benchmark::State& state, const korvalin::optics::OpticsWindowRow* row) {
  Subject subject = Open(*row, true);
  bool high = false;
  for (auto _ : state) {
    Commit(subject, high = !high);
    NextFrame();
  }
}

void CommitAndPaintWhole(benchmark::State& state, const korvalin::optics::OpticsWindowRow* row) {
  Subject subject = Open(*row, true);
  bool high = false;
  for (auto _ : state) {
    Commit(subject, high = !high);
    subject.window->RedrawPlot();
    PaintWhole(*subject.window->Pane()->Widget());
  }
}

// The fixed cost of a chart: one line of two points redrawn and painted at the same size.
void ReferenceChart(benchmark::State& state) {
  korvalin::charts::PlotPane pane;
  pane.resize(600, 330);
  pane.show();
  QApplication::processEvents();
  korvalin::physics::Plot plot;
  plot.x = {"x", "", 0, 1};
  plot.y = {"y", "", 0, 1};
  plot.xs = {0, 1};
  plot.curves = {{"line", {0, 1}}};
  bool high = false;
  for (auto _ : state) {
    plot.curves.front().y.back() = (high = !high) ? 1 : 0.5;
    pane.SetPlots({plot});
    PaintWhole(pane);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  korvalin::StartEngine();
  int status = 0;
  {
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("reference_chart", ReferenceChart)->Unit(benchmark::kMillisecond);
    for (const auto& row : korvalin::optics::OpticsWindowRows()) {
      if (!row.create({})->PlotItem()) continue;
      const std::string name(row.name);
      benchmark::RegisterBenchmark((name + "/curves").c_str(), Curves, &row)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((name + "/commit_and_next_frame_plot_hidden").c_str(), CommitWithoutPlot, &row)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((name + "/commit_and_next_frame").c_str(), CommitAndRedraw, &row)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((name + "/commit_and_whole_pane_painted").c_str(), CommitAndPaintWhole, &row)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  korvalin::ShutdownEngine();
  return status;
}
