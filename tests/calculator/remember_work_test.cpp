// "remember my work": the history, the input line, the open windows and every optics field come
// back after a close or a crash; a file that cannot be taken is moved aside and said so once.
#ifdef __linux__
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "calculator/work_file.hpp"
#include "engine/service.hpp"
#include "fields/core/work_log.hpp"
#include "fields/material_catalog.hpp"
#include "fields/window_actions.hpp"
#include "physics/laser_model.hpp"
#include "program_fixture.hpp"

namespace korvalin::calculator::testing {
namespace {

class RememberWork : public ProgramTest {
 protected:
  // What a window shows: every field's text and unit, then its status line.
  static QStringList Shown(const fields::OpticsWindow& optics) {
    QStringList shown;
    for (int index = 0; index < optics.FieldCount(); ++index) {
      const QComboBox* unit = optics.FieldUnitBox(index);
      shown << QStringLiteral("%1: %2 %3")
                   .arg(index)
                   .arg(optics.FieldEdit(index)->text(), unit != nullptr ? unit->currentText() : QString());
    }
    shown << optics.StatusText();
    return shown;
  }
  // Every optics window on screen, by name, with what it shows.
  std::map<std::string, QStringList> OpenOpticsWindows() const {
    std::map<std::string, QStringList> open;
    for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
      const fields::OpticsWindow* made = program->OpticsIfMade(row.name);
      if (made != nullptr && made->isVisible()) open[std::string(row.name)] = Shown(*made);
    }
    return open;
  }
  [[nodiscard]] QString StatusMessage() const {
    return window->findChild<QStatusBar*>() != nullptr ? window->statusBar()->currentMessage() : QString();
  }
  void TurnOn() {
    const auto settings = Settings();
    settings->setValue("rememberwork", 1);
  }
  static void Expect(const std::string& fault) { ASSERT_TRUE(fault.empty()) << fault; }

  // Two calculations, the spectral window at 1030 nm in air with another frequency unit, the
  // Fabry-Perot window at 50 mm, and a text left in the input line.
  void DoADaysWork() {
    Calculate(QStringLiteral("2+3"));
    Calculate(QStringLiteral("sqrt(2)/7"));
    fields::OpticsWindow& spectral = OpenOptics("spectral");
    Expect(fields::TypeIntoField(spectral, 0, QStringLiteral("1030"), true));
    Expect(fields::Choose(spectral, "medium", "air"));
    Expect(fields::PickUnit(spectral, 1, "GHz"));
    fields::OpticsWindow& fabryPerot = OpenOptics("fabry-perot");
    Expect(fields::TypeIntoField(fabryPerot, 0, QStringLiteral("50"), true));
    Edit1().setText(QStringLiteral("pi/"));
    QApplication::processEvents();
  }
  struct Day {
    QStringList history;
    std::map<std::string, QStringList> windows;
  };
  // Starts with "remember my work" turned on, does the day's work and tells what the program shows.
  Day StartWithADaysWork() {
    Start();
    Action("RememberWork1").trigger();
    DoADaysWork();
    return {History(), OpenOpticsWindows()};
  }
};

TEST_F(RememberWork, AfterACloseOrACrashTheHistoryTheWindowsAndEveryFieldComeBack) {
  const auto [history, windows] = StartWithADaysWork();
  ASSERT_EQ(windows.size(), 2U);
  ASSERT_TRUE(windows.at("spectral").join(' ').contains("GHz"));

  // A crash: nothing is closed, what was saved along the way is all there is. The input line is
  // kept with the next calculation or commit, so the crash finds the one before.
  program.reset();
  Discard();
  Start();
  EXPECT_EQ(History(), history);
  EXPECT_EQ(OpenOpticsWindows(), windows);

  Edit1().setText(QStringLiteral("pi/"));
  Restart();
  EXPECT_TRUE(Action("RememberWork1").isChecked());
  EXPECT_EQ(History(), history);
  EXPECT_EQ(Edit1().text(), QStringLiteral("pi/"));
  EXPECT_EQ(OpenOpticsWindows(), windows);
  EXPECT_EQ(StatusMessage(), QString());
}

TEST_F(RememberWork, TheCalculatorShowsFirstAndACloseBeforeEveryWindowIsBackKeepsThemAll) {
  const auto [history, windows] = StartWithADaysWork();
  Restart();

  // Started again and closed at once, before a turn of the event loop brought a window back.
  Close();
  Start(false);
  EXPECT_EQ(History(), history) << "the calculator's own work is there at once";
  EXPECT_TRUE(workspace->RestoringWork());
  EXPECT_TRUE(OpenOpticsWindows().empty()) << "the windows come back after the calculator shows";
  Close();

  Start();
  EXPECT_EQ(History(), history);
  EXPECT_EQ(OpenOpticsWindows(), windows);
}

TEST_F(RememberWork, TheLaserAndWhichWindowsFollowItComeBack) {
  Start();
  Action("RememberWork1").trigger();
  fields::OpticsWindow& laser = OpenOptics("laser");
  fields::OpticsWindow& trains = OpenOptics("pulse-trains");
  OpenOptics("spectral");
  trains.SetFollowLaser(true);
  // A duration typed in the following window sets the laser.
  Expect(fields::TypeIntoField(trains, 0, QStringLiteral("30"), true));
  Expect(fields::TypeIntoField(laser, physics::kLaserWavelength, QStringLiteral("1030"), true));
  ASSERT_EQ(laser.FieldEdit(physics::kLaserPulseDuration)->text(), "30");
  const auto windows = OpenOpticsWindows();
  Restart();
  EXPECT_EQ(OpenOpticsWindows(), windows);
  EXPECT_TRUE(program->OpticsIfMade("pulse-trains")->FollowsLaser());
  EXPECT_FALSE(program->OpticsIfMade("spectral")->FollowsLaser());
}

TEST_F(RememberWork, AngleModeAndResultFormatComeBack) {
  Start();
  Action("RememberWork1").trigger();
  Button("SpeedButton7").click();
  Action("hexadecimal1").trigger();
  Restart();
  EXPECT_TRUE(Button("SpeedButton7").isChecked());
  EXPECT_TRUE(Action("hexadecimal1").isChecked());
  Calculate(QStringLiteral("255"));
  EXPECT_EQ(LastLine(), QStringLiteral("0xFF"));
}

TEST_F(RememberWork, OnlyTheLastThousandHistoryLinesAreKept) {
  Start();
  Action("RememberWork1").trigger();
  for (int i = 0; i < 520; ++i) Calculate(QString::number(i));
  Restart();
  ASSERT_EQ(ListBox1().count(), kRememberedHistoryLines);
  EXPECT_EQ(LastLine(), QStringLiteral("519"));
}

TEST_F(RememberWork, WithTheOptionOffTheStartIsTodaysAndNothingIsWritten) {
  Start();
  const QStringList freshHistory = History();
  DoADaysWork();
  Restart();
  EXPECT_FALSE(Action("RememberWork1").isChecked());
  EXPECT_EQ(History(), freshHistory);
  EXPECT_TRUE(OpenOpticsWindows().empty());
  EXPECT_FALSE(ReadDataFile(kWorkFile).has_value());

  // Turned on and off again, it leaves nothing behind either.
  Action("RememberWork1").trigger();
  EXPECT_TRUE(ReadDataFile(kWorkFile).has_value());
  Action("RememberWork1").trigger();
  EXPECT_FALSE(ReadDataFile(kWorkFile).has_value());
}

TEST_F(RememberWork, AFileThatCannotBeTakenIsMovedAsideAndSaidOnceAndTheStartIsFresh) {
  RememberedWork work;
  work.history = QStringList{"1+1", "2"};
  work.openWindows = QStringList{MenuName("spectral")};
  const QByteArray good = WorkFileBytes(work);
  const struct {
    const char* fault;
    QByteArray bytes;
    const char* movedTo;
    const char* says;
  } cases[] = {
      {"empty", "", "work.korvalin.empty", "was empty"},
      {"damaged", "\x89PNG\r\n\x1a\n garbage", "work.korvalin.damaged", "was damaged"},
      {"truncated", good.left(good.size() / 2), "work.korvalin.damaged", "was damaged"},
      {"no layout number", R"({"history": ["1"]})", "work.korvalin.damaged", "was damaged"},
      {"future version", R"({"korvalin-work": 2, "history": ["1"]})", "work.korvalin.newer-version", "newer version"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(DataFolder());
    TurnOn();
    WriteDataFile(kWorkFile, c.bytes.toStdString());
    Start();
    EXPECT_EQ(History().first(), QStringLiteral("Welcome to Korvalin !")) << c.fault;
    EXPECT_TRUE(OpenOpticsWindows().empty()) << c.fault;
    EXPECT_EQ(ReadDataFile(c.movedTo), c.bytes.toStdString()) << c.fault;
    EXPECT_TRUE(StatusMessage().contains(QLatin1String(c.says))) << c.fault << ": " << StatusMessage().toStdString();
    EXPECT_TRUE(StatusMessage().contains(QLatin1String(c.movedTo))) << c.fault << ": " << StatusMessage().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << c.fault << ": " << errors.join('\n').toStdString();
    Restart();
    EXPECT_EQ(StatusMessage(), QString()) << c.fault << ": said once, not at every start";
    program.reset();
  }
}

#ifdef __linux__
// A pipe would keep the start waiting for ever and a device like /dev/zero would fill the memory:
// neither is read, and like a file far too large to be ours each is moved aside and said once.
TEST_F(RememberWork, AWorkFileThatIsNoRegularFileOrFarTooLargeIsMovedAsideUnread) {
  namespace fs = std::filesystem;
  enum class Kind { Pipe, LinkToDevice, TooLarge };
  const struct {
    Kind kind;
    const char* movedTo;
    const char* says;
  } cases[] = {
      {Kind::Pipe, "work.korvalin.not-a-file", "was no regular file"},
      {Kind::LinkToDevice, "work.korvalin.not-a-file", "was no regular file"},
      {Kind::TooLarge, "work.korvalin.too-large", "was larger than any file of work (64 MiB)"},
  };
  for (const auto& c : cases) {
    const std::string label = c.movedTo + std::to_string(static_cast<int>(c.kind));
    fs::remove_all(DataFolder());
    fs::create_directories(DataFolder());
    TurnOn();
    const fs::path file = DataFolder() / kWorkFile;
    // The device, a copy of /dev/zero, is made in the test's own folder, and only where the test
    // may make devices.
    const fs::path device = temp.filePath(QStringLiteral("zero")).toStdString();
    switch (c.kind) {
      case Kind::Pipe:
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        break;
      case Kind::LinkToDevice:
        fs::remove(device);
        if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) continue;
        fs::create_symlink(device, file);
        break;
      case Kind::TooLarge:
        std::ofstream(file) << "{";
        fs::resize_file(file, static_cast<std::uintmax_t>(64) * 1024 * 1024 + 1);  // sparse: no disk is used
        break;
    }
    Start();
    EXPECT_EQ(History().first(), QStringLiteral("Welcome to Korvalin !")) << label;
    EXPECT_TRUE(fs::exists(fs::symlink_status(DataFolder() / c.movedTo))) << label;
    EXPECT_TRUE(StatusMessage().contains(QLatin1String(c.says))) << label << ": " << StatusMessage().toStdString();
    if (c.kind == Kind::LinkToDevice) {
      EXPECT_TRUE(fs::is_character_file(device)) << label;
    }
    // The next save is a fresh file of work.
    Calculate(QStringLiteral("6*7"));
    Close();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << label;
  }
}
#endif

// A restart of the program starts a fresh engine; the definitions come back from the files and the
// remembered work only.
TEST_F(RememberWork, DefinitionsMadeSinceTheLastSaveComeBackAndTheFilesStayTheUsers) {
  WriteDataFile("variable.lst", "set E:=1\r\nset keep:=5\r\n");
  Start();
  Action("RememberWork1").trigger();
  Calculate(QStringLiteral("function g(x):=2*x"));
  Calculate(QStringLiteral("function nfs(l):=1.45+0.004/l^2"));
  Calculate(QStringLiteral("set E:=2"));
  Button("SpeedButton7").click();  // degrees: the remembered lines still run as the files do
  Calculate(QStringLiteral("set s:=sin(90)"));
  const auto restart = [this] {
    Close();
    StartEngine();
    Start();
  };
  restart();
  Calculate(QStringLiteral("nfs(0.8)+E+keep+s+g(1)"));
  EXPECT_EQ(LastLine(), QStringLiteral("11.45625"));
  EXPECT_EQ(ReadDataFile("variable.lst"), "set E:=1\r\nset keep:=5\r\n");
  EXPECT_FALSE(ReadDataFile("function.lst").has_value());

  // Once saved, a definition is the file's: deleted from the file by hand, it stays deleted.
  window->SaveVariableFile();
  WriteDataFile("variable.lst", "set keep:=5\r\n");
  restart();
  Calculate(QStringLiteral("E"));
  EXPECT_EQ(LastLine(), QStringLiteral("error: undefined variable."));
  Calculate(QStringLiteral("nfs(0.8)"));
  EXPECT_EQ(LastLine(), QStringLiteral("1.45625"));
}

// The program reads materials.lst once a run; a restart here reads it again as a new run would.
TEST_F(RememberWork, AGlassComesBackByItsNameAndOneNoLongerInTheListIsSkippedWithANote) {
  const auto glass = [](const char* name) {
    return std::string("\"") + name +
           "\" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017\n";
  };
  const auto startWith = [&](const std::string& materials) {
    WriteDataFile("materials.lst", materials);
    fields::ReloadMaterials(DataFolder() / "materials.lst");
    Start();
  };
  const auto chosen = [this] { return OpenOptics("refraction").ChoiceList("glass")->currentText(); };
  startWith(glass("melt A") + glass("melt B"));
  Action("RememberWork1").trigger();
  Expect(fields::Choose(OpenOptics("refraction"), "glass", "melt B"));
  Close();

  startWith("# a new glass on top\n" + glass("melt 0") + glass("melt A") + glass("melt B"));
  EXPECT_EQ(chosen(), QStringLiteral("melt B"));
  EXPECT_EQ(StatusMessage(), QString());
  Close();

  startWith(glass("melt A"));
  EXPECT_EQ(chosen(), QStringLiteral("BK7")) << "the window's start glass";
  EXPECT_TRUE(StatusMessage().contains(QStringLiteral("the glass \"melt B\" in")) &&
              StatusMessage().contains(QStringLiteral("is no longer in its list")))
      << StatusMessage().toStdString();
  Close();
  fields::ReloadMaterials(DataFolder() / "none.lst");
}

TEST_F(RememberWork, AListPickKeptByItsPlaceByAnEarlierVersionStillComesBack) {
  RememberedWork work;
  work.openWindows = QStringList{MenuName("short-pulses")};
  work.windows.insert("short-pulses", QJsonArray{QJsonArray{"list shape", "1"}});
  TurnOn();
  WriteDataFile(kWorkFile, WorkFileBytes(work).toStdString());
  Start();
  EXPECT_EQ(OpenOptics("short-pulses").ChoiceList("shape")->currentIndex(), 1);
}

// Two programs on one data folder, both remembering their work: the second to write after the
// other steps aside into a file of its own and says so once; neither loses what was typed.
TEST_F(RememberWork, TwoProgramsRememberingTheirWorkKeepBothAndTheLaterOneSaysSo) {
  const auto calculateAndKeep = [this](const char* line) {
    Calculate(QString::fromLatin1(line));
    QApplication::processEvents();  // the save follows the calculation's event
  };
  Start();
  Action("RememberWork1").trigger();
  calculateAndKeep("1+1");
  std::unique_ptr<TRechner> firstWindow = std::move(window);
  std::unique_ptr<app::Workspace> firstWorkspace = std::move(workspace);
  std::unique_ptr<app::ProgramWindows> firstProgram = std::move(program);
  const auto swap = [&] {
    std::swap(window, firstWindow);
    std::swap(workspace, firstWorkspace);
    std::swap(program, firstProgram);
  };

  Start();  // the second program takes up the first one's work
  EXPECT_TRUE(History().contains(QStringLiteral("1+1")));
  swap();
  calculateAndKeep("2+2");  // the first: the file is still as it left it
  swap();
  calculateAndKeep("3+3");  // the second: the first wrote the file meanwhile
  const QString aside = QString::fromStdString((DataFolder() / "work.korvalin.other-instance").string());
  EXPECT_TRUE(StatusMessage().contains(aside)) << StatusMessage().toStdString();
  calculateAndKeep("5+5");
  swap();
  calculateAndKeep("4+4");
  EXPECT_EQ(StatusMessage(), QString());

  const auto historyIn = [this](const char* file) {
    const std::variant<RememberedWork, WorkFault> read =
        ReadWorkFile(QByteArray::fromStdString(ReadDataFile(file).value_or("")));
    return std::holds_alternative<RememberedWork>(read) ? std::get<RememberedWork>(read).history : QStringList();
  };
  const QStringList first = historyIn(kWorkFile);
  const QStringList second = historyIn("work.korvalin.other-instance");
  for (const char* line : {"1+1", "2+2", "4+4"}) EXPECT_TRUE(first.contains(QString::fromLatin1(line))) << line;
  for (const char* line : {"1+1", "3+3", "5+5"}) EXPECT_TRUE(second.contains(QString::fromLatin1(line))) << line;
  EXPECT_FALSE(first.contains(QStringLiteral("3+3")));

  swap();
  Close();
  swap();
  Close();
  Start();
  EXPECT_TRUE(History().contains(QStringLiteral("4+4"))) << "the first program's work comes back at the next start";
}

TEST_F(RememberWork, ARememberedValueAFieldRefusesIsSkippedAndTheFieldKeepsItsStartValue) {
  Start();
  const fields::OpticsWindow& fresh = OpenOptics("spectral");
  const QStringList start = Shown(fresh);
  const int unit = fresh.FieldAt(0).SelectedUnit();
  program.reset();
  Discard();

  RememberedWork work;
  work.openWindows = QStringList{MenuName("spectral"), MenuName("fabry-perot")};
  const auto steps = [](std::initializer_list<std::pair<const char*, std::string>> list) {
    QJsonArray array;
    for (const auto& [target, value] : list) array.append(QJsonArray{target, QString::fromStdString(value)});
    return array;
  };
  work.windows.insert("spectral", steps({{"field 0", fields::FieldStepValue(unit, -1030.0)},
                                         {"field 0", fields::FieldStepValue(unit, 1e-320)},
                                         {"unit 1", "99"},
                                         {"field 0", "not a number"}}));
  work.windows.insert("fabry-perot", steps({{"field 0", fields::FieldStepValue(0, 50.0)}}));
  TurnOn();
  WriteDataFile(kWorkFile, WorkFileBytes(work).toStdString());
  Start();
  EXPECT_EQ(Shown(OpenOptics("spectral")), start);
  EXPECT_EQ(OpenOptics("fabry-perot").FieldEdit(0)->text(), QStringLiteral("50"));
  EXPECT_EQ(StatusMessage(), QString());
}

TEST_F(RememberWork, AnUnwritableDataFolderIsReportedOnceAndNothingElseChanges) {
  // A file where the folder should be: no save can go there, whoever runs the test.
  std::filesystem::remove_all(DataFolder());
  std::ofstream(DataFolder()) << "in the way";
  Start();
  Action("RememberWork1").trigger();
  EXPECT_TRUE(StatusMessage().contains(QLatin1String("not remembered"))) << StatusMessage().toStdString();
  window->statusBar()->clearMessage();
  Calculate(QStringLiteral("6*7"));
  QApplication::processEvents();
  EXPECT_EQ(LastLine(), QStringLiteral("42"));
  EXPECT_EQ(StatusMessage(), QString()) << "reported once, not at every calculation";
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
}  // namespace korvalin::calculator::testing
