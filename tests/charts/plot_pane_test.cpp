// The plot pane of an optics window, on a window of one field whose plot is the line y = slope·x:
// the "plot" item and its key, the remembered choice, the redraw after a commit, the export.
#include "charts/plot_pane.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "fields/core/field_table.hpp"
#include "fields/core/linked_field.hpp"
#include "fields/core/plot_csv.hpp"
#include "fields/optics_window.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::charts {
using namespace korvalin::fields;
namespace {

class SlopeWindow;

class SlopeField final : public TLinkedField {
 public:
  SlopeWindow* window = nullptr;
  void Changed() override;
  void Recompute() override {}
};

constexpr std::array<FieldRow, 1> kSlopeRows = {{
    {"Edit1", nullptr, "slope", "s", "slope", "]-inf,+inf[", 8, "", 0, ""},
}};

class SlopeWindow final : public OpticsWindow {
 public:
  explicit SlopeWindow(const WindowContext& context)
      : OpticsWindow(EvaluationFallback::KeepValue, context.link, nullptr) {
    setObjectName(QStringLiteral("SlopeWindow"));
    for (SlopeField& field : fields) field.window = this;
    CreateFields("slope", kSlopeRows, fields);
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->addWidget(FieldEdit(0), 0, 0);
    setCentralWidget(central);
    CreatePlotPane();
    static_cast<void>(fields[0].SetValue(2));
    fields[0].Changed();
    FixSize();
  }

  std::vector<physics::Plot> Plots() override {
    ++plotCalls;
    physics::Plot plot;
    plot.title = "a line, plotted";
    plot.x = {"x", "m", 0, 1};
    plot.y = {"y", "m", -10, 10};
    plot.xs = physics::EvenlySpaced(0, 1, 11);
    physics::PlotCurve line{"slope", {}};
    for (const double x : plot.xs) line.y.push_back(slope * x);
    plot.curves = {line};
    plot.marks = {{"slope " + std::to_string(slope), physics::MarkDirection::Horizontal, slope, "the slope"},
                  {"width", physics::MarkDirection::Vertical, 0.25, "width"},
                  {"width", physics::MarkDirection::Vertical, 0.75, "width"}};
    plot.bands = {{"right half", 0.5, 1}};
    return {plot, plot};
  }

  // The pane as the chart library made it.
  [[nodiscard]] PlotPane* Charts() const { return dynamic_cast<PlotPane*>(Pane()); }

  double slope = 0;
  int plotCalls = 0;
  std::array<SlopeField, 1> fields;
};

void SlopeField::Changed() { window->slope = Value(); }

class PlotPaneTest : public test_support::OpticsWindowTest {
 protected:
  SlopeWindow& OpenSlope() { return Open<SlopeWindow>(); }
  static double LastY(const PlotPane& pane, int chart) {
    const auto* view = pane.ChartView(chart);
    for (QAbstractSeries* series : view->chart()->series()) {
      if (series->name() == QLatin1String("slope")) return static_cast<QLineSeries*>(series)->points().back().y();
    }
    return -1;
  }
  QTemporaryDir folder;
};

TEST_F(PlotPaneTest, ThePlotIsHiddenUntilTheItemOrF9AndTheChoiceIsRemembered) {
  SlopeWindow& window = OpenSlope();
  EXPECT_EQ(window.Pane(), nullptr) << "no pane is made before it is asked for";
  EXPECT_EQ(window.plotCalls, 0) << "nothing is computed for a hidden plot";
  EXPECT_EQ(window.PlotItem()->text(), QStringLiteral("plot"));
  EXPECT_TRUE(window.menuBar()->actions().contains(window.PlotItem()));

  QTest::keyClick(&window, Qt::Key_F9);
  ASSERT_NE(window.Pane(), nullptr);
  EXPECT_TRUE(window.Charts()->isVisible());
  EXPECT_EQ(window.Charts()->ChartCount(), 2);
  EXPECT_TRUE(link.plotsShown.value(QStringLiteral("SlopeWindow")));

  window.PlotItem()->trigger();
  EXPECT_FALSE(window.Charts()->isVisible());
  EXPECT_FALSE(link.plotsShown.value(QStringLiteral("SlopeWindow")));

  // The next window of that name opens the way the user left it.
  link.plotsShown[QStringLiteral("SlopeWindow")] = true;
  SlopeWindow& again = OpenSlope();
  EXPECT_TRUE(again.Charts()->isVisible());
  EXPECT_EQ(again.Charts()->ChartCount(), 2);
  QApplication::processEvents();
  QStringList entries;
  for (QLegendMarker* marker : again.Charts()->ChartView(1)->chart()->legend()->markers()) {
    if (marker->isVisible()) entries << marker->label();
  }
  EXPECT_EQ(entries.count(QStringLiteral("width")), 1) << entries.join(QLatin1Char('|')).toStdString();
}

TEST_F(PlotPaneTest, TheCurveFollowsACommittedFieldAndGrowsTheWindow) {
  SlopeWindow& window = OpenSlope();
  const QSize without = window.size();
  window.PlotItem()->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(window.width() > without.width(), 5000);
  EXPECT_EQ(LastY(*window.Charts(), 0), 2);

  Commit(0, QStringLiteral("3*2"));
  QTRY_COMPARE_WITH_TIMEOUT(LastY(*window.Charts(), 1), 6.0, 5000);
  EXPECT_EQ(window.Charts()->ChartView(0)->accessibleName(), QStringLiteral("a line, plotted"));
  // The value is read out; the legend beside the field that shows it names the mark alone.
  EXPECT_TRUE(window.Charts()->ChartView(0)->accessibleDescription().contains(QStringLiteral("slope 6")));
  QStringList legend;
  for (QAbstractSeries* series : window.Charts()->ChartView(0)->chart()->series()) legend << series->name();
  EXPECT_TRUE(legend.contains(QStringLiteral("the slope"))) << legend.join(QLatin1Char('|')).toStdString();
  // A pair of marks is one entry of the legend, in one colour.
  QStringList entries;
  QList<QColor> widthColours;
  QApplication::processEvents();
  for (QLegendMarker* marker : window.Charts()->ChartView(1)->chart()->legend()->markers()) {
    if (marker->isVisible()) entries << marker->label();
    if (marker->label() == QLatin1String("width")) widthColours << static_cast<QLineSeries*>(marker->series())->color();
  }
  EXPECT_EQ(entries.count(QStringLiteral("width")), 1) << entries.join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(widthColours.size(), 2);
  EXPECT_EQ(widthColours.front(), widthColours.back());

  window.PlotItem()->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(window.size(), without, 5000);
}

TEST_F(PlotPaneTest, WritePlotTakesItsFormatFromTheExtension) {
  SlopeWindow& window = OpenSlope();
  const QString png = folder.filePath(QStringLiteral("line.PNG"));
  ASSERT_EQ(window.WritePlot(png), QString());
  const QImage image(png);
  EXPECT_EQ(image.size(), QSize(kExportChartWidth, 2 * kExportChartHeight));

  const QString svg = folder.filePath(QStringLiteral("line.svg"));
  ASSERT_EQ(window.WritePlot(svg), QString());
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  const QByteArray svgText = svgFile.readAll();
  EXPECT_TRUE(svgText.contains("<svg")) << svgText.left(200).toStdString();
  EXPECT_TRUE(svgText.contains("a line, plotted"));

  const QString csv = folder.filePath(QStringLiteral("line.csv"));
  ASSERT_EQ(window.WritePlot(csv), QString());
  QFile csvFile(csv);
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
  const auto tables = ReadPlotCsv(csvFile.readAll().toStdString());
  ASSERT_TRUE(tables);
  ASSERT_EQ(tables->size(), 2u);
  EXPECT_EQ(tables->front().header, (std::vector<std::string>{"x (m)", "slope (m)"}));
  EXPECT_EQ(tables->front().rows.back(), (std::vector<double>{1, 2}));
}

TEST_F(PlotPaneTest, AFileThatCannotBeWrittenIsReportedNotClaimed) {
  SlopeWindow& window = OpenSlope();
  const struct {
    QString path;
    const char* says;
  } cases[] = {
      {folder.filePath(QStringLiteral("line.jpg")), ".png, .svg or .csv"},
      {folder.filePath(QStringLiteral("no/such/folder/line.csv")), "was not saved"},
      {folder.filePath(QStringLiteral("line")), ".png, .svg or .csv"},
  };
  for (const auto& c : cases) {
    const QString failure = window.WritePlot(c.path);
    EXPECT_TRUE(failure.contains(QLatin1String(c.says))) << c.path.toStdString() << ": " << failure.toStdString();
    EXPECT_FALSE(QFile::exists(c.path)) << c.path.toStdString();
  }
}

TEST_F(PlotPaneTest, APlotWithNothingFiniteIsWrittenWithANoteAndANonFinitePointIsLeftOut) {
  const double nan = std::nan("");
  physics::Plot nothing;
  nothing.title = "fringes";
  nothing.xs = {0, 1, 2};
  nothing.curves = {{"T", {nan, nan, std::numeric_limits<double>::infinity()}}};
  physics::Plot onePointOut = nothing;
  onePointOut.title = "a line";
  onePointOut.curves = {{"T", {0.5, nan, 0.25}}};
  physics::Plot noCurve;
  noCurve.title = "no curve";
  const struct {
    physics::Plot plot;
    bool note;
  } cases[] = {{nothing, true}, {noCurve, true}, {onePointOut, false}};
  for (const auto& c : cases) {
    const std::vector<physics::Plot> plots = {c.plot};
    for (const char* name : {"p.svg", "p.csv", "p.png"}) {
      const QString path = folder.filePath(QString::fromLatin1(name));
      ASSERT_EQ(WritePlotFile(plots, path, false), QString()) << c.plot.title << " as " << name;
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
      const QByteArray bytes = file.readAll();
      if (QByteArray(name).endsWith(".png")) {
        EXPECT_FALSE(QImage::fromData(bytes, "PNG").isNull()) << c.plot.title;
        continue;
      }
      EXPECT_EQ(bytes.contains("nothing finite to draw"), c.note) << c.plot.title << " as " << name;
      EXPECT_FALSE(bytes.contains("nan")) << c.plot.title << " as " << name;
    }
  }
}

TEST_F(PlotPaneTest, ThePictureNamesEachPairOfMarksOnce) {
  SlopeWindow& window = OpenSlope();
  const QString svg = folder.filePath(QStringLiteral("line.svg"));
  ASSERT_EQ(window.WritePlot(svg), QString());
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // Two charts, each with the pair of "width" marks under one entry.
  EXPECT_EQ(text.count(">width<"), 2) << text.toStdString();
  EXPECT_EQ(text.count(">right half<"), 2);
}

// A pane of one chart for each list of curves, each curve flat at its value, shown and laid out.
struct ShownPane {
  explicit ShownPane(const std::vector<std::vector<physics::PlotCurve>>& charts) {
    std::vector<physics::Plot> plots;
    for (const auto& curves : charts) {
      physics::Plot plot;
      plot.title = "curves";
      plot.x = {"x", "m", 0, 1};
      plot.y = {"y", "m", 0, 10};
      plot.xs = physics::EvenlySpaced(0, 1, 3);
      plot.curves = curves;
      plots.push_back(plot);
    }
    pane.SetPlots(plots);
    pane.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&pane));
    QApplication::processEvents();
  }
  [[nodiscard]] QChart& Chart(int index) const { return *pane.ChartView(index)->chart(); }
  [[nodiscard]] QColor ColourOf(int chart, const QString& name) const {
    for (QAbstractSeries* series : Chart(chart).series()) {
      if (series->name() == name) return static_cast<QLineSeries*>(series)->color();
    }
    return {};
  }
  PlotPane pane;
};

physics::PlotCurve Flat(const char* name, double y, const char* entry = "") {
  return {name, std::vector<double>(3, y), entry};
}

TEST(ChartLegend, CurvesOfOneEntryShowOneRowInOneColourAndLeaveNoBlankRow) {
  // The upper and lower side of an envelope, between two other curves; the same legend without it.
  ShownPane paired({{Flat("a", 1), Flat("+w", 2, "w"), Flat("−w", 2, "w"), Flat("b", 3)}});
  ShownPane alone({{Flat("a", 1), Flat("+w", 2, "w"), Flat("b", 3)}});
  QStringList entries;
  for (QLegendMarker* marker : paired.Chart(0).legend()->markers()) {
    if (marker->isVisible()) entries << marker->label();
  }
  EXPECT_EQ(entries, (QStringList{"a", "w", "b"}));
  const QList<QAbstractSeries*> series = paired.Chart(0).series();
  ASSERT_EQ(series.size(), 4);
  EXPECT_EQ(static_cast<QLineSeries*>(series[1])->color(), static_cast<QLineSeries*>(series[2])->color());
  // Right of the plot area the two charts look alike: the same rows in the same places and colours.
  QChartView& pairedView = *paired.pane.ChartView(0);
  const QRect legend(QPoint(static_cast<int>(paired.Chart(0).plotArea().right()) + 8, 0),
                     QPoint(pairedView.width() - 1, pairedView.height() - 1));
  EXPECT_EQ(pairedView.grab(legend).toImage(), alone.pane.ChartView(0)->grab(legend).toImage());
}

TEST(ChartLegend, AQuantityHasOneColourInEveryChartWhateverItsPlace) {
  // The reflectivities come first in one chart and after a transmission in the other.
  const ShownPane pane({{Flat("R_p", 1), Flat("R_s", 2), Flat("T_p", 3), Flat("T_s", 4)},
                        {Flat("T_s", 4), Flat("R_s", 2), Flat("R_p", 1)}});
  QSet<QRgb> distinct;
  for (const char* name : {"R_p", "R_s", "T_p", "T_s"}) distinct.insert(pane.ColourOf(0, QLatin1String(name)).rgb());
  EXPECT_EQ(distinct.size(), 4) << "each quantity a colour of its own";
  for (const char* name : {"R_p", "R_s", "T_s"}) {
    EXPECT_EQ(pane.ColourOf(0, QLatin1String(name)), pane.ColourOf(1, QLatin1String(name))) << name;
  }
}

TEST(PngBytes, AnImageThatCannotBeEncodedGivesNoBytes) {
  EXPECT_FALSE(PngBytes(QImage()));
  const std::optional<QByteArray> png = PngBytes(QImage(4, 3, QImage::Format_ARGB32));
  ASSERT_TRUE(png);
  EXPECT_EQ(QImage::fromData(*png, "PNG").size(), QSize(4, 3));
}

TEST_F(PlotPaneTest, TheChartMenuSavesThatChartAndAddsTheExtension) {
  SlopeWindow& window = OpenSlope();
  window.PlotItem()->trigger();
  PlotPane& pane = *window.Charts();
  QString asked;
  pane.SetSavePathQuestion([&](QWidget*, const QString& caption, const QString&) {
    asked = caption;
    return folder.filePath(QStringLiteral("one"));
  });
  const QChartView* view = pane.ChartView(1);
  const QList<QAction*> menu = pane.ChartMenu(1)->actions();
  QStringList items;
  for (QAction* item : menu) items << item->text();
  EXPECT_EQ(items, (QStringList{"copy image", "save image as PNG...", "save image as SVG...", "save data as CSV..."}));
  menu.at(3)->trigger();
  EXPECT_FALSE(asked.isEmpty());
  QFile csv(folder.filePath(QStringLiteral("one.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const auto tables = ReadPlotCsv(csv.readAll().toStdString());
  ASSERT_TRUE(tables);
  EXPECT_EQ(tables->size(), 1u) << "the data of the chart whose menu was used";

  menu.at(2)->trigger();
  EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("one.svg"))));

  QGuiApplication::clipboard()->clear();
  menu.at(0)->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), view->size()) << "the chart as it is shown";

  // Cancelling the question writes nothing and reports nothing.
  pane.SetSavePathQuestion([](QWidget*, const QString&, const QString&) { return QString(); });
  menu.at(1)->trigger();
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("one.png"))));
  EXPECT_EQ(Output("status"), QStringLiteral("<none>"));
}

TEST_F(PlotPaneTest, TheChartMenuOpensFromTheKeyboardAndTheAccessibilityInterface) {
  SlopeWindow& window = OpenSlope();
  window.PlotItem()->trigger();
  QChartView* view = window.Charts()->ChartView(0);
  EXPECT_EQ(view->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "a chart is reached with the tab key";
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->actionInterface(), nullptr);
  EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

  // The accessible action, the menu key and Shift+F10 each open the chart's menu.
  QMenu* menu = window.Charts()->ChartMenu(0);
  ASSERT_NE(menu, nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 5000);
  menu->close();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Menu);
  QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 5000);
  menu->close();
  QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
  QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 5000);
  menu->close();
}

TEST_F(PlotPaneTest, ADarkPaletteDrawsADarkChart) {
  SlopeWindow& window = OpenSlope();
  window.PlotItem()->trigger();
  QPalette dark = window.palette();
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  window.setPalette(dark);
  EXPECT_EQ(window.Charts()->ChartView(0)->chart()->theme(), QChart::ChartThemeDark);
  EXPECT_EQ(LastY(*window.Charts(), 0), 2) << "the curves survive the change of theme";
  const QImage image = PlotImage(window.Charts()->Plots(), true);
  EXPECT_LT(image.pixelColor(5, 5).lightness(), 128);
}

}  // namespace
}  // namespace korvalin::charts
