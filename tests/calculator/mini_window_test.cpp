// The mini window: its keys feed the calculator's loop, its buttons clear and return.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calculator/mini_rechner.hpp"
#include "calculator_fixture.hpp"

namespace korvalin::calculator::testing {
namespace {

class MiniWindow : public CalculatorTest {
 protected:
  // The calculator shrunk to the mini window through its "mini" option.
  void OpenMini() {
    Open();
    mini = std::make_unique<TForm5>(*window);
    workspace->AttachMini(mini.get(), [this](const QString& text) { mini->TakeInput(text); });
    Action("Mini1").trigger();
    ASSERT_TRUE(mini->isVisible());
    ASSERT_FALSE(window->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(mini.get()));
  }
  void TearDown() override {
    mini.reset();
    CalculatorTest::TearDown();
  }

  [[nodiscard]] QLineEdit& MiniEdit() const { return *mini->findChild<QLineEdit*>(QStringLiteral("Edit1")); }
  [[nodiscard]] QPushButton& MiniButton(const char* name) const {
    return *mini->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  void Type(const QString& text) {
    MiniEdit().clear();
    QTest::keyClicks(&MiniEdit(), text);
  }

  std::unique_ptr<TForm5> mini;
};

TEST_F(MiniWindow, TakesTheCalculatorsInputAndStaysOnTopWithoutBorderIcons) {
  OpenMini();
  EXPECT_EQ(MiniEdit().text(), "enter calculations here...");
  EXPECT_TRUE(MiniEdit().hasFocus());

  MiniButton("BitBtn1").click();
  Edit1().setText("2*pi");
  Action("Mini1").trigger();
  EXPECT_EQ(MiniEdit().text(), "2*pi");
  EXPECT_EQ(mini->windowTitle(), "Korvalin mini");
  const Qt::WindowFlags flags = mini->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MiniWindow, EnterCalculatesInTheCalculatorAndShowsTheOutcomeHere) {
  OpenMini();
  Action("AutoMarker1").setChecked(true);  // the mini line never selects its result
  struct Case {
    const char* typed;
    const char* shown;
    const char* lastHistoryLine;
  };
  const Case cases[] = {
      {"3*4", "12", "12"},
      {"set x := 2", "2", "2"},
      {"2*(", "2*(", "error: (,number or function expected."},
      {"function f(x):=x", "", "definition ok."},
  };
  for (const Case& c : cases) {
    Type(c.typed);
    QTest::keyClick(&MiniEdit(), Qt::Key_Return);
    EXPECT_EQ(MiniEdit().text(), c.shown) << c.typed;
    EXPECT_FALSE(MiniEdit().hasSelectedText()) << c.typed;
    EXPECT_EQ(MiniEdit().cursorPosition(), MiniEdit().text().size()) << c.typed;
    EXPECT_EQ(LastLine(1).toStdString(), c.typed);
    EXPECT_EQ(LastLine().toStdString(), c.lastHistoryLine);
  }
  EXPECT_FALSE(window->isVisible()) << "the calculator stays hidden";
}

TEST_F(MiniWindow, EscapeAndTheCButtonEmptyTheLineAndKeepTheFocus) {
  OpenMini();
  for (const bool button : {false, true}) {
    Type("1+2");
    if (button) {
      MiniButton("BitBtn4").click();
    } else {
      QTest::keyClick(&MiniEdit(), Qt::Key_Escape);
    }
    EXPECT_EQ(MiniEdit().text(), "") << (button ? "C" : "Escape");
    EXPECT_TRUE(MiniEdit().hasFocus()) << (button ? "C" : "Escape");
    EXPECT_TRUE(mini->isVisible());
  }
}

TEST_F(MiniWindow, CtrlXStartsASetStatementWithTheWordVariableSelected) {
  OpenMini();
  Type("2+3");
  QTest::keyClick(&MiniEdit(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(MiniEdit().text(), "set variable:=2+3");
  EXPECT_EQ(MiniEdit().selectionStart(), 4);
  EXPECT_EQ(MiniEdit().selectedText(), "variable");
  QTest::keyClicks(&MiniEdit(), "s");
  QTest::keyClick(&MiniEdit(), Qt::Key_Return);
  EXPECT_EQ(MiniEdit().text(), "5");
  Type("s*2");
  QTest::keyClick(&MiniEdit(), Qt::Key_Return);
  EXPECT_EQ(MiniEdit().text(), "10");
}

TEST_F(MiniWindow, ReturnBringsBackTheCalculatorWithTheLastResult) {
  OpenMini();
  Type("3*4");
  QTest::keyClick(&MiniEdit(), Qt::Key_Return);
  MiniButton("BitBtn1").click();
  EXPECT_FALSE(mini->isVisible());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Edit1().text(), "12");

  // Without a close box a window manager's shortcut may still close it; the calculator comes back.
  Action("Mini1").trigger();
  ASSERT_FALSE(window->isVisible());
  mini->close();
  EXPECT_TRUE(window->isVisible());
}

TEST_F(MiniWindow, ClosingTheCalculatorAsksFirstWhileTheMiniWindowIsOpen) {
  OpenMini();
  answerYes = false;
  EXPECT_FALSE(window->close());
  EXPECT_EQ(questions, QStringList{"There are other Korvalin windows open. Do you really want to quit?"});
}

}  // namespace
}  // namespace korvalin::calculator::testing
