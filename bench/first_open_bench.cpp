// How long each optics window takes to open from its menu item the first time (made, laid out,
// mapped) and the second time (only shown again), on the display QT_QPA_PLATFORM names: run it
// under Xvfb with xcb (bench/first_open.sh) for the time to the mapped window.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/program_windows.hpp"
#include "calculator/rechner.hpp"
#include "calculator/settings_store.hpp"
#include "engine/service.hpp"
#include "fields/optics_window.hpp"
#include "optics/optics_windows.hpp"

namespace {

// Milliseconds from triggering the item until the window is on screen.
double OpenMs(QAction& item, const std::function<QWidget*()>& window) {
  QElapsedTimer clock;
  clock.start();
  item.trigger();
  for (;;) {
    QApplication::processEvents();
    QWidget* opened = window();
    if (opened != nullptr && opened->windowHandle() != nullptr && opened->windowHandle()->isExposed()) break;
    if (clock.elapsed() > 5000) return -1;
  }
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const QTemporaryDir home;
  qputenv("APPDATA", home.path().toLocal8Bit());
  korvalin::StartEngine();
  QApplication app(argc, argv);
  const QString settingsPath = home.filePath(QStringLiteral("settings.ini"));
  QSettings(settingsPath, QSettings::IniFormat)
      .setValue(QStringLiteral("Version"), QString::fromLatin1(korvalin::calculator::kVersionText));

  std::printf("%-14s  first opening  second opening   (ms, median of %d programs)\n", "window", runs);
  const auto rows = korvalin::optics::OpticsWindowRows();
  std::vector<std::vector<double>> first(rows.size());
  std::vector<std::vector<double>> second(rows.size());
  for (int run = 0; run < runs; ++run) {
    // A fresh calculator each run, so that every first opening is one.
    korvalin::calculator::TRechner rechner(
        [settingsPath] { return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat); });
    korvalin::app::Workspace workspace(rechner);
    korvalin::app::ProgramWindows windows(rechner, workspace);
    rechner.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QAction* item = rechner.findChild<QAction*>(
          QString::fromLatin1(rows[i].menuName.data(), static_cast<qsizetype>(rows[i].menuName.size())));
      if (item == nullptr) return 1;
      const auto window = [&windows, &rows, i]() -> QWidget* { return windows.OpticsIfMade(rows[i].name); };
      first[i].push_back(OpenMs(*item, window));
      window()->close();
      QApplication::processEvents();
      second[i].push_back(OpenMs(*item, window));
      window()->close();
      QApplication::processEvents();
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::printf("%-14s  %8.1f       %8.1f\n", std::string(rows[i].name).c_str(), Median(first[i]), Median(second[i]));
  }
  korvalin::ShutdownEngine();
  return 0;
}
