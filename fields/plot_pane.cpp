#include "fields/plot_pane.hpp"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

#include "fields/core/plot_csv.hpp"

namespace korvalin::fields {
namespace {

constexpr const char* kMakeUp = "korvalinMakeUp";

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString AxisTitle(const physics::PlotAxis& axis) {
  return axis.unit.empty() ? Text(axis.quantity) : Text(axis.quantity) + QStringLiteral(" (") + Text(axis.unit) + ')';
}

// What a chart holds, so a refill can tell whether the same series still fit.
QString MakeUp(const physics::Plot& plot) {
  return QStringLiteral("%1 %2 %3").arg(plot.curves.size()).arg(plot.marks.size()).arg(plot.bands.size());
}

// An axis without extent would make the chart divide by zero; it is widened around its value.
std::pair<double, double> Range(const physics::PlotAxis& axis) {
  if (axis.min < axis.max) return {axis.min, axis.max};
  const double half = axis.min == 0 ? 1 : std::abs(axis.min) * 0.5;
  return {axis.min - half, axis.min + half};
}

// Ticks at round numbers (1, 2, 2.5 or 5 times a power of ten, five or so over the axis) while
// the axis keeps exactly the range the plot asks for.
void RoundTicks(QValueAxis& axis, std::pair<double, double> range) {
  const double span = range.second - range.first;
  const double wanted = span / 5;
  if (!(wanted > 0) || !std::isfinite(wanted)) return;
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  double step = 10 * power;
  for (const double multiple : {1.0, 2.0, 2.5, 5.0}) {
    if (multiple * power >= wanted) {
      step = multiple * power;
      break;
    }
  }
  if (!(step > 0) || !std::isfinite(step)) return;
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(std::ceil(range.first / step) * step);
  axis.setTickInterval(step);
}

QList<QPointF> Points(const std::vector<double>& xs, const std::vector<double>& ys) {
  QList<QPointF> points;
  const std::size_t n = std::min(xs.size(), ys.size());
  points.reserve(static_cast<qsizetype>(n));
  for (std::size_t i = 0; i < n; ++i) points.append(QPointF(xs[i], ys[i]));
  return points;
}

QList<QPointF> MarkPoints(const physics::PlotMark& mark, std::pair<double, double> x, std::pair<double, double> y) {
  if (mark.direction == physics::MarkDirection::Vertical) {
    return {QPointF(mark.value, y.first), QPointF(mark.value, y.second)};
  }
  return {QPointF(x.first, mark.value), QPointF(x.second, mark.value)};
}

void MakeSeries(QChart& chart, const physics::Plot& plot, bool dark) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  chart.setAnimationOptions(QChart::NoAnimation);
  // Beside the plot, one entry a line: a row under it would cut the longer labels short.
  chart.legend()->setAlignment(Qt::AlignRight);
  auto* x = new QValueAxis(&chart);
  auto* y = new QValueAxis(&chart);
  x->setLabelFormat(QStringLiteral("%g"));
  y->setLabelFormat(QStringLiteral("%g"));
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);

  // Bands first, so curves and marks are drawn over them.
  for (std::size_t i = 0; i < plot.bands.size(); ++i) {
    auto* area = new QAreaSeries(&chart);
    area->setUpperSeries(new QLineSeries(area));
    area->setLowerSeries(new QLineSeries(area));
    chart.addSeries(area);
    area->setPen(Qt::NoPen);
    area->setBrush(dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 30));
  }
  for (std::size_t i = 0; i < plot.curves.size(); ++i) chart.addSeries(new QLineSeries(&chart));
  for (std::size_t i = 0; i < plot.marks.size(); ++i) {
    auto* line = new QLineSeries(&chart);
    chart.addSeries(line);
    // The theme has given the mark its colour; the dashes tell it from the curves.
    QPen pen = line->pen();
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(1.2);
    line->setPen(pen);
  }
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  chart.setProperty(kMakeUp, MakeUp(plot));
}

}  // namespace

void DrawPlot(QChart& chart, const physics::Plot& plot, bool dark) {
  const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
  if (chart.property(kMakeUp).toString() != MakeUp(plot) || chart.theme() != theme) MakeSeries(chart, plot, dark);
  chart.setTitle(Text(plot.title));
  const std::pair<double, double> xRange = Range(plot.x);
  const std::pair<double, double> yRange = Range(plot.y);
  const QList<QAbstractAxis*> xAxes = chart.axes(Qt::Horizontal);
  const QList<QAbstractAxis*> yAxes = chart.axes(Qt::Vertical);
  xAxes.front()->setTitleText(AxisTitle(plot.x));
  xAxes.front()->setRange(xRange.first, xRange.second);
  RoundTicks(*static_cast<QValueAxis*>(xAxes.front()), xRange);
  yAxes.front()->setTitleText(AxisTitle(plot.y));
  yAxes.front()->setRange(yRange.first, yRange.second);
  RoundTicks(*static_cast<QValueAxis*>(yAxes.front()), yRange);

  const QList<QAbstractSeries*> series = chart.series();
  qsizetype next = 0;
  for (const physics::PlotBand& band : plot.bands) {
    auto* area = static_cast<QAreaSeries*>(series[next++]);
    area->setName(Text(band.label));
    area->upperSeries()->replace({QPointF(band.from, yRange.second), QPointF(band.to, yRange.second)});
    area->lowerSeries()->replace({QPointF(band.from, yRange.first), QPointF(band.to, yRange.first)});
  }
  for (const physics::PlotCurve& curve : plot.curves) {
    auto* line = static_cast<QLineSeries*>(series[next++]);
    line->setName(Text(curve.name));
    line->replace(Points(plot.xs, curve.y));
  }
  // A pair of marks (a width at ±half of it) says its label once in the legend, in one colour.
  QHash<QString, QPen> labels;
  for (const physics::PlotMark& mark : plot.marks) {
    auto* line = static_cast<QLineSeries*>(series[next++]);
    const QString label = Text(mark.label);
    line->setName(label);
    line->replace(MarkPoints(mark, xRange, yRange));
    const bool first = !labels.contains(label);
    if (first) {
      labels.insert(label, line->pen());
    } else if (line->pen() != labels.value(label)) {
      line->setPen(labels.value(label));
    }
    for (QLegendMarker* marker : chart.legend()->markers(line)) marker->setVisible(first);
  }
}

namespace {

// What a screen reader says of a chart besides its title: what it plots against what, and the marks.
QString Description(const physics::Plot& plot) {
  QStringList curves;
  for (const physics::PlotCurve& curve : plot.curves) curves << Text(curve.name);
  QString text = curves.join(QStringLiteral(", ")) + QStringLiteral(" against ") + AxisTitle(plot.x);
  for (const physics::PlotMark& mark : plot.marks) text += QStringLiteral("; ") + Text(mark.label);
  for (const physics::PlotBand& band : plot.bands) text += QStringLiteral("; ") + Text(band.label);
  return text;
}

void RenderPlots(QPainter& painter, std::span<const physics::Plot> plots, bool dark) {
  QGraphicsScene scene;
  for (std::size_t i = 0; i < plots.size(); ++i) {
    auto* chart = new QChart;
    scene.addItem(chart);
    DrawPlot(*chart, plots[i], dark);
    chart->setGeometry(0, static_cast<qreal>(i) * kExportChartHeight, kExportChartWidth, kExportChartHeight);
  }
  // The charts lay themselves out on posted events.
  QCoreApplication::sendPostedEvents();
  const QRectF area(0, 0, kExportChartWidth, static_cast<qreal>(plots.size()) * kExportChartHeight);
  scene.setSceneRect(area);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, area, area);
}

QString SaveBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return QStringLiteral("The file %1 was not saved: %2.").arg(path, file.errorString());
  }
  return {};
}

}  // namespace

QImage PlotImage(std::span<const physics::Plot> plots, bool dark) {
  QImage image(kExportChartWidth, kExportChartHeight * static_cast<int>(std::max<std::size_t>(plots.size(), 1)),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(dark ? Qt::black : Qt::white);
  QPainter painter(&image);
  RenderPlots(painter, plots, dark);
  painter.end();
  return image;
}

QString WritePlotFile(std::span<const physics::Plot> plots, const QString& path, bool dark) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (plots.empty()) return QStringLiteral("This window has no plot.");
  QByteArray bytes;
  if (suffix == QLatin1String("csv")) {
    bytes = QByteArray::fromStdString(PlotsCsv(plots));
  } else if (suffix == QLatin1String("png")) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PlotImage(plots, dark).save(&buffer, "PNG");
  } else if (suffix == QLatin1String("svg")) {
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const QSize size(kExportChartWidth, kExportChartHeight * static_cast<int>(plots.size()));
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(Text(plots.front().title));
    QPainter painter(&svg);
    RenderPlots(painter, plots, dark);
    painter.end();
  } else {
    return QStringLiteral("The file %1 was not saved: the name must end in .png, .svg or .csv.").arg(path);
  }
  return SaveBytes(path, bytes);
}

PlotPane::PlotPane(QWidget* parent, Qt::Orientation charts)
    : QWidget(parent), askPath_([](QWidget* owner, const QString& caption, const QString& filter) {
        return QFileDialog::getSaveFileName(owner, caption, QString(), filter);
      }) {
  setObjectName(QStringLiteral("PlotPane"));
  setAccessibleName(QStringLiteral("plot"));
  auto* layout = new QBoxLayout(charts == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  layout->setContentsMargins(0, 0, 0, 0);
}

PlotPane::~PlotPane() = default;

QChartView* PlotPane::ChartView(int index) const {
  if (index < 0 || index >= ChartCount()) return nullptr;
  return views_[static_cast<std::size_t>(index)];
}

bool PlotPane::Dark() const { return palette().color(QPalette::Window).lightness() < 128; }

void PlotPane::AddView() {
  const int index = ChartCount();
  auto* view = new QChartView(new QChart, this);
  view->setObjectName(QStringLiteral("PlotChart%1").arg(index + 1));
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(600, 330);
  view->setFocusPolicy(Qt::StrongFocus);
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto addItem = [this, view, index](const char* name, const QString& caption,
                                           const std::function<void(PlotPane&, int)>& handler) {
    auto* item = new QAction(caption, view);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this, [this, index, handler] { handler(*this, index); });
    view->addAction(item);
  };
  addItem("copyimage", QStringLiteral("copy image"), &PlotPane::CopyImage);
  addItem("savepng", QStringLiteral("save image as PNG..."),
          [](PlotPane& pane, int i) { pane.SaveImage(i, QStringLiteral("png")); });
  addItem("savesvg", QStringLiteral("save image as SVG..."),
          [](PlotPane& pane, int i) { pane.SaveImage(i, QStringLiteral("svg")); });
  addItem("savecsv", QStringLiteral("save data as CSV..."), &PlotPane::SaveData);
  layout()->addWidget(view);
  views_.push_back(view);
}

void PlotPane::SetPlots(std::vector<physics::Plot> plots) {
  plots_ = std::move(plots);
  while (ChartCount() < static_cast<int>(plots_.size())) AddView();
  while (ChartCount() > static_cast<int>(plots_.size())) {
    delete views_.back();
    views_.pop_back();
  }
  const bool dark = Dark();
  for (std::size_t i = 0; i < plots_.size(); ++i) {
    QChartView* view = views_[i];
    DrawPlot(*view->chart(), plots_[i], dark);
    view->setAccessibleName(Text(plots_[i].title));
    view->setAccessibleDescription(Description(plots_[i]));
  }
}

void PlotPane::CopyImage(int chart) {
  if (QChartView* view = ChartView(chart)) QGuiApplication::clipboard()->setPixmap(view->grab());
}

void PlotPane::SaveImage(int chart, const QString& extension) {
  if (extension == QLatin1String("svg")) {
    SaveTo(chart, QStringLiteral("Save the plot as SVG"), QStringLiteral("SVG image (*.svg)"), extension);
  } else {
    SaveTo(chart, QStringLiteral("Save the plot as PNG"), QStringLiteral("PNG image (*.png)"), extension);
  }
}

void PlotPane::SaveData(int chart) {
  SaveTo(chart, QStringLiteral("Save the plot's data as CSV"), QStringLiteral("Comma-separated values (*.csv)"),
         QStringLiteral("csv"));
}

void PlotPane::SaveTo(int chart, const QString& caption, const QString& filter, const QString& extension) {
  if (chart < 0 || chart >= static_cast<int>(plots_.size())) return;
  QString path = askPath_(window(), caption, filter);
  if (path.isEmpty()) return;
  // The dialog's filter does not add the extension everywhere; the format follows the name.
  if (QFileInfo(path).suffix().toLower() != extension) path += '.' + extension;
  const QString failure = WritePlotFile(std::span(&plots_[static_cast<std::size_t>(chart)], 1), path, Dark());
  if (!failure.isEmpty()) emit SaveFailed(failure);
}

void PlotPane::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !plots_.empty()) SetPlots(std::move(plots_));
}

}  // namespace korvalin::fields
