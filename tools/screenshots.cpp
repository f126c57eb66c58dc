// korvalin_screenshots OUTDIR [--dark]: pictures of the calculator, the spectral window and the
// focussing window with its plot, each with a few typical entries, as OUTDIR/calculator.png,
// OUTDIR/spectral.png and OUTDIR/focussing-plot.png; with --dark in a dark palette. Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another, with its own empty data folder and settings, so
// the user's definitions never show up in a picture.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <clocale>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/program_windows.hpp"
#include "calculator/rechner.hpp"
#include "calculator/settings_store.hpp"
#include "engine/service.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_actions.hpp"

namespace {

using korvalin::calculator::TRechner;

// What the calculator's history shows: a laser line, a user function and a plain expression.
constexpr std::array kCalculatorLines = {
    "set lambda := 1064n", "2*pi*299792458/lambda", "function gauss(x;w) := exp(-2*x^2/w^2)",
    "gauss(0,5m;1,5m)",    "2/sqrt(4+3.6^2)",
};

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  window.show();
  QApplication::processEvents();
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (window.grab().save(path)) return true;
  std::cerr << "korvalin_screenshots: cannot write " << path.toStdString() << '\n';
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool dark = argc == 3 && std::string_view(argv[2]) == "--dark";
  if (argc != 2 && !dark) {
    std::cerr << "usage: korvalin_screenshots OUTDIR [--dark]\n";
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir home;
  // An empty data folder: no definition files of the user's run.
  qputenv("APPDATA", home.path().toLocal8Bit());
  korvalin::StartEngine();
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  QApplication::setApplicationName(QStringLiteral("Korvalin - The Optics Calculator"));
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (dark) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 32));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(55, 55, 58));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(palette);
  }

  bool saved = false;
  {
    // Settings of this version already in place, so the first start does not open the help.
    const QString settingsPath = home.filePath(QStringLiteral("settings.ini"));
    QSettings(settingsPath, QSettings::IniFormat)
        .setValue(QStringLiteral("Version"), QString::fromLatin1(korvalin::calculator::kVersionText));
    TRechner rechner([settingsPath] { return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat); });
    // Every window as the program wires it, so the buttons show as they do in the program.
    korvalin::app::Workspace workspace(rechner);
    korvalin::app::ProgramWindows windows(rechner, workspace);
    rechner.show();
    for (const char* line : kCalculatorLines) {
      rechner.CurrentExpression = QString::fromLatin1(line);  // as the mini window hands a line over
      rechner.DoCalculation();
    }
    rechner.SetInputLine(QStringLiteral("sin 30"));

    korvalin::fields::OpticsWindow* spectral = &windows.Optics(*korvalin::optics::FindOpticsWindow("spectral"));
    // A frequency-doubled Nd:YAG line, in air.
    const bool entered =
        TypeIntoField(*spectral, 0, QStringLiteral("532"), true).empty() && Choose(*spectral, "medium", "air").empty();
    if (!entered) std::cerr << "korvalin_screenshots: the spectral window took no entries\n";

    // A beam as wide as the pupil, with its plot: the spot beside the window's estimate.
    korvalin::fields::OpticsWindow* focussing = &windows.Optics(*korvalin::optics::FindOpticsWindow("focussing"));
    focussing->PlotItem()->setChecked(true);
    const bool focussed = TypeIntoField(*focussing, 6, QStringLiteral("4"), true).empty();
    if (!focussed) std::cerr << "korvalin_screenshots: the focussing window took no entries\n";

    saved = entered && focussed && Save(rechner, out, QStringLiteral("calculator")) &&
            Save(*spectral, out, QStringLiteral("spectral")) && Save(*focussing, out, QStringLiteral("focussing-plot"));
  }
  korvalin::ShutdownEngine();
  return saved ? 0 : 1;
}
