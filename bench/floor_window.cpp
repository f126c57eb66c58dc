// The floor of start-up: a bare Qt main window with a menu bar, a tool bar, a list and a line
// edit, what any calculator built on Qt Widgets pays before it does anything of its own.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"numerical format", "conv.", "options", "windows"}) {
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("item"));
  }
  QToolBar* tools = window.addToolBar(QStringLiteral("tool bar"));
  for (const char* caption : {" M ", " R ", "C"}) tools->addAction(QString::fromLatin1(caption));
  auto* central = new QWidget(&window);
  auto* layout = new QVBoxLayout(central);
  auto* history = new QListWidget(central);
  history->addItem(QStringLiteral("Welcome"));
  layout->addWidget(history);
  layout->addWidget(new QLineEdit(central));
  window.setCentralWidget(central);
  window.resize(535, 360);
  window.show();
  return QApplication::exec();
}
