// The window driver: script lines and arguments parsed directly, the printed forms, and whole
// scripts run by this program itself, which acts as the driver when started with --window.
#include "app/window_driver.hpp"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "../calculator/file_faults.hpp"
#include "optics/optics_windows.hpp"

namespace korvalin::app {
namespace {

// ---- Script lines ----

TEST(ParseDriverLine, CommandsTakeAFieldOrNameAndTheRestOfTheLine) {
  const struct {
    const char* line;
    DriverCommand expected;
  } cases[] = {
      {"set 0 2*400", {DriverVerb::Set, 0, "", "2*400"}},
      {"  set 3   set x := 2  ", {DriverVerb::Set, 3, "", "set x := 2"}},
      {"type 1", {DriverVerb::Type, 1, "", ""}},
      {"leave 4", {DriverVerb::Leave, 4, "", ""}},
      {"escape 10\r", {DriverVerb::Escape, 10, "", ""}},
      {"unit 2 1/cm\r", {DriverVerb::Unit, 2, "", "1/cm"}},
      {"unit 5 #0", {DriverVerb::Unit, 5, "", "#0"}},
      {"choose medium user 1.5", {DriverVerb::Choose, -1, "medium", "user 1.5"}},
      {"popup 0 copy to calculator", {DriverVerb::Popup, 0, "", "copy to calculator"}},
      {"click Panel1", {DriverVerb::Click, -1, "Panel1", ""}},
      {"\tprint", {DriverVerb::Print, -1, "", ""}},
      {"plot my fringes.svg", {DriverVerb::Plot, -1, "", "my fringes.svg"}},
      {"table lab notes.md", {DriverVerb::Table, -1, "", "lab notes.md"}},
      {"window pulse-trains", {DriverVerb::Window, -1, "pulse-trains", ""}},
      {"follow on", {DriverVerb::Follow, -1, "on", ""}},
      // Another word may be a command of the window's own, which the window runs.
      {"add glass BK7 10 mm", {DriverVerb::Own, -1, "add", "glass BK7 10 mm"}},
  };
  for (const auto& c : cases) {
    const DriverLine parsed = ParseDriverLine(c.line);
    const auto* command = std::get_if<DriverCommand>(&parsed);
    ASSERT_NE(command, nullptr) << c.line;
    EXPECT_EQ(*command, c.expected) << c.line;
  }
}

TEST(ParseDriverLine, BlankLinesAndCommentsAreNoCommands) {
  for (const char* line : {"", "   ", "\r", "# set 0 1", "   # indented"}) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ParseDriverLine(line))) << "[" << line << "]";
  }
}

TEST(ParseDriverLine, MalformedLinesSayWhatIsWrong) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"1 jump", "unknown command '1'"},
      {"set", "set needs a field number"},
      {"set x 1", "field number expected, not 'x'"},
      {"set -1 5", "field number expected, not '-1'"},
      {"unit 0", "unit needs a unit"},
      {"popup 0", "popup needs an item"},
      {"choose medium", "choose needs an item"},
      {"leave 0 now", "unexpected 'now' after leave"},
      {"click", "click needs a name"},
      {"print all", "unexpected 'all' after print"},
      {"plot", "plot needs a file"},
      {"table", "table needs a file"},
      {"window", "window needs a name"},
      {"follow on now", "unexpected 'now' after follow"},
  };
  for (const auto& c : cases) {
    const DriverLine parsed = ParseDriverLine(c.line);
    const auto* error = std::get_if<DriverError>(&parsed);
    ASSERT_NE(error, nullptr) << c.line;
    EXPECT_EQ(error->message, c.message) << c.line;
  }
}

// ---- Arguments ----

TEST(ParseDriverArguments, TheFrontEndsOptionsMayComeFirst) {
  const std::vector<std::string_view> args = {"--degree", "--no-definitions", "--format", "hex",
                                              "--window", "spectral",         "--json"};
  const auto parsed = ParseDriverArguments(args);
  const auto* options = std::get_if<DriverOptions>(&parsed);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->window, "spectral");
  EXPECT_TRUE(options->json);
  EXPECT_TRUE(options->degree);
  EXPECT_FALSE(options->loadDefinitions);
}

TEST(ParseDriverArguments, UnknownWindowsAndArgumentsAreUsageErrors) {
  const struct {
    std::vector<std::string_view> args;
    const char* start;
  } cases[] = {
      {{"--window"}, "--window needs a window name"},
      {{"--json"}, "--window NAME is missing"},
      {{"--window", "kaleidoscope"}, "unknown window 'kaleidoscope'"},
      {{"--window", "spectral", "-e", "1"}, "unknown argument '-e'"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseDriverArguments(c.args);
    const auto* error = std::get_if<DriverError>(&parsed);
    ASSERT_NE(error, nullptr) << c.start;
    EXPECT_TRUE(error->message.starts_with(c.start)) << error->message;
  }
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    const std::vector<std::string_view> args = {"--window", row.name};
    EXPECT_TRUE(std::holds_alternative<DriverOptions>(ParseDriverArguments(args))) << row.name;
  }
}

// ---- Printed forms ----

WindowState SampleState() {
  return {"spectral",
          {{0, "800", "nm", false, true}, {1, "a \"quoted\" \\ text\t", "", true, false}},
          {{"status", "n=1"}, {"region", " NIR"}, {"label", "τ=1/2πΔν"}}};
}

TEST(FormatState, TextIsOneTabSeparatedLinePerFieldThenPerOutput) {
  EXPECT_EQ(FormatStateText(SampleState()),
            "0\t800\tnm\n"
            "1\ta \"quoted\" \\ text\t\t\n"
            "status\tn=1\nregion\t NIR\nlabel\tτ=1/2πΔν\n");
}

TEST(FormatState, JsonIsOneObjectOnOneLineWithStringsEscaped) {
  EXPECT_EQ(FormatStateJson(SampleState()),
            "{\"window\": \"spectral\", \"fields\": ["
            "{\"index\": 0, \"text\": \"800\", \"unit\": \"nm\", \"readOnly\": false, \"enabled\": true}, "
            "{\"index\": 1, \"text\": \"a \\\"quoted\\\" \\\\ text\\t\", \"unit\": \"\", \"readOnly\": true, "
            "\"enabled\": false}], "
            "\"texts\": {\"status\": \"n=1\", \"region\": \" NIR\", \"label\": \"τ=1/2πΔν\"}}\n");
}

// ---- Whole scripts ----

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class DriverScript : public ::testing::Test {
 protected:
  // Runs "--window spectral" and args with the script on standard input, in a data folder of its own.
  Outcome Drive(const std::string& script, const QStringList& args = {}, const QStringList& environment = {}) const {
    return DriveWindow("spectral", script, args, environment);
  }
  // Runs script in the named window, in a driver process of its own.
  Outcome DriveWindow(const char* window, const std::string& script, const QStringList& args = {},
                      const QStringList& environment = {}) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("APPDATA"), appdata.path());
    for (const QString& setting : environment) {
      const qsizetype equals = setting.indexOf(QLatin1Char('='));
      if (equals < 0) {
        env.remove(setting);
      } else {
        env.insert(setting.left(equals), setting.mid(equals + 1));
      }
    }
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("--window"), QString::fromLatin1(window)} + args);
    process.write(script.data(), static_cast<qint64>(script.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000)) << script;
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
  }

  void WriteVariables(const char* lines) const {
    QDir(appdata.path()).mkpath(QStringLiteral("Korvalin"));
    QFile file(appdata.filePath(QStringLiteral("Korvalin/variable.lst")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines);
  }

  static bool Has(const std::string& out, const std::string& line) {
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
  }

  QTemporaryDir appdata;
};

const std::string kStartState =
    "0\t800\tnm\n"
    "1\t374.74057\tTHz\n"
    "2\t12500\t1/cm\n"
    "3\t1.5498025\teV\n"
    "4\t1\tnm\n"
    "5\t-468.42553\tGHz\n"
    "6\t-15.624994\t1/cm\n"
    "7\t-1.9372523\tmeV\n"
    "8\t-2.134811\tps\n"
    "9\t-0.64000025\tmm\n"
    "10\t-0.33976573\tps\n"
    "status\tindex of refraction n=1 (vacuum), c=299792458 m/s\n"
    "region\t NIR\n"
    "colour\t#000000\n"
    "air\tair (n=1.000275)\n";

TEST_F(DriverScript, WithoutADisplayAnEmptyScriptPrintsTheStartStateOnce) {
  const Outcome run =
      Drive("", {}, {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kStartState);
  EXPECT_EQ(run.err, "");
}

TEST_F(DriverScript, NumbersKeepTheirPointUnderAGermanLocale) {
  const Outcome run = Drive("set 0 1064,5\nunit 0 #0\n", {}, {QStringLiteral("LC_ALL=de_DE.UTF-8")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "0\t1.0645e-6\tm")) << run.out;
  EXPECT_TRUE(Has(run.out, "1\t281.62749\tTHz")) << run.out;
}

TEST_F(DriverScript, AGreenWavelengthShowsItsRegionAndColour) {
  const Outcome run = Drive("set 0 532\nprint\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "0\t532\tnm")) << run.out;
  EXPECT_TRUE(Has(run.out, "region\t green")) << run.out;
  EXPECT_TRUE(Has(run.out, "colour\t#65ff00")) << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 15) << "one print, none implied after it";
}

TEST_F(DriverScript, AirAt800nm) {
  const Outcome run = Drive("choose medium air\n");
  EXPECT_TRUE(Has(run.out, "0\t799.78004\tnm")) << run.out;
  EXPECT_TRUE(Has(run.out, "status\tindex of refraction n=1.000275 (air @ 800nm ), c=299710028.30023 m/s")) << run.out;
}

TEST_F(DriverScript, AnIndexTheDialogRefusesIsAnErrorOfItsLineAndChangesNothing) {
  const std::string accepted = "status\tindex of refraction n=1.5 (user defined), c=199861638.666667 m/s";
  for (const char* refused : {"abc", "0", "-1", "0.9", "1e999"}) {
    const Outcome run = Drive(std::string("choose medium user 1.5\nchoose medium user ") + refused + "\nset 0 1\n");
    EXPECT_EQ(run.status, 1) << refused;
    EXPECT_EQ(run.err, std::string("korvalin: line 2: the index dialog refused '") + refused + "'\n") << refused;
    // The state printed at the error: the index chosen before, the line after not run.
    EXPECT_TRUE(Has(run.out, accepted)) << refused << "\n" << run.out;
    EXPECT_TRUE(Has(run.out, "0\t533.33333\tnm")) << refused << "\n" << run.out;
  }
}

TEST_F(DriverScript, AClickThatOpensTheIndexDialogCancelsItAndTheScriptGoesOn) {
  const struct {
    const char* script;
    const char* status;
  } cases[] = {
      {"click userdefined1\n", "index of refraction n=1 (vacuum), c=299792458 m/s"},
      {"choose medium air\nclick userdefined1\n",
       "index of refraction n=1.000275 (air @ 800nm ), c=299710028.30023 m/s"},
      // The cancelling answer belongs to the click alone, not to the dialog opened after it.
      {"click userdefined1\nchoose medium user 1.5\n",
       "index of refraction n=1.5 (user defined), c=199861638.666667 m/s"},
      {"click airn10002931\n", "index of refraction n=1.000275 (air @ 800nm ), c=299710028.30023 m/s"},
  };
  for (const auto& c : cases) {
    const Outcome run = Drive(c.script);
    EXPECT_EQ(run.status, 0) << c.script << run.err;
    EXPECT_TRUE(Has(run.out, std::string("status\t") + c.status)) << c.script << run.out;
  }
}

TEST_F(DriverScript, FieldCommandsGoThroughTheEditsAndUnitLists) {
  const Outcome run = Drive(
      "# typed but not committed, then committed by leaving\n"
      "\n"
      "type 1 1+\n"
      "leave 1\n"
      "type 2 99\n"
      "escape 2\n"
      "type 3 2\n"
      "unit 0 um\n"
      "popup 0 copy\n"
      "popup 4 paste\n"
      "unit 9 #0\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "1\t374.74057\tTHz")) << "a failed evaluation keeps the value\n" << run.out;
  EXPECT_TRUE(Has(run.out, "2\t12500\t1/cm")) << "escape discards the typed text\n" << run.out;
  EXPECT_TRUE(Has(run.out, "3\t2\teV")) << "type alone commits nothing\n" << run.out;
  EXPECT_TRUE(Has(run.out, "0\t0.8\tum")) << run.out;
  EXPECT_TRUE(Has(run.out, "4\t0.8\tnm")) << "pasted in the field's own unit\n" << run.out;
  EXPECT_TRUE(Has(run.out, "9\t-0.0008000002\tm")) << run.out;
}

TEST_F(DriverScript, FieldsUseTheDefinitionFilesAndTheAngleUnit) {
  WriteVariables("set lam:=532\r\n");
  const struct {
    QStringList args;
    const char* script;
    const char* line;
  } cases[] = {
      {{}, "set 0 lam\n", "0\t532\tnm"},
      {{QStringLiteral("--no-definitions")}, "set 0 lam\n", "0\t800\tnm"},
      {{QStringLiteral("--degree")}, "set 3 2*sin 30\n", "3\t1\teV"},
      {{}, "set 3 2*sin 30\n", "3\t1.5498025\teV"},
      {{}, "set 3 h*c0/532n/qe\n", "0\t532\tnm"},  // the constants work in every field
      {{QStringLiteral("--degree")}, "set 3 atan2(1;1)/45\n", "3\t1\teV"},
  };
  for (const auto& c : cases) {
    const Outcome run = Drive(c.script, c.args);
    EXPECT_TRUE(Has(run.out, c.line)) << c.script << c.args.join(' ').toStdString() << "\n" << run.out;
  }
}

TEST_F(DriverScript, JsonWritesOneObjectPerPrint) {
  const Outcome run = Drive("print\nprint\n", {QStringLiteral("--json")});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string object =
      "{\"window\": \"spectral\", \"fields\": [{\"index\": 0, \"text\": \"800\", \"unit\": \"nm\", \"readOnly\": "
      "false, \"enabled\": true}, ";
  const std::string end =
      "\"texts\": {\"status\": \"index of refraction n=1 (vacuum), c=299792458 m/s\", \"region\": \" NIR\", "
      "\"colour\": \"#000000\", \"air\": \"air (n=1.000275)\"}}\n";
  const std::size_t split = run.out.find('\n') + 1;
  for (const std::string& line : {run.out.substr(0, split), run.out.substr(split)}) {
    EXPECT_TRUE(line.starts_with(object)) << line;
    EXPECT_TRUE(line.ends_with(end)) << line;
  }
}

TEST_F(DriverScript, AnErrorPrintsTheStateSoFarThenItsLineOnStandardError) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"set 0 532\nfrobnicate\nset 0 600\n", "korvalin: line 2: unknown command 'frobnicate'\n"},
      {"set 0 532\n\nleave zero\n", "korvalin: line 3: field number expected, not 'zero'\n"},
      {"set 0 532\nset 11 5\n", "korvalin: line 2: unknown field 11\n"},
      {"set 0 532\nunit 0 parsec\n", "korvalin: line 2: unknown unit 'parsec' of field 0\n"},
      {"set 0 532\nunit 0 #8\n", "korvalin: line 2: unknown unit '#8' of field 0\n"},
      {"set 0 532\npopup 0 cut\n", "korvalin: line 2: unknown item 'cut' in the pop-up menu of field 0\n"},
      {"set 0 532\npopup 0 paste\n", "korvalin: line 2: the item 'paste' is disabled\n"},
      {"set 0 532\nchoose glass BK7\n", "korvalin: line 2: this window has no list 'glass'\n"},
      {"set 0 532\nchoose medium water\n", "korvalin: line 2: unknown medium 'water' (vacuum, air or user VALUE)\n"},
      {"set 0 532\nclick NoSuchButton\n", "korvalin: line 2: unknown control 'NoSuchButton'\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Drive(c.script);
    EXPECT_EQ(run.status, 1) << c.script;
    EXPECT_EQ(run.err, c.error) << c.script;
    EXPECT_TRUE(run.out.starts_with("0\t532\tnm\n")) << c.script << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 15) << c.script << run.out;
  }
}

TEST_F(DriverScript, AChoiceTheWindowRefusesIsAnErrorOfItsLineWithItsReason) {
  const struct {
    const char* window;
    const char* script;
    const char* error;
  } cases[] = {
      {"refraction", "set 0 200\nchoose glass CaF2\nset 0 500\n",
       "korvalin: line 2: the list 'glass' refused CaF2: the formula holds from 0.23 to 9.7 µm\n"},
      {"refraction", "set 0 200\nchoose glass SF11\nset 0 500\n",
       "korvalin: line 2: the list 'glass' refused 'SF11'\n"},
      {"short-pulses", "set 0 200\nchoose glass SF11\nset 0 500\n",
       "korvalin: line 2: the list 'glass' refused 'SF11'\n"},
      {"refraction", "set 0 200\nchoose glass no such glass\nset 0 500\n",
       "korvalin: line 2: unknown item 'no such glass' of the list 'glass'\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = DriveWindow(c.window, c.script);
    EXPECT_EQ(run.status, 1) << c.window << ": " << c.script;
    EXPECT_EQ(run.err, c.error) << c.window << ": " << c.script;
    // The state at the error: the glass before, the line after not run.
    EXPECT_TRUE(run.out.starts_with("0\t200\tnm\n")) << c.script << run.out;
    EXPECT_EQ(run.out.find("material\t"), std::string::npos) << c.script << run.out;
  }
}

TEST_F(DriverScript, HelpPrintsTheUsageWithEveryWindowAndRunsNothing) {
  const Outcome run = Drive("set 0 532\n", {QStringLiteral("--help")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("usage: korvalin")) << run.out;
  EXPECT_NE(
      run.out.find("spectral, decibel, refraction, fabry-perot, focussing, short-pulses, pulse-trains, gaussian-beam, "
                   "dispersion-budget, phase-matching, laser"),
      std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("532"), std::string::npos) << run.out;
}

TEST_F(DriverScript, UsageErrorsExitWithStatusTwo) {
  const struct {
    QStringList args;
    const char* start;
  } cases[] = {
      {{QStringLiteral("--colour")}, "korvalin: unknown argument '--colour'\nusage:"},
  };
  for (const auto& c : cases) {
    const Outcome run = Drive("", c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with(c.start)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(DriverScript, DecibelScalesByTheirListsOrByTheLevelsUnitLists) {
  const Outcome run = DriveWindow("decibel",
                                  "print\n"
                                  "choose power-scale dBm\n"
                                  "unit 7 dBmV\n"
                                  "print\n"
                                  "unit 3 dBf\n"
                                  "choose voltage-scale dBv\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string start =
      "0\t1\tW\n1\t1\tW\n2\t1\t\n3\t0\tdB\n4\t7.0710678\tV\n5\t1\tV\n6\t7.0710678\t\n"
      "7\t16.9897\tdB\n8\t50\tOhm\n";
  const std::string scaled =
      "0\t1\tW\n1\t1\tmW\n2\t1000\t\n3\t30\tdBm\n4\t8.660254\tV\n5\t1\tmV\n6\t8660.254\t\n"
      "7\t78.75061\tdBmV\n8\t75\tOhm\n";
  EXPECT_EQ(run.out.substr(0, start.size() + scaled.size()), start + scaled);
  EXPECT_TRUE(Has(run.out, "3\t150\tdBf")) << run.out;
  EXPECT_TRUE(Has(run.out, "7\t29.99548\tdBv")) << run.out;
  EXPECT_TRUE(Has(run.out, "8\t600\tOhm")) << run.out;
}

TEST_F(DriverScript, PulseTrainsShowTheOverlapWarningAsStatus) {
  const Outcome run = DriveWindow("pulse-trains",
                                  "print\n"
                                  "choose shape sech^2\n"
                                  "unit 0 ns\n"
                                  "set 0 1\n"
                                  "set 2 400\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(
      run.out.starts_with("0\t100\tfs\n1\t117.4\tW\n2\t80\tMHz\n3\t12.5\tpJ\n4\t12.5\tns\n"
                          "5\t0.0008\t%\n6\t1\tmW\nstatus\t\n"))
      << run.out;
  EXPECT_TRUE(Has(run.out, "status\tWarning! Check for reasonable pulse separation. (Pulses crossing at 4.8% level)"))
      << run.out;
}

TEST_F(DriverScript, LaserGivesTheFluenceAtTheFocusAndTheMarginOfANanosecondPulse) {
  // A Q-switched 1064 nm laser: 10 ns at 10 Hz and 0.5 W, so 50 mJ; M² 1.5 through 200 mm.
  const Outcome run = DriveWindow("laser",
                                  "choose shape gaussian\n"
                                  "set 0 1064\n"
                                  "set 1 10 ns\n"
                                  "set 2 10 Hz\n"
                                  "set 3 0.5\n"
                                  "set 6 3\n"
                                  "set 7 1.5\n"
                                  "set 8 200\n"
                                  "print\n"
                                  "choose shape continuous wave\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // w0 = 1.5 · 1064 nm · 200 mm/(π · 3 mm) = 33.868 µm; F = 2E/(π w0²) = 2775.0 J/cm²; the
  // threshold 10 J/cm² at 10 ns gives a margin of 10/2775.0.
  for (const char* line : {"4\t5e7\tnJ", "9\t33.868\tum", "12\t2775\tJ/cm²", "18\t0.003604\t",
                           "status\tthe peak fluence lies above the damage threshold", "1\t\tfs", "18\t\t",
                           "status\ta continuous wave: no pulses, no damage margin"}) {
    EXPECT_TRUE(Has(run.out, line)) << line << "\n" << run.out;
  }
}

TEST_F(DriverScript, WindowsOfOneRunShareTheLaserAndOnlyTheFollowingOnesTakeIt) {
  const Outcome run = DriveWindow("laser",
                                  "set 0 1064\n"
                                  "window pulse-trains\n"
                                  "follow on\n"
                                  "window spectral\n"
                                  "window laser\n"
                                  "set 1 50\n"
                                  "window pulse-trains\n"
                                  "print\n"
                                  "window spectral\n"
                                  "print\n"
                                  "follow on\n"
                                  "print\n"
                                  "window decibel\n"
                                  "follow on\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 14: the window 'decibel' has nothing to take from the laser"), std::string::npos)
      << run.err;
  // The pulse trains took 50 fs, 80 MHz and 2 W; the spectral window took 1064 nm only when asked.
  for (const char* line : {"0\t50\tfs", "6\t2000\tmW\nstatus\tfollows the laser", "0\t800\tnm", "0\t1064\tnm",
                           "status\tindex of refraction n=1 (vacuum), c=299792458 m/s; follows the laser"}) {
    EXPECT_TRUE(Has(run.out, line)) << line << "\n" << run.out;
  }
  EXPECT_LT(run.out.find("0\t800\tnm\n"), run.out.find("0\t1064\tnm\n")) << run.out;
}

// Every field of a run reads the laser's quantities by name, in SI units, as the laser is now,
// whichever window changed it.
TEST_F(DriverScript, AFieldReadsTheLaserByName) {
  const Outcome run = DriveWindow("laser",
                                  "set 3 2\n"
                                  "window pulse-trains\n"
                                  "set 3 laser_E/1n nJ\n"
                                  "print\n"
                                  "window laser\n"
                                  "choose shape continuous wave\n"
                                  "window pulse-trains\n"
                                  "set 3 laser_E/1n+1 nJ\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // 2 W at 80 MHz: 25 nJ (shown in pJ), whatever the pulse-train window had; a continuous wave has no pulse
  // energy, so the field keeps what it showed, as for any expression without a value.
  const std::size_t first = run.out.find("3\t25000\tpJ\n");
  ASSERT_NE(first, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("3\t25000\tpJ\n", first + 1), std::string::npos) << run.out;
}

TEST_F(DriverScript, FollowTakesOnOrOffAndAnUnknownWindowIsNamed) {
  for (const auto& [script, error] : {std::pair{"follow maybe\n", "follow takes on or off, not 'maybe'"},
                                      std::pair{"window lasers\n", "unknown window 'lasers' (spectral, decibel"}}) {
    const Outcome run = DriveWindow("pulse-trains", script);
    EXPECT_EQ(run.status, 1) << script;
    EXPECT_NE(run.err.find(error), std::string::npos) << script << run.err;
  }
}

TEST_F(DriverScript, RefractionShowsTotalReflectionUntilThePanelIsClicked) {
  const Outcome run =
      DriveWindow("refraction", "print\nset 3 45\nprint\nclick Panel1\nchoose glass fused silica\nprint\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string start =
      "0\t800\tnm\n1\t1.5107762\t\n2\t0\t°\n3\t0\t°\n4\t4.139\t%\n5\t95.86\t%\n6\t4.139\t%\n7\t95.86\t%\n"
      "8\t56.499\t°\nstatus\t\npanels\thidden\n";
  EXPECT_TRUE(run.out.starts_with(start)) << run.out;
  EXPECT_TRUE(run.out.find("2\t0\t°\n3\t45\t°\n") != std::string::npos) << run.out;
  EXPECT_TRUE(run.out.find("panels\tvisible\n") != std::string::npos) << run.out;
  EXPECT_TRUE(
      run.out.ends_with("1\t1.4533173\t\n2\t0\t°\n3\t0\t°\n4\t3.414\t%\n5\t96.59\t%\n6\t3.414\t%\n"
                        "7\t96.59\t%\n8\t55.469\t°\nstatus\t\npanels\thidden\n"))
      << run.out;
}

TEST_F(DriverScript, RefractionSaysWhenTheGlassReachesNoTypedIndex) {
  const Outcome run = DriveWindow("refraction", "set 1 1.6\nprint\nset 1 1.5\nprint\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("0\t300\tnm\n1\t1.6\t\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "status\tn = 1.6 lies outside what BK7 reaches from 0.3 to 3 µm")) << run.out;
  EXPECT_TRUE(Has(run.out, "0\t1601.63\tnm")) << run.out;
  EXPECT_TRUE(run.out.ends_with("\nstatus\t\npanels\thidden\n")) << run.out;
}

TEST_F(DriverScript, ShortPulsesChooseShapeAndGlass) {
  const Outcome run = DriveWindow("short-pulses", "print\nchoose shape sech^2\nchoose glass air\nset 0 200\nprint\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string start =
      "0\t800\tnm\n1\t94.14513\tnm\n2\t10\tfs\n3\t14.142271\tfs\n4\t1\tcm\n5\t1.5107762\t\n"
      "6\t1.9637279e8\tm/s\n7\t44.651795\tfs^2/mm\n8\t15.107762\tmm\n9\t50.923551\tps\n10\t446.51795\tfs^2\n"
      "11\t124.2\tfs\n12\t175.65\tfs\n13\t5.4774\t\ntbp\t0.441\n";
  EXPECT_TRUE(run.out.starts_with(start)) << run.out;
  const std::string after = run.out.substr(std::min(start.size(), run.out.size()));
  // Air has no index below its pole: 200 nm is refused and 800 nm stays.
  for (const char* line : {"0\t800\tnm", "2\t7.138322\tfs", "3\t11.01253\tfs", "tbp\t0.3148"}) {
    EXPECT_TRUE(Has(after, line)) << line << "\n" << after;
  }
}

TEST_F(DriverScript, GlassListsTakeEveryMaterialAndTheUsersFaultyLinesGoToStandardError) {
  QDir(appdata.path()).mkpath(QStringLiteral("Korvalin"));
  QFile file(appdata.filePath(QStringLiteral("Korvalin/materials.lst")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("mine 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5 me\nbroken 1 2\n");
  file.close();
  const Outcome run =
      DriveWindow("refraction", "choose glass CaF2\nprint\nchoose glass sapphire (o)\nset 0 6000\nprint\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "1\t1.4305293\t")) << run.out;
  EXPECT_TRUE(Has(run.out, "material\tCaF2: I. H. Malitson 1963, 0.23 to 9.7 µm, relative to air")) << run.out;
  EXPECT_TRUE(Has(run.out, "0\t800\tnm")) << "6000 nm refused\n" << run.out;
  EXPECT_TRUE(Has(run.out, "note\tsapphire (o): the formula holds from 0.2 to 5 µm")) << run.out;
  EXPECT_NE(run.err.find("materials.lst, line 2: B2 is missing, the line is skipped"), std::string::npos) << run.err;

  const Outcome mine = DriveWindow("short-pulses", "choose glass mine\n");
  EXPECT_EQ(mine.status, 0) << mine.err;
  EXPECT_TRUE(Has(mine.out, "material\tmine: me, 0.3 to 2.5 µm, relative to air")) << mine.out;
  EXPECT_EQ(DriveWindow("short-pulses", "choose glass — crystals —\n").status, 1) << "a heading is no item to choose";
}

TEST_F(DriverScript, FabryPerotThroughputPopUpAndFixedAir) {
  const Outcome run = DriveWindow("fabry-perot",
                                  "print\n"
                                  "type 9 64\n"
                                  "popup 9 calculate reflectivity\n"
                                  "type 9 60,5\n"
                                  "popup 9 calculate losses\n"
                                  "choose medium air\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string start =
      "0\t100\tmm\n1\t0.74948114\tGHz\n2\t0.025\t1/cm\n3\t1.4989623\tGHz\n4\t0.05\t1/cm\n"
      "5\t85.477364\t%\n6\t73.133659\t%\n7\t10\t\n8\t24.5\t%\n9\t49\t%\n10\t99\t%\n11\t0.3\t%\n"
      "status\tindex of refraction n=1 (vaccum), c=299792458 m/s\n"
      "air\tair (n=1.000277)\n";
  EXPECT_TRUE(run.out.starts_with(start)) << run.out;
  const std::string end = run.out.substr(start.size());
  for (const char* line : {"9\t60.5\t%", "10\t98.5\t%", "3\t1.4985472\tGHz", "0\t100\tmm",
                           "status\tindex of refraction n=1.000277 (air), c=299709438.48554 m/s"}) {
    EXPECT_TRUE(Has(end, line)) << line << "\n" << end;
  }
}

TEST_F(DriverScript, FocussingRegimesAndAirAtTheWavelength) {
  const Outcome run = DriveWindow("focussing",
                                  "print\n"
                                  "set 6 0.5\n"
                                  "print\n"
                                  "choose medium air\n"
                                  "set 4 400\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string start =
      "0\t0.5\t\n1\t1\t\n2\t5\tmm\n3\t5\tmm\n4\t800\tnm\n5\t50\t%\n6\t5\tmm\n7\t8.493\tmm\n"
      "8\t849.9\tnm\n9\t1370\tnm\n10\t0.53116\t\n11\t50\t%\n"
      "status\tindex of refraction n=1 (vaccum), c=299792458 m/s\n"
      "air\tair (n=1.000275)\n"
      "regime\t(truncated gaussian regime)\n";
  EXPECT_TRUE(run.out.starts_with(start)) << run.out;
  EXPECT_TRUE(Has(run.out, "regime\t(pure gaussian regime)")) << run.out;
  EXPECT_TRUE(Has(run.out, "air\tair (n=1.000283)")) << run.out;
  EXPECT_TRUE(Has(run.out, "4\t400\tnm")) << run.out;
  EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
}

TEST_F(DriverScript, DispersionBudgetAddsMovesSwitchesAndSolvesElements) {
  // Fields 0 to 11 are the pulse, the totals and the output; element 1's fields follow from 12.
  const Outcome run = DriveWindow("dispersion-budget",
                                  "add glass BK7 10 mm\n"
                                  "print\n"
                                  "add mirrors 4 -50 fs^2\n"
                                  "add grating-pair 1200 30 10 mm single\n"
                                  "print\n"
                                  "off 3\n"
                                  "print\n"
                                  "on 3\n"
                                  "move 3 1\n"
                                  "solve 1\n"
                                  "print\n"
                                  "remove 1\n"
                                  "remove 1\n"
                                  "remove 1\n"
                                  "add fixed 446.51795 fs^2\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* line : {// 10 mm BK7: its GDD in all, then the element's own (its fields 12 to 15).
                           "5\t446.51797\tfs^2", "elements\t1 glass BK7", "15\t446.51797\tfs^2",
                           // With the mirrors and the grating pair, single pass.
                           "elements\t1 glass BK7, 2 mirrors, 3 grating-pair", "5\t-18404.015\tfs^2",
                           // Switched off, the pair leaves the glass and the mirrors.
                           "elements\t1 glass BK7, 2 mirrors, 3 grating-pair off", "5\t246.51797\tfs^2",
                           // The pair moved first and solved: its separation for zero GDD.
                           "elements\t1 grating-pair, 2 glass BK7, 3 mirrors", "14\t0.13217744\tmm",
                           // 10 fs through 446.51795 fs^2: the exact duration.
                           "elements\t1 fixed", "9\t124.205\tfs"}) {
    EXPECT_TRUE(Has(run.out, line)) << line << "\n" << run.out;
  }
  const Outcome wrong = DriveWindow("dispersion-budget", "add glass unobtainium 1 mm\n");
  EXPECT_NE(wrong.status, 0);
  EXPECT_TRUE(Has(wrong.err, "korvalin: line 1: unknown material 'unobtainium'")) << wrong.err;
  const Outcome none = DriveWindow("dispersion-budget", "remove 1\n");
  EXPECT_TRUE(Has(none.err, "korvalin: line 1: no element '1' (the list is empty)")) << none.err;
  const Outcome other = DriveWindow("spectral", "add glass BK7 1 mm\n");
  EXPECT_TRUE(Has(other.err, "korvalin: line 1: unknown command 'add'")) << other.err;
}

TEST_F(DriverScript, DispersionBudgetUndoesAndRedoesEachChangeOfAScript) {
  const Outcome run = DriveWindow("dispersion-budget",
                                  "add glass BK7 10 mm\n"
                                  "set 2 12\n"
                                  "add mirrors 4 -50 fs^2\n"
                                  "undo\n"
                                  "print\n"
                                  "undo\n"
                                  "print\n"
                                  "redo\n"
                                  "redo\n"
                                  "print\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The mirrors taken back, then the typed duration; both made again.
  const std::size_t first = run.out.find("elements\t1 glass BK7\n");
  const std::size_t second = run.out.find("2\t10\tfs", first);
  const std::size_t third = run.out.find("elements\t1 glass BK7, 2 mirrors", second);
  EXPECT_NE(first, std::string::npos) << run.out;
  EXPECT_NE(second, std::string::npos) << run.out;
  EXPECT_NE(third, std::string::npos) << run.out;
  EXPECT_TRUE(Has(run.out, "2\t12\tfs")) << run.out;
  const Outcome nothing = DriveWindow("dispersion-budget", "undo\n");
  EXPECT_TRUE(Has(nothing.err, "korvalin: line 1: nothing to undo")) << nothing.err;
}

TEST_F(DriverScript, GaussianBeamPrintsThePlaneWavefrontAsInfinityAndFocussesThroughTheLens) {
  const QTemporaryDir folder;
  const std::string csv = folder.filePath(QStringLiteral("beam.csv")).toStdString();
  const Outcome run = DriveWindow("gaussian-beam",
                                  "print\n"
                                  "set 7 2952.624\n"
                                  "unit 10 #3\n"
                                  "set 13 -100\n"
                                  "print\n"
                                  "set 7 0\n"
                                  "set 1 0.5\n"
                                  "choose medium user 1.5\n"
                                  "print\n"
                                  "plot " +
                                      csv + "\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string start =
      "0\t1064\tnm\n1\t1\t\n2\t1\tmm\n3\t2\tmm\n4\t2952.62\tmm\n5\t0.338682\tmrad\n"
      "6\t0.338682\tmm·mrad\n7\t0\tmm\n8\t1\tmm\n9\t∞\tm\n10\t0\trad\n11\t100\t%\n12\t0\tmm\n"
      "13\t100\tmm\n14\t33.8488\tum\n15\t99.8854\tmm\n16\t3.38294\tmm\n17\t10.0057\tmrad\n"
      "status\tindex of refraction n=1 (vacuum), c=299792458 m/s\n"
      "air\tair (n=1.000274)\n";
  EXPECT_TRUE(run.out.starts_with(start)) << run.out;
  const std::string after = run.out.substr(start.size());
  // One Rayleigh range from the waist; a diverging lens leaves a virtual waist before it.
  for (const char* line : {"8\t1.41421\tmm", "9\t5.90525\tm", "10\t45\t°", "11\t50\t%", "15\t-99.8854\tmm",
                           // M² below 1 is refused; in glass of 1.5 the Rayleigh range grows by 1.5.
                           "9\t∞\tm\n10\t0\t°", "1\t1\t", "4\t4428.94\tmm",
                           "status\tindex of refraction n=1.5 (user defined), c=199861638.666667 m/s"}) {
    EXPECT_TRUE(Has(after, line)) << line << "\n" << after;
  }
  EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
  QFile file(QString::fromStdString(csv));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << csv;
  const QByteArray data = file.readAll();
  EXPECT_TRUE(data.startsWith("distance from the waist (m),beam radius (mm)") &&
              data.contains("distance behind the lens"))
      << data.toStdString();
}

TEST_F(DriverScript, PhaseMatchingChoosesItsListsByNameAndSaysWhereNothingMatches) {
  const Outcome run = DriveWindow("phase-matching",
                                  "print\n"
                                  "choose crystal KDP\n"
                                  "choose type type II (eoe)\n"
                                  "print\n"
                                  "choose crystal LiNbO3 (5% MgO)\n"
                                  "choose type type 0 (eee)\n"
                                  "set 3 303.15 K\n"
                                  "set 0 1550\n"
                                  "print\n"
                                  "choose crystal BBO\n"
                                  "choose type type I (ooe)\n"
                                  "set 0 360\n"
                                  "print\n"
                                  "choose process sum frequency\n"
                                  "choose crystal quartz\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("unknown item 'quartz' of the list 'crystal'"), std::string::npos) << run.err;
  // BBO type I at 1064 nm: 22.83° (D. N. Nikogosyan 2005); KDP type II: 59.1° (F. Zernike 1964);
  // 5 % MgO:LiNbO3 at 1550 nm and 30 °C: 19.37 µm (O. Gayer et al. 2008).
  for (const char* line :
       {"0\t1064\tnm\n1\t1064\tnm\n2\t532\tnm\n3\t20\t°C\n4\t1\tmm\n5\t22.8329\t°", "3\t30\t°C",
        "status\tphase-matched at θ = 22.83°, φ = 90.00°", "process\tsecond harmonic", "5\t59.1295\t°",
        "19\t19.373\tum", "status\tquasi-phase-matched in PPLN (MgO) with a first-order period of 19.373 µm",
        "status\tno phase matching in this crystal: a wave lies outside BBO's range, 0.188 to 5.2 µm"}) {
    EXPECT_TRUE(Has(run.out, line)) << line << "\n" << run.out;
  }
  EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
}

TEST_F(DriverScript, AFieldTakesAValueTypedWithItsUnit) {
  const Outcome run = Drive("set 0 1.064 um\nprint\nset 0 532n\nprint\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "0\t1064\tnm")) << run.out;
  EXPECT_TRUE(Has(run.out, "1\t281.75983\tTHz")) << run.out;
  EXPECT_TRUE(Has(run.out, "0\t5.32e-7\tnm")) << run.out;
  EXPECT_TRUE(Has(run.out, "note\t532n = 5.32e-7 nm; for 532 nm type 532 nm")) << run.out;
}

// A statement typed with a unit takes effect once: k counts its runs.
TEST_F(DriverScript, AStatementTypedWithAUnitRunsOnce) {
  const Outcome run = Drive("set 0 set k:=500\nset 0 set k:=k+1 nm\nprint\nset 0 set k:=k+1 um\nset 0 k\nprint\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "0\t501\tnm")) << run.out;
  EXPECT_TRUE(Has(run.out, "0\t502\tnm")) << run.out;
}

TEST_F(DriverScript, PlotWritesTheWindowsPlotInTheFormatOfItsName) {
  const QTemporaryDir folder;
  const std::string svg = folder.filePath(QStringLiteral("fringes.svg")).toStdString();
  const std::string csv = folder.filePath(QStringLiteral("fringes.csv")).toStdString();
  const Outcome run = DriveWindow("fabry-perot", "set 10 90\nplot " + svg + "\nplot " + csv + "\n");
  EXPECT_EQ(run.status, 0) << run.err;
  QFile svgFile(QString::fromStdString(svg));
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly)) << svg;
  EXPECT_TRUE(svgFile.readAll().contains("<svg"));
  QFile csvFile(QString::fromStdString(csv));
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly)) << csv;
  EXPECT_TRUE(csvFile.readLine().startsWith("frequency")) << csv;

  const std::string gif = folder.filePath(QStringLiteral("fringes.gif")).toStdString();
  const Outcome wrongName = DriveWindow("fabry-perot", "plot " + gif + "\n");
  EXPECT_EQ(wrongName.status, 1);
  EXPECT_NE(wrongName.err.find("line 1: The file " + gif + " was not saved"), std::string::npos) << wrongName.err;

  const Outcome noPlot = DriveWindow("decibel", "plot " + svg + "\n");
  EXPECT_EQ(noPlot.status, 1);
  EXPECT_NE(noPlot.err.find("line 1: This window has no plot."), std::string::npos) << noPlot.err;
}

TEST_F(DriverScript, TableWritesMarkdownOrTabSeparatedTextByTheNamesEnding) {
  const QTemporaryDir folder;
  const std::string md = folder.filePath(QStringLiteral("cavity.md")).toStdString();
  const std::string tsv = folder.filePath(QStringLiteral("cavity.TSV")).toStdString();
  const Outcome run = DriveWindow("spectral", "set 0 1030\ntable " + md + "\ntable " + tsv + "\n");
  EXPECT_EQ(run.status, 0) << run.err;
  QFile mdFile(QString::fromStdString(md));
  ASSERT_TRUE(mdFile.open(QIODevice::ReadOnly)) << md;
  const QByteArray markdown = mdFile.readAll();
  EXPECT_TRUE(markdown.startsWith("# ")) << markdown.toStdString();
  EXPECT_TRUE(markdown.contains("| 1030 | nm |")) << markdown.toStdString();
  QFile tsvFile(QString::fromStdString(tsv));
  ASSERT_TRUE(tsvFile.open(QIODevice::ReadOnly)) << tsv;
  const QByteArray tabbed = tsvFile.readAll();
  EXPECT_TRUE(tabbed.startsWith("caption\tvalue\tunit\n")) << tabbed.toStdString();
  EXPECT_TRUE(tabbed.contains("\t1030\tnm\n")) << tabbed.toStdString();

  const std::string txt = folder.filePath(QStringLiteral("cavity.txt")).toStdString();
  const Outcome wrongName = DriveWindow("spectral", "table " + txt + "\n");
  EXPECT_EQ(wrongName.status, 1);
  EXPECT_NE(wrongName.err.find("line 1: The table of " + txt + " was not written: the name must end in .md"),
            std::string::npos)
      << wrongName.err;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(txt)));
}

TEST_F(DriverScript, APlotWithNothingFiniteIsWrittenWithANoteAndAWarningButNoError) {
  const QTemporaryDir folder;
  const struct {
    const char* window;
    const char* script;  // then "plot FILE"
    bool warns;
  } cases[] = {
      // A spacing whose free spectral range no field can show is refused, so the fringes keep the
      // last one; a plot with nothing finite is written with a note at the plot and chart level.
      {"fabry-perot", "set 3 1e-308\n", false},
      // n² overflows: R_p at the internal Brewster angle was not a number.
      {"refraction", "set 1 1.4e154\n", false},
      {"refraction", "set 1 1e300\nset 2 45\n", false},
  };
  for (const auto& c : cases) {
    for (const char* name : {"p.csv", "p.svg"}) {
      const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
      const std::string script = std::string(c.script) + "plot " + path + "\n";
      const Outcome run = DriveWindow(c.window, script);
      EXPECT_EQ(run.status, 0) << c.window << ": " << script << run.err;
      const std::string warning = "korvalin: line 2: warning: 'Fabry-Perot transmission' has nothing finite to draw; " +
                                  path + " holds a note in its place\n";
      EXPECT_EQ(run.err.find(warning) != std::string::npos, c.warns) << c.window << ": " << script << run.err;
      if (!c.warns) {
        EXPECT_EQ(run.err, "") << c.window << ": " << script;
      }
      QFile file(QString::fromStdString(path));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
      const QByteArray bytes = file.readAll();
      EXPECT_FALSE(bytes.contains("nan")) << c.window << ": " << script;
      EXPECT_EQ(bytes.contains("nothing finite to draw"), c.warns) << c.window << ": " << script;
    }
  }
}

#ifdef __linux__
// A write that cannot happen is an error of its line; the old file, a link and what it points to
// stay as they were, and no stub or temporary file is left. The pipe and the device are made in a
// folder of the test's own, so a driver that replaced them harms nothing else.
TEST_F(DriverScript, TableAndPlotReportAFailedWriteAndLeaveTheTargetAsItWas) {
  namespace fs = std::filesystem;
  enum class Target { FullDisk, Pipe, LinkToPipe, LinkToDevice, Folder };
  const struct {
    const char* window;
    const char* command;
    const char* name;
    Target target;
    const char* says;  // %1 the file, %2 what the link points to
  } cases[] = {
      {"spectral", "table", "t.md", Target::FullDisk, "The table of %1 was not written: File too large."},
      {"spectral", "table", "t.tsv", Target::Pipe,
       "The table of %1 was not written: it is a pipe, not a regular file."},
      {"spectral", "table", "t.md", Target::LinkToPipe,
       "The table of %1 was not written: it links to %2, a pipe, not a regular file."},
      {"spectral", "table", "t.md", Target::LinkToDevice,
       "The table of %1 was not written: it links to %2, a device, not a regular file."},
      {"spectral", "table", "t.md", Target::Folder, "The table of %1 was not written: Is a directory."},
      {"fabry-perot", "plot", "p.csv", Target::FullDisk, "The file %1 was not saved: File too large."},
      {"fabry-perot", "plot", "p.svg", Target::LinkToPipe,
       "The file %1 was not saved: it links to %2, a pipe, not a regular file."},
      {"fabry-perot", "plot", "p.png", Target::LinkToDevice,
       "The file %1 was not saved: it links to %2, a device, not a regular file."},
      {"fabry-perot", "plot", "p.png", Target::Folder, "The file %1 was not saved: Is a directory."},
  };
  for (const auto& c : cases) {
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    const fs::path path = folder.filePath(QString::fromLatin1(c.name)).toStdString();
    const fs::path pointed = elsewhere.filePath(QStringLiteral("target")).toStdString();
    const std::string label = std::string(c.command) + " " + c.name + " (case " + std::to_string(&c - cases) + ")";
    switch (c.target) {
      case Target::FullDisk:
        std::ofstream(path) << "old";
        break;
      case Target::Pipe:
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << label;
        break;
      case Target::LinkToPipe:
        ASSERT_EQ(mkfifo(pointed.c_str(), 0600), 0) << label;
        fs::create_symlink(pointed, path);
        break;
      case Target::LinkToDevice:
        // A device like /dev/null, made here; only where the test may make devices.
        if (mknod(pointed.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) continue;
        fs::create_symlink(pointed, path);
        break;
      case Target::Folder:
        fs::create_directory(path);
        break;
    }
    const fs::file_type pointedType = fs::symlink_status(pointed).type();
    std::optional<calculator::testing::FileSizeLimit> limit;  // the driver started below inherits it
    if (c.target == Target::FullDisk) limit.emplace(16);
    const Outcome run = DriveWindow(c.window, std::string(c.command) + " " + path.string() + "\n");
    limit.reset();
    EXPECT_EQ(run.status, 1) << label << ": " << run.err;
    const std::string says =
        "korvalin: line 1: " + QString::fromLatin1(c.says).arg(path.c_str(), pointed.c_str()).toStdString();
    EXPECT_NE(run.err.find(says), std::string::npos) << label << ": " << run.err;
    switch (c.target) {
      case Target::FullDisk: {
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old") << label;
        break;
      }
      case Target::Pipe:
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::fifo) << label;
        break;
      case Target::LinkToPipe:
      case Target::LinkToDevice:
        EXPECT_TRUE(fs::is_symlink(path)) << label;
        EXPECT_EQ(fs::symlink_status(pointed).type(), pointedType) << label;
        break;
      case Target::Folder:
        EXPECT_TRUE(fs::is_directory(path)) << label;
        break;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path().toStdString()), fs::directory_iterator()), 1)
        << label << ": a stub or temporary file is left";
  }
}
#endif

}  // namespace
}  // namespace korvalin::app

int main(int argc, char** argv) {
  if (korvalin::app::WantsWindowDriver(argc, argv)) return korvalin::app::RunWindowDriver(argc, argv);
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
