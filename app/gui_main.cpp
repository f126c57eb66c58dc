// korvalin-gui: starts the engine and the windows, runs the message loop, then shuts the engine down.
#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include "app/buffered_io.hpp"
#include "app/program_icon.hpp"
#include "app/program_windows.hpp"
#include "app/window_driver.hpp"
#include "app/workspace.hpp"
#include "calculator/rechner.hpp"
#include "engine/service.hpp"

int main(int argc, char* argv[]) {
  using namespace korvalin::calculator;
  // Before anything opens a file: the window driver reads its script from standard input.
  korvalin::app::KeepStandardInputOpen();
  // "--window NAME" scripts one optics window off-screen instead of opening the calculator.
  if (korvalin::app::WantsWindowDriver(argc, argv)) return korvalin::app::RunWindowDriver(argc, argv);
  korvalin::StartEngine();
  // Without a display Qt gives up with a fatal message and aborts; say what happened and end
  // with a failure status instead.
  const QtMessageHandler previousHandler =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtFatalMsg) {
          std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
          return;
        }
        std::cerr << "korvalin: cannot open a window: " << message.toStdString()
                  << "\nkorvalin: without a display, use korvalin -e, --batch or --window\n";
        std::_Exit(1);
      });
  QApplication app(argc, argv);
  qInstallMessageHandler(previousHandler);
  // Numbers are written with a decimal point whatever the user's locale. QApplication has just
  // taken the locale from the environment, so this has to come after it.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  // The application's title, as the desktop and the message boxes show it. A display name would
  // also be appended to every window's own caption ("Korvalin — Korvalin - ..."), so it is the
  // application name that carries it.
  QApplication::setApplicationName(QStringLiteral("Korvalin - The Optics Calculator"));
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVALIN_APP_ID));  // the menu entry of these windows

  int status = 0;
  {
    // The calculator first: it reads the definition files and settings that the windows after
    // it find in place when they are made. Only the calculator shows; every other window is made
    // or shown when the user first opens it.
    TRechner rechner;
    korvalin::app::Workspace workspace(rechner);
    korvalin::app::ProgramWindows windows(rechner, workspace);
    rechner.show();
    // Decoding the icon's six PNGs costs more than building the calculator: the window is shown
    // first and takes its icon as soon as the message loop runs.
    QTimer::singleShot(0, &rechner, [] { QApplication::setWindowIcon(korvalin::app::ProgramIcon()); });
    status = QApplication::exec();
  }
  korvalin::ShutdownEngine();
  return status;
}
