// Settings kept between runs, the definition files, and the questions asked on closing.
#include <QTest>
#include <QWidget>

#include "calculator_fixture.hpp"
#include "engine/service.hpp"

namespace korvalin::calculator::testing {
namespace {

using Persistence = CalculatorTest;

TEST_F(Persistence, FirstStartWritesTheDefaultsAndShowsTheHelpOnce) {
  QWidget help;
  int shown = 0;
  Create();
  workspace->AttachHelp(&help, [&](const QString&) { ++shown; }, {});
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 0; }));

  const auto settings = Settings();
  EXPECT_EQ(settings->value("Version").toString(), "Version 1v4, January 2018");
  EXPECT_EQ(settings->value("format").toString(), "0");
  EXPECT_EQ(settings->value("autoselect").toString(), "0");
  EXPECT_FALSE(Action("AutoMarker1").isChecked());
  EXPECT_TRUE(Action("standard1").isChecked());

  // The next start of the same version shows no help.
  help.hide();
  shown = 0;
  Create();
  workspace->AttachHelp(&help, [&](const QString&) { ++shown; }, {});
  ShowActive();
  EXPECT_EQ(shown, 0);
}

TEST_F(Persistence, StoredSettingsAreTakenAndWrongTypesCountAsMissing) {
  struct Case {
    const char* name;
    QVariant version;
    QVariant format;
    QVariant autoselect;
    bool help;
    const char* checkedFormat;  // nullptr: no item checked
    bool autoselectChecked;
    const char* result;  // of 255
  };
  const Case cases[] = {
      {"current", "Version 1v4, January 2018", 3, 1, false, "octal1", true, "0o377"},
      {"older version", "Version 1v3, May 2011", 2, 0, true, "hexadecimal1", false, "0xFF"},
      {"format out of range", "Version 1v4, January 2018", 7, 5, false, nullptr, true, "255"},
      {"wrong types", QStringList{"a", "b"}, "abc", 1.5, true, "standard1", false, "255"},
  };
  for (const Case& c : cases) {
    {
      const auto settings = Settings();
      settings->clear();
      settings->setValue("Version", c.version);
      settings->setValue("format", c.format);
      settings->setValue("autoselect", c.autoselect);
    }
    StartEngine();
    QWidget help;
    bool helpShown = false;
    Create();
    workspace->AttachHelp(&help, [&](const QString&) { helpShown = true; }, {});
    window->show();
    window->activateWindow();
    // The help window takes the activation when it comes; otherwise the calculator keeps it.
    EXPECT_TRUE(c.help ? QTest::qWaitFor([&] { return helpShown; }) : QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(helpShown, c.help) << c.name;
    for (const char* item : {"standard1", "scientific1", "hexadecimal1", "octal1", "binary1"}) {
      EXPECT_EQ(Action(item).isChecked(), c.checkedFormat != nullptr && QString(item) == c.checkedFormat)
          << c.name << ": " << item;
    }
    EXPECT_EQ(Action("AutoMarker1").isChecked(), c.autoselectChecked) << c.name;
    Calculate("255");
    EXPECT_EQ(LastLine(), c.result) << c.name;

    const auto settings = Settings();
    EXPECT_EQ(settings->value("Version").toString(), "Version 1v4, January 2018") << c.name;
    if (QString(c.name) == "wrong types") {
      EXPECT_EQ(settings->value("format").toString(), "0") << "rewritten as missing";
      EXPECT_EQ(settings->value("autoselect").toString(), "0") << "rewritten as missing";
    }
  }
}

TEST_F(Persistence, ClosingSavesFormatAndAutoselectButNotTheVersion) {
  Open();
  Action("binary1").trigger();
  Action("AutoMarker1").setChecked(true);
  Settings()->remove("Version");
  EXPECT_TRUE(window->close());
  const auto settings = Settings();
  EXPECT_EQ(settings->value("format").toString(), "4");
  EXPECT_EQ(settings->value("autoselect").toString(), "1");
  EXPECT_FALSE(settings->contains("Version"));
  EXPECT_TRUE(questions.isEmpty()) << "nothing to ask with no other window open";
}

TEST_F(Persistence, ClosingWithTheMaintenanceNumberDeletesTheSettings) {
  Open();
  Calculate("set RegClean:=7391");
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(Settings()->allKeys().isEmpty());

  StartEngine();
  Open();
  EXPECT_EQ(Settings()->value("Version").toString(), "Version 1v4, January 2018") << "a first start again";

  Calculate("set RegClean:=1234");
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(Settings()->allKeys().isEmpty()) << "any other number saves as usual";
}

TEST_F(Persistence, ClosingAsksFirstWhenAnotherWindowIsOpen) {
  Open();
  QWidget functions;
  workspace->AttachWindow(Companion::Functions, &functions);
  Action("Funktionen1").trigger();
  Action("hexadecimal1").trigger();

  answerYes = false;
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(questions, QStringList{"There are other Korvalin windows open. Do you really want to quit?"});
  EXPECT_EQ(Settings()->value("format").toString(), "0") << "nothing saved when the user declines";

  answerYes = true;
  EXPECT_TRUE(window->close());
  EXPECT_EQ(Settings()->value("format").toString(), "2");
}

// Once its workspace is gone the calculator runs alone: its window, help and work items do
// nothing, it still calculates, and it closes without asking, keeping its own settings.
TEST_F(Persistence, WithoutItsWorkspaceTheCalculatorStillCalculatesAndClosesWithoutAsking) {
  Open();
  QWidget functions;
  workspace->AttachWindow(Companion::Functions, &functions);
  Action("Funktionen1").trigger();
  ASSERT_TRUE(functions.isVisible());
  workspace.reset();

  for (const char* item : {"Funktionen1", "Info1", "Mini1", "RememberWork1", "ExportWorksheet1"}) {
    Action(item).trigger();
  }
  Action("hexadecimal1").trigger();
  Calculate("255");
  EXPECT_EQ(LastLine(), "0xFF");
  EXPECT_TRUE(window->isVisible()) << "the mini item does not hide the calculator";
  EXPECT_TRUE(window->close());
  EXPECT_EQ(questions, QStringList()) << "the list it can no longer see is not asked about";
  EXPECT_EQ(Settings()->value("format").toString(), "2");
}

TEST_F(Persistence, ClosingAsksWhileTheHelpTheMiniOrAnyListOrOpticsWindowIsVisible) {
  enum class Other { Help, Mini, Companion, Handed };
  struct Case {
    const char* name;
    Other other;
    Companion which;  // for Other::Companion
  };
  const Case cases[] = {
      {"help", Other::Help, Companion::Functions},
      {"mini", Other::Mini, Companion::Functions},
      {"variables", Other::Companion, Companion::Variables},
      {"an optics window", Other::Handed, Companion::Functions},
  };
  for (const Case& c : cases) {
    Open();
    QWidget other;
    switch (c.other) {
      case Other::Help:
        workspace->AttachHelp(&other, [](const QString&) {}, {});
        break;
      case Other::Mini:
        workspace->AttachMini(&other, [](const QString&) {});
        break;
      case Other::Companion:
        workspace->AttachWindow(c.which, &other);
        break;
      case Other::Handed:
        workspace->AddWindow(WindowEntry{.menuName = QStringLiteral("handed1"), .make = [&other] { return &other; }});
        Action("handed1").trigger();  // made and shown on first opening
        break;
    }
    other.show();
    questions.clear();
    answerYes = false;
    EXPECT_FALSE(window->close()) << c.name;
    EXPECT_EQ(questions.size(), 1) << c.name;

    // Once it is hidden again there is nothing to ask.
    other.hide();
    questions.clear();
    EXPECT_TRUE(window->close()) << c.name;
    EXPECT_TRUE(questions.isEmpty()) << c.name;
    Discard();
    answerYes = true;
  }
}

TEST_F(Persistence, DefinitionFilesRunAtStartSkippingFaultyLines) {
  WriteDataFile("function.lst", "function sq(x):=x*x\r\n");
  WriteDataFile("variable.lst", "set x:=1.5E-10\r\nset y:=(\r\nset z:=2\r\nset w:=2.5e1\r\n");
  Open();
  Calculate("sq(3)+z");
  EXPECT_EQ(LastLine(), "11");
  Calculate("x*1e10+w");
  EXPECT_EQ(LastLine(), "26.5");
  Calculate("y");
  EXPECT_EQ(LastLine(), "error: undefined variable.");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Persistence, MissingDefinitionFilesAreSkippedSilently) {
  Open();
  EXPECT_TRUE(errors.isEmpty());
  Calculate("1+1");
  EXPECT_EQ(LastLine(), "2");
}

TEST_F(Persistence, SavedDefinitionsComeBackAfterARestart) {
  Open();
  Calculate("function f(x;y):=x*y+1");
  Calculate("set a:=2");
  Calculate("set b:=1/3");
  window->SaveFunctionFile();
  window->SaveVariableFile();
  EXPECT_EQ(ReadDataFile("function.lst"), "function f(x;y):=x*y+1\r\n");
  EXPECT_EQ(ReadDataFile("variable.lst"), "set a:=2\r\nset b:=0.33333333333333\r\n");
  EXPECT_TRUE(errors.isEmpty());

  ShutdownEngine();
  StartEngine();
  Open();
  Calculate("f(a;3)");
  EXPECT_EQ(LastLine(), "7");
  Calculate("b");
  EXPECT_EQ(LastLine(), "0.33333333333333");
}

#ifdef __linux__
TEST_F(Persistence, AFileThatOpensButCannotBeReadIsReportedAndTheOtherStillRuns) {
  // On Linux /proc/self/mem is a regular file that opens for reading, and the first read fails.
  std::filesystem::create_directories(DataFolder());
  std::filesystem::create_symlink("/proc/self/mem", DataFolder() / "function.lst");
  WriteDataFile("variable.lst", "set z:=2\r\n");
  Open();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("function.lst")) << errors[0].toStdString();
  Calculate("z");
  EXPECT_EQ(LastLine(), "2");
}
#endif

}  // namespace
}  // namespace korvalin::calculator::testing
