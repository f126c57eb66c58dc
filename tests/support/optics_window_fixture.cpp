// The optics-window fixture's set-up and the user's actions it offers.
#include "optics_window_fixture.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "engine/service.hpp"
#include "fields/window_actions.hpp"

namespace korvalin::test_support {
namespace {

// The action's own message says what was unknown or impossible.
void ExpectDone(const std::string& outcome, const QString& what) { EXPECT_EQ(outcome, "") << what.toStdString(); }

}  // namespace

void OpticsWindowTest::SetUp() {
  StartEngine();
  QGuiApplication::clipboard()->clear();
}

void OpticsWindowTest::TearDown() {
  window.reset();
  ShutdownEngine();
}

void OpticsWindowTest::Show(std::unique_ptr<fields::OpticsWindow> created) {
  window = std::move(created);
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

QString OpticsWindowTest::Text(int index) const { return window->FieldEdit(index)->text(); }

QStringList OpticsWindowTest::Texts() const {
  QStringList texts;
  for (int index = 0; index < window->FieldCount(); ++index) texts << Text(index);
  return texts;
}

QString OpticsWindowTest::Unit(int index) const {
  const QComboBox* box = window->FieldUnitBox(index);
  return box != nullptr ? box->currentText() : QString();
}

QString OpticsWindowTest::Output(const char* name) const {
  for (const fields::NamedText& text : window->OutputTexts()) {
    if (text.name == QLatin1String(name)) return text.text;
  }
  return QStringLiteral("<none>");
}

void OpticsWindowTest::Commit(int index, const QString& text) {
  ExpectDone(fields::TypeIntoField(*window, index, text, true),
             QStringLiteral("commit %1 to field %2").arg(text).arg(index));
}

void OpticsWindowTest::Type(int index, const QString& text) {
  ExpectDone(fields::TypeIntoField(*window, index, text, false),
             QStringLiteral("type %1 into field %2").arg(text).arg(index));
}

void OpticsWindowTest::Leave(int index) {
  ExpectDone(fields::LeaveField(*window, index), QStringLiteral("leave field %1").arg(index));
}

void OpticsWindowTest::Escape(int index) {
  ExpectDone(fields::PressEscapeInField(*window, index), QStringLiteral("escape in field %1").arg(index));
}

void OpticsWindowTest::PickUnit(int index, const QString& unit) {
  ExpectDone(fields::PickUnit(*window, index, unit.toStdString()),
             QStringLiteral("unit %1 of field %2").arg(unit).arg(index));
}

void OpticsWindowTest::PickPopup(int index, const QString& caption) {
  ExpectDone(fields::PickPopupItem(*window, index, caption.toStdString()),
             QStringLiteral("pop-up item %1 of field %2").arg(caption).arg(index));
}

void OpticsWindowTest::Choose(const char* list, const QString& item) {
  ExpectDone(fields::Choose(*window, list, item.toStdString()),
             QStringLiteral("choose %1 %2").arg(QLatin1String(list), item));
}

void OpticsWindowTest::ChooseMedium(fields::Medium medium) { window->Medium()->Item(medium)->trigger(); }

void OpticsWindowTest::ChooseUserIndex(const QString& typed) {
  // Tests of refused indices look at the window, which shows what the dialog did.
  static_cast<void>(
      fields::AnsweringModalDialog(typed, [this] { window->Medium()->Item(fields::Medium::UserDefined)->trigger(); }));
}

}  // namespace korvalin::test_support
