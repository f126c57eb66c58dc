// The chart library: the plot pane's charts, their menu and their export as PNG, SVG and CSV.
#include "charts/plot_pane.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QSvgGenerator>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <array>
#include <cmath>
#include <optional>

#include "fields/core/plot_csv.hpp"
#include "fields/file_save.hpp"
#include "fields/plot_place.hpp"

namespace korvalin::charts {
namespace {

constexpr const char* kMakeUp = "korvalinMakeUp";
constexpr const char* kChartMenu = "korvalinChartMenu";

// The marks' colours, none of them a curve's in either theme, all readable on both backgrounds.
const std::array<QColor, 5> kMarkColours = {QColor(214, 39, 40), QColor(140, 140, 140), QColor(188, 120, 60),
                                            QColor(200, 90, 190), QColor(40, 170, 150)};

// The curves' colours, none of them a mark's, all readable on both backgrounds.
const std::array<QColor, 6> kCurveColours = {QColor(32, 159, 223), QColor(120, 180, 50), QColor(246, 166, 37),
                                             QColor(120, 95, 213), QColor(60, 90, 170),  QColor(160, 150, 30)};

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString EntryOf(const physics::PlotCurve& curve) { return Text(curve.entry.empty() ? curve.name : curve.entry); }

QString AxisTitle(const physics::PlotAxis& axis) {
  return axis.unit.empty() ? Text(axis.quantity) : Text(axis.quantity) + QStringLiteral(" (") + Text(axis.unit) + ')';
}

// What a chart holds, so a refill can tell whether the same series still fit.
QString MakeUp(const physics::Plot& plot) {
  return QStringLiteral("%1 %2 %3").arg(plot.curves.size()).arg(plot.marks.size()).arg(plot.bands.size());
}

// 1, 2, 2.5 or 5 times a power of ten, the smallest of them not below `wanted`; 0 for a
// `wanted` that is no positive finite number.
double RoundStep(double wanted) {
  if (!(wanted > 0) || !std::isfinite(wanted)) return 0;
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (const double multiple : {1.0, 2.0, 2.5, 5.0}) {
    if (multiple * power >= wanted) return multiple * power;
  }
  return 10 * power;
}

// The plot's range with its ends moved out to round numbers a tenth of the span apart or closer:
// such an axis reads better, and it keeps its labels while a curve changes a little, which spares
// laying them out again. An axis without extent would make the chart divide by zero; it is
// widened around its value. One without a finite end is drawn over [0, 1].
std::pair<double, double> Range(const physics::PlotAxis& axis) {
  if (!std::isfinite(axis.min) || !std::isfinite(axis.max)) return {0, 1};
  double low = axis.min;
  double high = axis.max;
  if (!(low < high)) {
    const double half = low == 0 ? 1 : std::abs(low) * 0.5;
    low -= half;
    high += half;
  }
  const double step = RoundStep((high - low) / 10);
  const double roundLow = std::floor(low / step) * step;
  const double roundHigh = std::ceil(high / step) * step;
  if (step > 0 && std::isfinite(roundLow) && std::isfinite(roundHigh) && roundLow < roundHigh)
    return {roundLow, roundHigh};
  return {low, high};
}

// The axis over the range, with ticks at round numbers (1, 2, 2.5 or 5 times a
// power of ten, five or so over the axis). The ticks are fixed while the range changes: ticks of
// the old interval over a much wider range would each be made as a label first.
void SetAxis(QValueAxis& axis, const physics::PlotAxis& plotAxis, std::pair<double, double> range) {
  // Every change lays the chart out anew, so what did not change is not set again.
  const QString title = AxisTitle(plotAxis);
  if (axis.titleText() != title) axis.setTitleText(title);
  if (axis.min() == range.first && axis.max() == range.second && axis.tickType() == QValueAxis::TicksDynamic) return;
  axis.setTickType(QValueAxis::TicksFixed);
  axis.setRange(range.first, range.second);
  const double step = RoundStep((range.second - range.first) / 5);
  if (step == 0) return;
  axis.setTickAnchor(std::ceil(range.first / step) * step);
  axis.setTickInterval(step);
  axis.setTickType(QValueAxis::TicksDynamic);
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
    // Dashed, in colours of their own (DrawPlot gives them), so no mark passes for a curve.
    auto* line = new QLineSeries(&chart);
    chart.addSeries(line);
    line->setPen(QPen(kMarkColours.front(), 1.2, Qt::DashLine));
  }
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  chart.setProperty(kMakeUp, MakeUp(plot));
}

// A pair of marks (a width at ±half of it), or the two sides of an envelope, is one entry of
// the legend. The legend shows every entry again when the chart first appears and when it is laid
// out for a picture, so this runs then too; the legend is laid out anew, so a hidden entry leaves
// no blank row.
void HideRepeatedEntries(QChart& chart) {
  QSet<QString> seen;
  bool changed = false;
  for (QLegendMarker* marker : chart.legend()->markers()) {
    const bool first = !seen.contains(marker->label());
    seen.insert(marker->label());
    if (marker->isVisible() == first) continue;
    marker->setVisible(first);
    changed = true;
  }
  if (changed && chart.legend()->layout() != nullptr) chart.legend()->layout()->invalidate();
}

}  // namespace

CurveColours CurveColoursOf(std::span<const physics::Plot> plots) {
  CurveColours colours;
  for (const physics::Plot& plot : plots) {
    for (const physics::PlotCurve& curve : plot.curves) {
      const QString entry = EntryOf(curve);
      if (!colours.contains(entry)) colours.insert(entry, static_cast<int>(colours.size()));
    }
  }
  return colours;
}

void DrawPlot(QChart& chart, const physics::Plot& plot, const CurveColours& colours, bool dark, bool live) {
  // A point that is not finite would stretch the axes to nothing; it is left out.
  if (!physics::AllFinite(plot)) {
    DrawPlot(chart, physics::FinitePart(plot), colours, dark, live);
    return;
  }
  const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
  if (chart.property(kMakeUp).toString() != MakeUp(plot) || chart.theme() != theme) MakeSeries(chart, plot, dark);
  // A chart without a line says why, in the picture as on screen.
  const QString title = physics::HasFinitePoint(plot) ? Text(plot.title)
                                                      : Text(plot.title) + QStringLiteral(": ") +
                                                            Text(std::string(physics::kNothingFiniteToDraw));
  if (chart.title() != title) chart.setTitle(title);
  const std::pair<double, double> xRange = Range(plot.x);
  const std::pair<double, double> yRange = Range(plot.y);
  const QList<QAbstractAxis*> xAxes = chart.axes(Qt::Horizontal);
  const QList<QAbstractAxis*> yAxes = chart.axes(Qt::Vertical);
  SetAxis(*static_cast<QValueAxis*>(xAxes.front()), plot.x, xRange);
  SetAxis(*static_cast<QValueAxis*>(yAxes.front()), plot.y, yRange);

  const QList<QAbstractSeries*> series = chart.series();
  qsizetype next = 0;
  for (const physics::PlotBand& band : plot.bands) {
    auto* area = static_cast<QAreaSeries*>(series[next++]);
    if (area->name() != Text(band.label)) area->setName(Text(band.label));
    area->upperSeries()->replace({QPointF(band.from, yRange.second), QPointF(band.to, yRange.second)});
    area->lowerSeries()->replace({QPointF(band.from, yRange.first), QPointF(band.to, yRange.first)});
  }
  // A curve's colour goes with its quantity, so it is the same in every chart of the window.
  for (const physics::PlotCurve& curve : plot.curves) {
    auto* line = static_cast<QLineSeries*>(series[next++]);
    const QString entry = EntryOf(curve);
    if (line->name() != entry) line->setName(entry);
    line->replace(Points(plot.xs, curve.y));
    const QColor colour = kCurveColours[static_cast<std::size_t>(colours.value(entry)) % kCurveColours.size()];
    if (line->color() != colour) line->setColor(colour);
  }
  // A pair of marks (a width at ±half of it) in one colour.
  QHash<QString, int> markColours;
  for (const physics::PlotMark& mark : plot.marks) {
    auto* line = static_cast<QLineSeries*>(series[next++]);
    const QString label = Text(live && !mark.name.empty() ? mark.name : mark.label);
    if (line->name() != label) line->setName(label);
    line->replace(MarkPoints(mark, xRange, yRange));
    if (!markColours.contains(label)) markColours.insert(label, static_cast<int>(markColours.size()));
    const QColor colour = kMarkColours[static_cast<std::size_t>(markColours.value(label)) % kMarkColours.size()];
    if (line->color() != colour) {
      QPen pen(colour, 1.2, Qt::DashLine);
      line->setPen(pen);
    }
  }
  HideRepeatedEntries(chart);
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
  const CurveColours colours = CurveColoursOf(plots);
  std::vector<QChart*> charts;
  for (std::size_t i = 0; i < plots.size(); ++i) {
    auto* chart = new QChart;
    scene.addItem(chart);
    DrawPlot(*chart, plots[i], colours, dark, false);
    chart->setGeometry(0, static_cast<qreal>(i) * kExportChartHeight, kExportChartWidth, kExportChartHeight);
    charts.push_back(chart);
  }
  // The charts lay themselves out on posted events, their legends showing every entry; once the
  // repeated ones are hidden, the legends are laid out again.
  QCoreApplication::sendPostedEvents();
  for (QChart* chart : charts) HideRepeatedEntries(*chart);
  QCoreApplication::sendPostedEvents();
  const QRectF area(0, 0, kExportChartWidth, static_cast<qreal>(plots.size()) * kExportChartHeight);
  scene.setSceneRect(area);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, area, area);
}

QMenu* MenuOf(const QWidget* view) { return qobject_cast<QMenu*>(view->property(kChartMenu).value<QObject*>()); }

// A chart's menu opened without a mouse: at the middle of the chart.
void OpenChartMenu(QWidget* view) {
  if (QMenu* menu = MenuOf(view)) menu->popup(view->mapToGlobal(view->rect().center()));
}

// A chart as assistive technology sees it: besides taking the focus, it opens its menu.
class AccessibleChart final : public QAccessibleWidget {
 public:
  explicit AccessibleChart(QWidget* view) : QAccessibleWidget(view, QAccessible::Chart) {}
  [[nodiscard]] QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction()) {
      OpenChartMenu(widget());
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
};

QAccessibleInterface* AccessibleChartFactory(const QString&, QObject* object) {
  auto* view = qobject_cast<QChartView*>(object);
  return view != nullptr && MenuOf(view) != nullptr ? new AccessibleChart(view) : nullptr;
}

QString SaveBytes(const QString& path, const QByteArray& bytes) {
  if (const std::optional<fields::SaveFailure> failure = fields::SaveWholeFile(path, bytes)) {
    return QStringLiteral("The file %1 was not saved: %2.").arg(path, failure->reason);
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

std::optional<QByteArray> PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
  return bytes;
}

QString WritePlotFile(std::span<const physics::Plot> plots, const QString& path, bool dark) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (plots.empty()) return QStringLiteral("This window has no plot.");
  QByteArray bytes;
  if (suffix == QLatin1String("csv")) {
    bytes = QByteArray::fromStdString(fields::PlotsCsv(plots));
  } else if (suffix == QLatin1String("png")) {
    std::optional<QByteArray> png = PngBytes(PlotImage(plots, dark));
    if (!png) return QStringLiteral("The file %1 was not saved: the image could not be encoded as PNG.").arg(path);
    bytes = std::move(*png);
  } else if (suffix == QLatin1String("svg")) {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
      return QStringLiteral("The file %1 was not saved: %2.").arg(path, buffer.errorString());
    }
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
  static const bool accessibleCharts = [] {
    QAccessible::installFactory(AccessibleChartFactory);
    return true;
  }();
  static_cast<void>(accessibleCharts);
  setAccessibleName(QStringLiteral("plot"));
  auto* layout = new QBoxLayout(charts == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(fields::kPlotSpacing);
  chartSize_ = fields::kPreferredChartSize;
}

void PlotPane::Arrange(Qt::Orientation charts, QSize chartSize) {
  static_cast<QBoxLayout*>(layout())->setDirection(charts == Qt::Vertical ? QBoxLayout::TopToBottom
                                                                          : QBoxLayout::LeftToRight);
  chartSize_ = chartSize;
  for (QChartView* view : views_) view->setFixedSize(chartSize_);
}

PlotPane::~PlotPane() = default;

QChartView* PlotPane::ChartView(int index) const {
  if (index < 0 || index >= ChartCount()) return nullptr;
  return views_[static_cast<std::size_t>(index)];
}

bool PlotPane::Dark() const { return fields::IsDark(palette()); }

void PlotPane::AddView() {
  const int index = ChartCount();
  auto* view = new QChartView(new QChart, this);
  view->setObjectName(QStringLiteral("PlotChart%1").arg(index + 1));
  view->setRenderHint(QPainter::Antialiasing);
  view->setFixedSize(chartSize_);
  view->setFocusPolicy(Qt::StrongFocus);
  auto* menu = new QMenu(view);
  menu->setObjectName(QStringLiteral("PlotMenu%1").arg(index + 1));
  const auto addItem = [this, menu, index](const char* name, const QString& caption,
                                           const std::function<void(PlotPane&, int)>& handler) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this, [this, index, handler] { handler(*this, index); });
  };
  addItem("copyimage", QStringLiteral("copy image"), &PlotPane::CopyImage);
  addItem("savepng", QStringLiteral("save image as PNG..."),
          [](PlotPane& pane, int i) { pane.SaveImage(i, QStringLiteral("png")); });
  addItem("savesvg", QStringLiteral("save image as SVG..."),
          [](PlotPane& pane, int i) { pane.SaveImage(i, QStringLiteral("svg")); });
  addItem("savecsv", QStringLiteral("save data as CSV..."), &PlotPane::SaveData);
  view->setProperty(kChartMenu, QVariant::fromValue<QObject*>(menu));
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view, &QWidget::customContextMenuRequested, this,
          [view, menu](const QPoint& at) { menu->popup(view->mapToGlobal(at)); });
  view->installEventFilter(this);
  layout()->addWidget(view);
  views_.push_back(view);
}

QMenu* PlotPane::ChartMenu(int index) const {
  const QChartView* view = ChartView(index);
  return view != nullptr ? MenuOf(view) : nullptr;
}

bool PlotPane::eventFilter(QObject* watched, QEvent* event) {
  // The menu key and Shift+F10 open a chart's menu, whatever the chart's scene does with keys.
  if (event->type() == QEvent::Show) {
    if (auto* view = qobject_cast<QChartView*>(watched)) {
      QTimer::singleShot(0, view, [view] { HideRepeatedEntries(*view->chart()); });
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool menuKey =
        key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    if (auto* view = qobject_cast<QChartView*>(watched); view != nullptr && menuKey) {
      OpenChartMenu(view);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PlotPane::SetPlots(std::vector<physics::Plot> plots) {
  plots_ = std::move(plots);
  while (ChartCount() < static_cast<int>(plots_.size())) AddView();
  while (ChartCount() > static_cast<int>(plots_.size())) {
    delete views_.back();
    views_.pop_back();
  }
  const bool dark = Dark();
  const CurveColours colours = CurveColoursOf(plots_);
  for (std::size_t i = 0; i < plots_.size(); ++i) {
    QChartView* view = views_[i];
    DrawPlot(*view->chart(), plots_[i], colours, dark, true);
    view->setAccessibleName(Text(plots_[i].title));
    // The surface the chart is drawn on passes the focus on to the chart; it is named alike.
    view->viewport()->setAccessibleName(view->accessibleName());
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

}  // namespace korvalin::charts

namespace {

korvalin::fields::PlotView* CreatePane(QWidget* parent, Qt::Orientation charts,
                                       std::function<void(const QString&)> saveFailed) {
  auto* pane = new korvalin::charts::PlotPane(parent, charts);
  QObject::connect(pane, &korvalin::charts::PlotPane::SaveFailed, pane, std::move(saveFailed));
  return pane;
}

constexpr korvalin::fields::PlotLibrary kLibrary{CreatePane, korvalin::charts::WritePlotFile};

}  // namespace

// The library's entries, found by name when the program loads it: the interface version it was
// built with, checked first, then its functions.
extern "C" Q_DECL_EXPORT int korvalin_plot_library_version() { return korvalin::fields::kPlotLibraryVersion; }
extern "C" Q_DECL_EXPORT const korvalin::fields::PlotLibrary* korvalin_plot_library() { return &kLibrary; }
