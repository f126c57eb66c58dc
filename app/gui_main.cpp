// korvalin-gui: starts the engine and the windows, runs the message loop, then shuts the engine down.
#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "app/buffered_io.hpp"
#include "app/program_icon.hpp"
#include "app/window_driver.hpp"
#include "calculator/funk_list.hpp"
#include "calculator/mini_rechner.hpp"
#include "calculator/optics_windows.hpp"
#include "calculator/rechner.hpp"
#include "calculator/rechner_info.hpp"
#include "calculator/var_list.hpp"
#include "engine/service.hpp"
#include "fields/calculator_link.hpp"
#include "fields/index_dialog.hpp"
#include "fields/optics_window.hpp"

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
  QApplication::setWindowIcon(korvalin::app::ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVALIN_APP_ID));  // the menu entry of these windows

  int status = 0;
  {
    // The calculator first: it reads the definition files and settings that the windows after
    // it find in place when they are created. All but the calculator start hidden.
    TRechner rechner;
    TForm2 form2;
    TForm3 form3(rechner);
    TForm4 form4(rechner);
    TForm5 form5(rechner);
    korvalin::fields::CalculatorLinkTo link(rechner);
    korvalin::fields::TIndexForm indexForm;  // the one index dialog every optics window shares
    std::vector<std::unique_ptr<korvalin::fields::OpticsWindow>> opticsWindows;
    for (const OpticsWindowRow& row : OpticsWindowRows()) {
      opticsWindows.push_back(row.create(indexForm, &link));
      rechner.AttachWindow(row.companion, opticsWindows.back().get());
    }

    rechner.AttachHelp(
        &form2, [&form2](const QString& heading) { form2.ScrollTo(heading); },
        [&form2](const QString& version) { form2.SetVersion(version); });
    rechner.AttachWindow(Companion::Functions, &form3, [&form3] { form3.RefreshList(); });
    rechner.AttachWindow(Companion::Variables, &form4, [&form4] { form4.RefreshList(); });
    rechner.AttachMini(&form5, [&form5](const QString& text) { form5.TakeInput(text); });

    rechner.show();
    status = QApplication::exec();
  }
  korvalin::ShutdownEngine();
  return status;
}
