// Every command reached as assistive technology and the keyboard reach it: accessible actions,
// names, roles and texts, and keys from wherever the focus is.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <functional>

#include "app/program_windows.hpp"
#include "calculator/rechner_info.hpp"
#include "calculator_fixture.hpp"
#include "fields/index_dialog.hpp"
#include "fields/optics_window.hpp"

namespace korvalin::calculator::testing {
namespace {

QAccessibleInterface& Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr)
    throw std::runtime_error("no accessible interface for " + object->objectName().toStdString());
  return *accessible;
}

// Runs an action the way a screen reader, voice control or switch access does; the action must be
// one the control offers.
void DoAction(QAccessibleInterface& accessible, const QString& action) {
  QAccessibleActionInterface* actions = accessible.actionInterface();
  ASSERT_NE(actions, nullptr) << accessible.text(QAccessible::Name).toStdString();
  ASSERT_TRUE(actions->actionNames().contains(action)) << accessible.text(QAccessible::Name).toStdString() << " offers "
                                                       << actions->actionNames().join(", ").toStdString();
  actions->doAction(action);
}

// A menu's item by its caption, as the menu's accessible children list it.
QAccessibleInterface& MenuItem(QMenu& menu, const QString& caption) {
  QAccessibleInterface& accessibleMenu = Accessible(&menu);
  for (int i = 0; i < accessibleMenu.childCount(); ++i) {
    QAccessibleInterface* item = accessibleMenu.child(i);
    if (item != nullptr && item->text(QAccessible::Name) == caption) return *item;
  }
  throw std::runtime_error("no item " + caption.toStdString());
}

class Accessibility : public CalculatorTest {
 protected:
  // The calculator with every window it opens attached, as the program starts them.
  void OpenWithWindows() {
    Create();
    ShowActive();
    // Wired after the first activation, which would show the help over the calculator.
    program = std::make_unique<app::ProgramWindows>(*window, *workspace);
  }
  void TearDown() override {
    program.reset();
    CalculatorTest::TearDown();
  }
  // Every window of the program, each made now if it is not yet.
  [[nodiscard]] std::vector<QWidget*> AllWindows() {
    std::vector<QWidget*> windows = {window.get(),          &program->Help(), &program->Functions(),
                                     &program->Variables(), &program->Mini(), &program->IndexDialog().Get()};
    for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) windows.push_back(&program->Optics(row));
    return windows;
  }

  // Three calculations, the last result in the input line, the focus moved back to the history.
  void CalculateThreeAndTabBackToTheHistory(bool autoselect) {
    Action("AutoMarker1").setChecked(autoselect);
    Calculate("3*3");
    Calculate("10-4");
    Calculate("7+1");
    QTest::keyClick(&Edit1(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(ListBox1().hasFocus());
  }

  std::unique_ptr<app::ProgramWindows> program;
};

TEST_F(Accessibility, TheToggleActionOfTheAngleButtonsSwitchesTheUnit) {
  Open();
  const QString toggle = QAccessibleActionInterface::toggleAction();
  DoAction(Accessible(&Button("SpeedButton7")), toggle);
  EXPECT_TRUE(Button("SpeedButton7").isChecked());
  EXPECT_FALSE(Button("SpeedButton8").isChecked());
  Calculate("sin 30");
  EXPECT_EQ(LastLine(), "0.5");

  DoAction(Accessible(&Button("SpeedButton8")), toggle);
  Calculate("sin 30");
  EXPECT_EQ(LastLine(), "-0.98803162409286");
  // The button already down stays down, and so does its unit.
  DoAction(Accessible(&Button("SpeedButton8")), toggle);
  EXPECT_TRUE(Button("SpeedButton8").isChecked());
  Calculate("sin 30");
  EXPECT_EQ(LastLine(), "-0.98803162409286");
}

TEST_F(Accessibility, TheToggleActionOfAWindowButtonOpensAndClosesItsWindow) {
  OpenWithWindows();
  struct Case {
    const char* button;
    const char* item;
    std::function<QWidget*()> window;  // null until the window is made
  };
  const Case cases[] = {
      {"SpeedButton5", "Funktionen1", [this] { return &program->Functions(); }},
      {"SpeedButton6", "Variablen1", [this] { return &program->Variables(); }},
      {"SpeedButton3", "spectralunitconversion1", [this] { return program->OpticsIfMade("spectral"); }},
  };
  const QString toggle = QAccessibleActionInterface::toggleAction();
  for (const Case& c : cases) {
    DoAction(Accessible(&Button(c.button)), toggle);
    ASSERT_NE(c.window(), nullptr) << c.button;
    EXPECT_TRUE(c.window()->isVisible()) << c.button;
    EXPECT_TRUE(Action(c.item).isChecked()) << c.button;
    EXPECT_TRUE(Button(c.button).isChecked()) << c.button;
    DoAction(Accessible(&Button(c.button)), toggle);
    EXPECT_FALSE(c.window()->isVisible()) << c.button;
    EXPECT_FALSE(Action(c.item).isChecked()) << c.button;
    EXPECT_FALSE(Button(c.button).isChecked()) << c.button;
  }
}

TEST_F(Accessibility, AWindowItemOpensItsWindowWhateverChecksIt) {
  OpenWithWindows();
  QMenu& windows = *window->findChild<QMenu*>(QStringLiteral("windows1"));
  QWidget& functions = program->Functions();
  DoAction(MenuItem(windows, QStringLiteral("functions")), QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(functions.isVisible());
  EXPECT_TRUE(Button("SpeedButton5").isChecked());

  Action("Funktionen1").setChecked(false);
  EXPECT_FALSE(functions.isVisible());
  EXPECT_FALSE(Button("SpeedButton5").isChecked());
  Button("SpeedButton5").setChecked(true);
  EXPECT_TRUE(functions.isVisible());
  EXPECT_TRUE(Action("Funktionen1").isChecked());
  EXPECT_EQ(functions.pos(), window->pos() + QPoint(60, 200));
}

TEST_F(Accessibility, AFormatItemSwitchesTheFormatWhateverChecksIt) {
  Open();
  QMenu& formats = *window->findChild<QMenu*>(QStringLiteral("numericalformat1"));
  Edit1().setText("8");
  const int before = ListBox1().count();
  DoAction(MenuItem(formats, QStringLiteral("octal")), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(LastLine(), "0o10");
  EXPECT_EQ(ListBox1().count(), before + 1) << "one result line per choice";

  Action("binary1").setChecked(true);
  EXPECT_EQ(LastLine(), "0b1000");
  EXPECT_FALSE(Action("octal1").isChecked());
  Calculate("3");
  EXPECT_EQ(LastLine(), "0b11");

  // Choosing the checked item again renders the input again and keeps it checked.
  Edit1().setText("5");
  DoAction(MenuItem(formats, QStringLiteral("binary")), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(LastLine(), "0b101");
  EXPECT_TRUE(Action("binary1").isChecked());
}

TEST_F(Accessibility, UpFromTheHistoryListBrowsesAsFromTheInputLine) {
  struct Case {
    bool autoselect;
    int presses;
    const char* input;
  };
  const Case cases[] = {
      {true, 1, "7+1"},
      {true, 2, "6"},
      {false, 1, "87+1"},
      {false, 2, "86"},
  };
  for (const Case& c : cases) {
    Open();
    CalculateThreeAndTabBackToTheHistory(c.autoselect);
    for (int press = 0; press < c.presses; ++press) Press(Qt::Key_Up);
    EXPECT_EQ(Edit1().text(), c.input) << "autoselect " << c.autoselect << ", " << c.presses << " x Up";
    EXPECT_TRUE(Edit1().hasFocus());
  }
}

TEST_F(Accessibility, SpaceInTheHistoryListReplacesTheSelectionTheInputLineHadBefore) {
  Open();
  CalculateThreeAndTabBackToTheHistory(true);
  QTest::keyClick(&ListBox1(), Qt::Key_Home);
  QTest::keyClick(&ListBox1(), Qt::Key_Space);
  EXPECT_EQ(Edit1().text(), "Welcome to Korvalin !");
}

TEST_F(Accessibility, AltDAndAltRSwitchTheAngleFromTheInputLineAndTheHistory) {
  Open();
  for (QWidget* focus : std::initializer_list<QWidget*>{&Edit1(), &ListBox1()}) {
    const std::string where = focus->objectName().toStdString();
    Edit1().setText("sin 30");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(Button("SpeedButton7").isChecked()) << where;
    EXPECT_EQ(Edit1().text(), "sin 30") << where << ": the key types nothing";
    QTest::keyClick(&Edit1(), Qt::Key_Return);
    EXPECT_EQ(LastLine(), "0.5") << where;

    Edit1().setText("sin 30");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(Button("SpeedButton8").isChecked()) << where;
    QTest::keyClick(&Edit1(), Qt::Key_Return);
    EXPECT_EQ(LastLine(), "-0.98803162409286") << where;
  }
}

TEST_F(Accessibility, CtrlShiftDeleteClearsTheHistoryFromTheInputLineAndTheHistory) {
  Open();
  for (QWidget* focus : std::initializer_list<QWidget*>{&Edit1(), &ListBox1()}) {
    Calculate("1+1");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ListBox1().count(), 0) << focus->objectName().toStdString();
    EXPECT_EQ(Edit1().text(), "2") << "the input line keeps its text";
  }
}

TEST_F(Accessibility, EveryTopLevelWindowIsAnnouncedAsAWindowWithItsCaption) {
  OpenWithWindows();
  for (QWidget* top : AllWindows()) {
    const QAccessibleInterface& accessible = Accessible(top);
    const std::string name = top->objectName().toStdString();
    EXPECT_TRUE(accessible.role() == QAccessible::Window || accessible.role() == QAccessible::Dialog)
        << name << " has role " << accessible.role();
    EXPECT_FALSE(top->windowTitle().isEmpty()) << name;
    EXPECT_EQ(accessible.text(QAccessible::Name), top->windowTitle()) << name;
  }
}

// Controls the user acts on or reads, as opposed to panes, bars, menus and separators.
bool IsControl(QAccessible::Role role) {
  constexpr std::array kControls = {
      QAccessible::PushButton, QAccessible::CheckBox,       QAccessible::RadioButton, QAccessible::ComboBox,
      QAccessible::List,       QAccessible::EditableText,   QAccessible::Document,    QAccessible::ScrollBar,
      QAccessible::SpinBox,    QAccessible::ButtonDropDown, QAccessible::ButtonMenu,  QAccessible::Slider,
      QAccessible::StaticText, QAccessible::Graphic,        QAccessible::MenuItem,
  };
  return std::find(kControls.begin(), kControls.end(), role) != kControls.end();
}

// Every control below node, also those hidden for now (a scroll bar appears with a long list),
// named path by path for the failure message.
void CollectUnnamed(QAccessibleInterface* node, const std::string& path, std::vector<std::string>& unnamed) {
  if (node == nullptr) return;
  const QObject* object = node->object();
  // Qt's own helpers, such as the tool bar's overflow button, are no controls of this program.
  const bool qtsOwn = object != nullptr && object->objectName().startsWith(QLatin1String("qt_"));
  if (IsControl(node->role()) && !qtsOwn && node->text(QAccessible::Name).trimmed().isEmpty()) {
    unnamed.push_back(path + "/" + (object != nullptr ? object->metaObject()->className() : "item"));
  }
  for (int i = 0; i < node->childCount(); ++i) {
    CollectUnnamed(node->child(i), path + "/" + node->text(QAccessible::Name).toStdString(), unnamed);
  }
}

TEST_F(Accessibility, EveryControlOfEveryWindowHasAName) {
  OpenWithWindows();
  for (int line = 0; line < 20; ++line) Calculate("1+1");
  std::vector<std::string> unnamed;
  for (QWidget* top : AllWindows()) CollectUnnamed(&Accessible(top), top->objectName().toStdString(), unnamed);
  EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
}

class HelpText : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    help = std::make_unique<TForm2>(optics::OpticsWindowHelp());
    view = help->findChild<QTextBrowser*>(QStringLiteral("RichEdit1"));
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    help.reset();
    CalculatorTest::TearDown();
  }

  std::unique_ptr<TForm2> help;
  QTextBrowser* view = nullptr;
};

TEST_F(HelpText, IsAReadOnlyDocumentWhoseTextIsThePlainHelpText) {
  QAccessibleInterface& accessible = Accessible(view);
  EXPECT_EQ(accessible.role(), QAccessible::Document);
  EXPECT_TRUE(accessible.state().readOnly);
  EXPECT_TRUE(accessible.state().focusable);
  EXPECT_EQ(accessible.text(QAccessible::Name), "help text");
  QAccessibleTextInterface* text = accessible.textInterface();
  ASSERT_NE(text, nullptr);
  const QString plain = view->document()->toPlainText();
  EXPECT_EQ(text->characterCount(), plain.size());
  const QString read = text->text(0, text->characterCount());
  EXPECT_EQ(read, plain);
  for (const char16_t marker : {u'\uFDD0', u'\uFDD1', u'\u2028', u'\u2029'}) {
    EXPECT_FALSE(read.contains(QChar(marker))) << "marker U+" << std::hex << static_cast<int>(marker);
  }
  EXPECT_TRUE(read.startsWith(QStringLiteral("GENERAL"))) << read.left(40).toStdString();
}

TEST_F(HelpText, CtrlHomeAndCtrlEndMoveToTheStartAndTheEnd) {
  help->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help.get()));
  view->setFocus();
  const QAccessibleTextInterface* text = Accessible(view).textInterface();
  ASSERT_NE(text, nullptr);
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the text is longer than the window";

  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(text->cursorPosition(), text->characterCount());
  EXPECT_EQ(bar->value(), bar->maximum());
  QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(text->cursorPosition(), 0);
  EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace korvalin::calculator::testing
