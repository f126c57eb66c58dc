// The shared fixture: engine started fresh, APPDATA and settings in a temporary folder.
#include "calculator_fixture.hpp"

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/service.hpp"

namespace korvalin::calculator::testing {

void CalculatorTest::SetUp() {
  ASSERT_TRUE(temp.isValid());
  if (const char* appdata = std::getenv("APPDATA")) savedAppdata_ = appdata;
  setenv("APPDATA", temp.path().toStdString().c_str(), 1);
  StartEngine();
}

void CalculatorTest::TearDown() {
  Discard();
  ShutdownEngine();
  if (savedAppdata_) {
    setenv("APPDATA", savedAppdata_->c_str(), 1);
  } else {
    unsetenv("APPDATA");
  }
}

TRechner& CalculatorTest::Create() {
  Discard();
  const QString settingsFile = temp.filePath(QStringLiteral("settings.ini"));
  Dialogs dialogs{[this](QWidget*, const QString& question) {
                    questions << question;
                    return answerYes;
                  },
                  [this](QWidget*, const QString& message) { errors << message; },
                  [this](QWidget*, const QString& question) {
                    questions << question;
                    return changedFileAnswer;
                  },
                  [this](QWidget*, const QString& suggested) {
                    questions << suggested;
                    return saveFileAnswer;
                  }};
  window = std::make_unique<TRechner>(
      [settingsFile] { return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat); }, std::move(dialogs));
  workspace = std::make_unique<app::Workspace>(*window);
  return *window;
}

void CalculatorTest::ShowActive() {
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

TRechner& CalculatorTest::Open() {
  Create();
  ShowActive();
  return *window;
}

void CalculatorTest::Discard() {
  workspace.reset();
  window.reset();
}

QLineEdit& CalculatorTest::Edit1() const { return *window->findChild<QLineEdit*>(QStringLiteral("Edit1")); }

QListWidget& CalculatorTest::ListBox1() const { return *window->findChild<QListWidget*>(QStringLiteral("ListBox1")); }

QAction& CalculatorTest::Action(const char* name) const {
  auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
  if (action == nullptr) throw std::runtime_error(std::string("no action ") + name);
  return *action;
}

QToolButton& CalculatorTest::Button(const char* name) const {
  auto* button = window->findChild<QToolButton*>(QString::fromLatin1(name));
  if (button == nullptr) throw std::runtime_error(std::string("no button ") + name);
  return *button;
}

QStringList CalculatorTest::History() const {
  QStringList lines;
  for (int row = 0; row < ListBox1().count(); ++row) lines << ListBox1().item(row)->text();
  return lines;
}

QString CalculatorTest::LastLine(int fromEnd) const {
  const QStringList lines = History();
  return lines.value(lines.size() - 1 - fromEnd);
}

void CalculatorTest::Calculate(const QString& typed) {
  Edit1().clear();
  QTest::keyClicks(&Edit1(), typed);
  QTest::keyClick(&Edit1(), Qt::Key_Return);
}

void CalculatorTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &Edit1(), key, modifiers);
}

std::unique_ptr<QSettings> CalculatorTest::Settings() const {
  return std::make_unique<QSettings>(temp.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
}

std::filesystem::path CalculatorTest::DataFolder() const {
  return std::filesystem::path(temp.path().toStdString()) / "Korvalin";
}

void CalculatorTest::WriteDataFile(const char* name, const std::string& bytes) const {
  std::filesystem::create_directories(DataFolder());
  std::ofstream out(DataFolder() / name, std::ios::binary);
  out << bytes;
}

std::optional<std::string> CalculatorTest::ReadDataFile(const char* name) const {
  std::ifstream in(DataFolder() / name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace korvalin::calculator::testing
