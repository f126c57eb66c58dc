// The main of every widget test program: the tests run inside a QApplication, on the offscreen platform
// unless told otherwise, and closing their windows never ends the application.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

namespace {

// The offscreen platform remarks on every raise, size hint and keyboard grab it cannot do; those
// remarks would bury the test output. Everything else still reaches the default handler.
QtMessageHandler defaultHandler = nullptr;

void QuietPlatformRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // Test discovery runs this program too, before ctest's environment applies; no test needs a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  defaultHandler = qInstallMessageHandler(QuietPlatformRemarks);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
