// The worksheet of a known state, against the expected Markdown; its plots beside it, readable and exact.
#include "calculator/worksheet.hpp"

#ifdef __linux__
#include <sys/stat.h>
#endif

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>

#include "fields/core/plot_csv.hpp"
#include "fields/window_actions.hpp"
#include "file_faults.hpp"
#include "program_fixture.hpp"
#include "program_version.hpp"

namespace korvalin::calculator::testing {
namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<cannot read %1>").arg(path);
  return QString::fromUtf8(file.readAll());
}

class Worksheet : public ProgramTest {
 protected:
  // Two calculations and a variable, the spectral window at 1030 nm in air, the Fabry-Perot window at 50 mm.
  void KnownState() {
    Start();
    Calculate(QStringLiteral("2+3"));
    Calculate(QStringLiteral("set a:=7"));
    Calculate(QStringLiteral("a*6"));
    fields::OpticsWindow& spectral = OpenOptics("spectral");
    ASSERT_EQ(fields::TypeIntoField(spectral, 0, QStringLiteral("1030"), true), "");
    ASSERT_EQ(fields::Choose(spectral, "medium", "air"), "");
    ASSERT_EQ(fields::TypeIntoField(OpenOptics("fabry-perot"), 0, QStringLiteral("50"), true), "");
  }
};

TEST_F(Worksheet, AKnownStateGivesTheExpectedMarkdownWithTheDateReplaced) {
  KnownState();
  const QString path = temp.filePath(QStringLiteral("korvalin-day.md"));
  ASSERT_EQ(workspace->WriteWorksheet(path), QString());
  QString written = ReadText(path);
  written.replace(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"),
                                     QRegularExpression::MultilineOption),
                  QStringLiteral("DATE"));
  // The version as the command line prints it, whatever the build's version is.
  written.replace(QStringLiteral("DATE, %1\n").arg(QLatin1String(kProgramVersion)), QStringLiteral("DATE, VERSION\n"));
  const QString expected = ReadText(QStringLiteral(KORVALIN_TEST_DATA "/worksheet.md"));
  EXPECT_EQ(written, expected);
  // To look at a difference: the worksheet as written.
  if (written != expected) std::ofstream(temp.filePath("written.md").toStdString()) << written.toStdString();
}

// A window on the sheet that follows the laser brings the laser onto the sheet, its window open
// or not; without a follower the laser's window stays off the sheet like any closed window.
TEST_F(Worksheet, TheLaserAWindowFollowsIsOnTheSheet) {
  Start();
  fields::OpticsWindow& trains = OpenOptics("pulse-trains");
  const QString path = temp.filePath(QStringLiteral("laser.md"));
  ASSERT_EQ(workspace->WriteWorksheet(path), QString());
  EXPECT_FALSE(ReadText(path).contains(QStringLiteral("## laser"))) << ReadText(path).toStdString();
  trains.SetFollowLaser(true);
  ASSERT_EQ(workspace->WriteWorksheet(path), QString());
  const QString sheet = ReadText(path);
  EXPECT_TRUE(sheet.contains(QStringLiteral("## laser"))) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("follow the laser"))) << sheet.toStdString();
}

TEST_F(Worksheet, EveryPlotIsAnSvgThatParsesAndCsvDataOfExactlyThePlottedNumbers) {
  KnownState();
  const QString path = temp.filePath(QStringLiteral("sheet.md"));
  ASSERT_EQ(workspace->WriteWorksheet(path), QString());
  for (const char* name : {"spectral", "fabry-perot"}) {
    fields::OpticsWindow& optics = *program->OpticsIfMade(name);
    const std::vector<physics::Plot> plots = optics.Plots();
    if (plots.empty()) continue;
    const QString svg = temp.filePath(QStringLiteral("sheet-%1.svg").arg(QLatin1String(name)));
    EXPECT_TRUE(ReadText(path).contains(QStringLiteral("](sheet-%1.svg)").arg(QLatin1String(name)))) << name;
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly)) << name;
    QXmlStreamReader xml(&svgFile);
    bool sawSvg = false;
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg")) sawSvg = true;
    }
    EXPECT_FALSE(xml.hasError()) << name << ": " << xml.errorString().toStdString();
    EXPECT_TRUE(sawSvg) << name;

    const auto tables = fields::ReadPlotCsv(
        ReadText(temp.filePath(QStringLiteral("sheet-%1.csv").arg(QLatin1String(name)))).toStdString());
    ASSERT_TRUE(tables.has_value()) << name;
    ASSERT_EQ(tables->size(), plots.size()) << name;
    for (std::size_t p = 0; p < plots.size(); ++p) {
      const auto& rows = (*tables)[p].rows;
      ASSERT_EQ(rows.size(), plots[p].xs.size()) << name << " plot " << p;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r][0], plots[p].xs[r]) << name << " plot " << p << " row " << r;
        for (std::size_t c = 0; c < plots[p].curves.size(); ++c) {
          ASSERT_EQ(rows[r][c + 1], plots[p].curves[c].y[r]) << name << " plot " << p << " row " << r;
        }
      }
    }
  }
}

TEST_F(Worksheet, AFailedWriteIsReportedNeverSilent) {
  Start();
  const QString path = temp.filePath(QStringLiteral("no such folder/sheet.md"));
  const QString failure = workspace->WriteWorksheet(path);
  EXPECT_TRUE(failure.contains(QStringLiteral("The worksheet %1 was not written").arg(path))) << failure.toStdString();

  // Through the key: the dialog suggests the day's name; a cancel writes nothing, a folder that
  // does not exist is reported.
  saveFileAnswer.clear();
  QTest::keyClick(&Edit1(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions.first().endsWith(QStringLiteral(".md"))) << questions.first().toStdString();
  EXPECT_TRUE(errors.isEmpty());
  saveFileAnswer = path;
  Action("ExportWorksheet1").trigger();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors.first().contains(QStringLiteral("was not written"))) << errors.first().toStdString();
  EXPECT_TRUE(Action("ExportWorksheet1").toolTip().contains(QStringLiteral("Ctrl+Shift+S")));
}

#ifdef __linux__
TEST_F(Worksheet, AFullDiskOrALinkToAPipeIsReportedAndTheOldFilesStay) {
  namespace fs = std::filesystem;
  KnownState();
  const fs::path folder = temp.filePath(QStringLiteral("sheets")).toStdString();
  for (const bool fullDisk : {true, false}) {
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path sheet = folder / "day.md";
    const fs::path plot = folder / "day-fabry-perot.svg";
    if (fullDisk) {
      std::ofstream(sheet) << "old sheet";
      std::ofstream(plot) << "old plot";
    } else {
      // A pipe of the test's own: a worksheet that replaced it harms nothing else.
      ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
      fs::create_symlink(folder / "pipe", sheet);
    }
    QString failure;
    {
      std::optional<FileSizeLimit> limit;
      if (fullDisk) limit.emplace(32);
      failure = workspace->WriteWorksheet(QString::fromStdString(sheet.string()));
    }
    const QString reason = fullDisk ? QStringLiteral("File too large")
                                    : QStringLiteral("it links to %1, a pipe, not a regular file")
                                          .arg(QString::fromStdString((folder / "pipe").string()));
    EXPECT_TRUE(failure.startsWith(
        QStringLiteral("The worksheet %1 was not written: %2.").arg(QString::fromStdString(sheet.string()), reason)))
        << "full disk: " << fullDisk << ": " << failure.toStdString();
    if (fullDisk) {
      EXPECT_TRUE(failure.contains(QStringLiteral("day-fabry-perot.svg was not saved: File too large.")))
          << failure.toStdString();
      EXPECT_EQ(ReadText(QString::fromStdString(sheet.string())), QStringLiteral("old sheet"));
      EXPECT_EQ(ReadText(QString::fromStdString(plot.string())), QStringLiteral("old plot"));
    } else {
      EXPECT_TRUE(fs::is_symlink(sheet));
      EXPECT_EQ(fs::status(sheet).type(), fs::file_type::fifo);
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".saving."), std::string::npos) << name;
      if (fs::is_regular_file(entry.symlink_status())) {
        EXPECT_GT(fs::file_size(entry.path()), 0U) << "a stub: " << name;
      }
    }
  }
}
#endif

TEST(WorksheetName, TheSuggestedNameCarriesTheDayInTheDocumentsFolder) {
  EXPECT_TRUE(SuggestedWorksheetPath(QDate(2026, 12, 15)).endsWith(QStringLiteral("/korvalin-2026-12-15.md")));
}

}  // namespace
}  // namespace korvalin::calculator::testing
