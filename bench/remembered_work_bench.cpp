// What "remember my work" costs, on Qt's offscreen platform: the calculator's start with nothing
// remembered (the reference) and with five open optics windows and 1,000 history lines
// remembered, until the calculator is shown and its first events are handled (the remembered
// windows then still come back, one a turn of the event loop) and until every window is back; and
// the save after a calculation, with that much work, which runs off the typing path once the
// keystroke's handler is done. Compare the starts as ratios: they run side by side in one process.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/program_windows.hpp"
#include "calculator/rechner.hpp"
#include "engine/service.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_actions.hpp"
#include "optics/optics_windows.hpp"

namespace {

using korvalin::calculator::TRechner;

constexpr std::string_view kOpenWindows[] = {"spectral", "fabry-perot", "focussing", "short-pulses", "gaussian-beam"};
constexpr int kCalculations = 500;  // an input and a result each: 1,000 lines

// A calculator and its windows on settings and a data folder of their own.
struct Program {
  explicit Program(const QString& folder, bool waitForWindows = true)
      : rechner([folder] {
          return std::make_unique<QSettings>(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        }),
        workspace(rechner),
        windows(rechner, workspace) {
    rechner.show();
    QApplication::processEvents();
    while (waitForWindows && workspace.RestoringWork()) QApplication::processEvents();
  }
  void Calculate(const QString& text) {
    auto* edit = rechner.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  TRechner rechner;
  korvalin::app::Workspace workspace;
  korvalin::app::ProgramWindows windows;
};

// A data folder holding the remembered work of a full day, made once through the program itself.
const QTemporaryDir& RememberedDay() {
  static const QTemporaryDir folder;
  static const bool made = [] {
    setenv("APPDATA", folder.path().toStdString().c_str(), 1);
    Program day(folder.path());
    day.rechner.findChild<QAction*>(QStringLiteral("RememberWork1"))->trigger();
    for (int i = 0; i < kCalculations; ++i) day.Calculate(QStringLiteral("%1*1.5").arg(i));
    for (const std::string_view name : kOpenWindows) {
      const auto* row = korvalin::optics::FindOpticsWindow(name);
      day.rechner.findChild<QAction*>(QString::fromUtf8(row->menuName.data(), row->menuName.size()))->trigger();
      korvalin::fields::OpticsWindow* window = day.windows.OpticsIfMade(name);
      static_cast<void>(korvalin::fields::TypeIntoField(*window, 0, QStringLiteral("3"), true));
    }
    // Kept by the save after the last commit, as after a crash: a close would ask about the open windows.
    QApplication::processEvents();
    return true;
  }();
  static_cast<void>(made);
  return folder;
}

void Start(benchmark::State& state, bool remembered, bool waitForWindows) {
  const QTemporaryDir fresh;
  const QString folder = remembered ? RememberedDay().path() : fresh.path();
  setenv("APPDATA", folder.toStdString().c_str(), 1);
  for (auto _ : state) {
    auto program = std::make_unique<Program>(folder, waitForWindows);
    benchmark::DoNotOptimize(program.get());
    // The start alone is timed: the windows' end is not part of it.
    state.PauseTiming();
    program->workspace.FinishRestoringWork();
    // Nothing of the start is kept: the next one finds the same file.
    program->rechner.findChild<QAction*>(QStringLiteral("RememberWork1"))->setChecked(false);
    program.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void FreshStart(benchmark::State& state) { Start(state, false, true); }
void RememberedCalculatorShown(benchmark::State& state) { Start(state, true, false); }
void RememberedEveryWindowBack(benchmark::State& state) { Start(state, true, true); }

void SaveAfterACalculation(benchmark::State& state) {
  const QTemporaryDir copy;
  setenv("APPDATA", copy.path().toStdString().c_str(), 1);
  // The remembered day, copied, so the saves change nothing the starts read.
  QDir().mkpath(copy.filePath(QStringLiteral("Korvalin")));
  QFile::copy(RememberedDay().filePath(QStringLiteral("Korvalin/work.korvalin")),
              copy.filePath(QStringLiteral("Korvalin/work.korvalin")));
  QFile::copy(RememberedDay().filePath(QStringLiteral("settings.ini")), copy.filePath(QStringLiteral("settings.ini")));
  Program program(copy.path());
  for (auto _ : state) {
    // The save the timer runs after the calculation's handler, alone.
    program.workspace.WorkChanged();
    QApplication::processEvents();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  korvalin::StartEngine();
  {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::RegisterBenchmark("start/fresh", FreshStart)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/remembered_five_windows_1000_lines/calculator_shown", RememberedCalculatorShown)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/remembered_five_windows_1000_lines/every_window_back",
                                 RememberedEveryWindowBack)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("save_after_a_calculation", SaveAfterACalculation)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  korvalin::ShutdownEngine();
  return 0;
}
