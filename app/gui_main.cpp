// korvalin-gui: starts the engine and the windows, then runs the message loop.
#include <QApplication>
#include <QMainWindow>

#include "engine/service.hpp"

int main(int argc, char* argv[]) {
  korvalin::StartEngine();
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Korvalin - The Optics Calculator"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Korvalin"));
  window.resize(535, 360);
  window.show();
  const int status = QApplication::exec();
  korvalin::ShutdownEngine();
  return status;
}
