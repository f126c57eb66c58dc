// korvalin-gui: starts the engine and the windows, runs the message loop, then shuts the engine down.
#include <QApplication>
#include <QLocale>
#include <clocale>

#include "calculator/rechner.hpp"
#include "engine/service.hpp"

int main(int argc, char* argv[]) {
  korvalin::StartEngine();
  QApplication app(argc, argv);
  // Numbers are written with a decimal point whatever the user's locale. QApplication has just
  // taken the locale from the environment, so this has to come after it.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  QApplication::setApplicationDisplayName(QStringLiteral("Korvalin - The Optics Calculator"));

  int status = 0;
  {
    // The calculator first: it reads the definition files and settings that the windows after
    // it (help, lists, mini, optics) find in place when they are created.
    korvalin::calculator::TRechner rechner;
    rechner.show();
    status = QApplication::exec();
  }
  korvalin::ShutdownEngine();
  return status;
}
