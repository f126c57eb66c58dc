// The plot data as comma-separated values: written so that it reads back exactly, in any locale.
#include "fields/core/plot_csv.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvalin::fields {
namespace {

physics::Plot TwoCurves() {
  physics::Plot plot;
  plot.x = {"angle in vacuum", "deg", 0, 90};
  plot.y = {"reflectivity", "", 0, 1};
  plot.xs = {0, 0.1, 45, 56.60129464500447, 90};
  plot.curves = {{"R_p", {0.04, 0.0399999, 0.0092, 0, 1}},
                 {"R_s", {0.04, 1.0 / 3.0, std::numeric_limits<double>::denorm_min(), 1e-300, 1}}};
  return plot;
}

TEST(PlotCsv, HeaderNamesQuantitiesWithTheirUnits) {
  physics::Plot plot = TwoCurves();
  plot.y.unit = "W";
  const std::string csv = PlotCsv(plot);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "angle in vacuum (deg),R_p (W),R_s (W)");
}

TEST(PlotCsv, EveryNumberReadsBackToTheSameDouble) {
  const physics::Plot plot = TwoCurves();
  const std::string csv = PlotCsv(plot);
  const auto tables = ReadPlotCsv(csv);
  ASSERT_TRUE(tables) << csv;
  ASSERT_EQ(tables->size(), 1u);
  const CsvTable& table = tables->front();
  EXPECT_EQ(table.header, (std::vector<std::string>{"angle in vacuum (deg)", "R_p", "R_s"}));
  ASSERT_EQ(table.rows.size(), plot.xs.size());
  for (std::size_t i = 0; i < plot.xs.size(); ++i) {
    EXPECT_EQ(table.rows[i], (std::vector<double>{plot.xs[i], plot.curves[0].y[i], plot.curves[1].y[i]})) << csv;
  }
}

TEST(PlotCsv, DecimalPointWhateverTheLocale) {
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale here";
  const std::string csv = PlotCsv(TwoCurves());
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_NE(csv.find("0.04,"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("0,04"), std::string::npos) << csv;
}

TEST(PlotCsv, HeaderCellsWithCommasOrQuotesAreQuotedAndReadBack) {
  physics::Plot plot = TwoCurves();
  plot.x.quantity = "offset, from \"centre\"";
  const std::string csv = PlotCsv(plot);
  EXPECT_EQ(csv.substr(0, csv.find(',', 30)), "\"offset, from \"\"centre\"\" (deg)\"") << csv;
  const auto tables = ReadPlotCsv(csv);
  ASSERT_TRUE(tables);
  EXPECT_EQ(tables->front().header.front(), "offset, from \"centre\" (deg)");
}

TEST(PlotCsv, SeveralPlotsAreTablesApartByAnEmptyLine) {
  physics::Plot second = TwoCurves();
  second.curves.pop_back();
  const std::vector<physics::Plot> plots = {TwoCurves(), second};
  const auto tables = ReadPlotCsv(PlotsCsv(plots));
  ASSERT_TRUE(tables);
  ASSERT_EQ(tables->size(), 2u);
  EXPECT_EQ(tables->at(1).header.size(), 2u);
  EXPECT_EQ(tables->at(1).rows.size(), second.xs.size());
}

TEST(PlotCsv, ALineThatIsNotFiniteIsLeftOutAndATableWithoutLinesSaysSo) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const struct {
    std::vector<double> rp;
    std::size_t rows;
    bool note;
  } cases[] = {
      {{0.04, nan, 0.0092, 0, 1}, 4, false},
      {{nan, nan, nan, -kInf, kInf}, 0, true},
  };
  for (const auto& c : cases) {
    physics::Plot plot = TwoCurves();
    plot.curves[0].y = c.rp;
    physics::Plot noCurve;
    noCurve.x = {"frequency offset", "GHz", -1.5, 1.5};
    const std::vector<physics::Plot> plots = {plot, noCurve};
    const std::string csv = PlotsCsv(plots);
    EXPECT_EQ(csv.find("nan"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("inf"), std::string::npos) << csv;
    const std::string first = csv.substr(0, csv.find("\n\n"));
    EXPECT_EQ(first.ends_with("\n# nothing finite to draw"), c.note) << csv;
    const auto tables = ReadPlotCsv(csv);
    ASSERT_TRUE(tables) << csv;
    ASSERT_EQ(tables->size(), 2u) << csv;
    EXPECT_EQ(tables->front().rows.size(), c.rows) << csv;
    EXPECT_TRUE(tables->back().rows.empty()) << csv;
    EXPECT_TRUE(csv.ends_with("\n# nothing finite to draw\n")) << "a plot without curves: " << csv;
  }
}

TEST(PlotCsv, MalformedTablesAreRefused) {
  for (const char* text : {"x,y\n1,2,3\n", "x,y\n1,two\n", "x,y\n1,2.5e\n", "x\n,\n"}) {
    EXPECT_FALSE(ReadPlotCsv(text)) << text;
  }
}

}  // namespace
}  // namespace korvalin::fields
