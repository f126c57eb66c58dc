// Enter in the input line: the history lines, the input line afterwards and the list windows' refresh.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include "calculator_fixture.hpp"

namespace korvalin::calculator::testing {
namespace {

using CalculationLoop = CalculatorTest;

TEST_F(CalculationLoop, StartsWithWelcomeLinesAndTheHintSelectedForOverwriting) {
  Open();
  EXPECT_EQ(History(),
            QStringList({"Welcome to Korvalin !", "", "press the Korvalin button for help and more info...", ""}));
  EXPECT_EQ(Edit1().selectedText(), "enter calculations here...");
  EXPECT_TRUE(Edit1().hasFocus());
  QTest::keyClicks(&Edit1(), "7");
  EXPECT_EQ(Edit1().text(), "7");
}

TEST_F(CalculationLoop, EnterAddsExpressionAndResultAndSelectsTheResultLine) {
  Open();
  QTest::keyClicks(&Edit1(), "2/sqrt(4+3.6^2)");
  QTest::keyClick(&Edit1(), Qt::Key_Return);

  EXPECT_EQ(LastLine(1), "2/sqrt(4+3.6^2)");
  EXPECT_EQ(LastLine(), "0.48564293117863");
  EXPECT_EQ(Edit1().text(), "0.48564293117863");
  EXPECT_EQ(window->CurrentExpression, "0.48564293117863");
  EXPECT_TRUE(Edit1().hasFocus());
  ASSERT_EQ(ListBox1().selectedItems().size(), 1);
  EXPECT_EQ(ListBox1().currentRow(), ListBox1().count() - 1);
  EXPECT_TRUE(ListBox1().item(ListBox1().count() - 1)->isSelected());

  // The selected result line goes to the clipboard with Ctrl+C in the list.
  ListBox1().setFocus();
  QTest::keyClick(&ListBox1(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.48564293117863");
}

TEST_F(CalculationLoop, EveryOutcomeAddsItsLineAndSetsTheInput) {
  struct Case {
    const char* typed;
    const char* line;
    const char* input;  // the input line afterwards
    int variableRefreshes;
    int functionRefreshes;
  };
  const Case cases[] = {
      {"set a:=2", "2", "2", 1, 0},
      {"function f(x;y):=x*y", "definition ok.", "", 0, 1},
      {"1/0", "error: division by zero.", "1/0", 0, 0},
      {"abc", "error: undefined variable.", "abc", 0, 0},
      {"", "error: (,number or function expected.", "", 0, 0},
  };
  Open();
  QWidget variables;
  QWidget functions;
  int variableRefreshes = 0;
  int functionRefreshes = 0;
  workspace->AttachWindow(Companion::Variables, &variables, [&] { ++variableRefreshes; });
  workspace->AttachWindow(Companion::Functions, &functions, [&] { ++functionRefreshes; });

  for (const Case& c : cases) {
    variableRefreshes = functionRefreshes = 0;
    const int before = ListBox1().count();
    Calculate(QString::fromLatin1(c.typed));
    EXPECT_EQ(ListBox1().count(), before + 2) << c.typed;
    EXPECT_EQ(LastLine(1), c.typed);
    EXPECT_EQ(LastLine(), c.line) << c.typed;
    EXPECT_EQ(Edit1().text(), c.input) << c.typed;
    EXPECT_EQ(variableRefreshes, c.variableRefreshes) << c.typed;
    EXPECT_EQ(functionRefreshes, c.functionRefreshes) << c.typed;
  }
}

TEST_F(CalculationLoop, AutoselectSelectsTheResultElseTheCaretEndsIt) {
  Open();
  for (const bool autoselect : {false, true}) {
    Action("AutoMarker1").setChecked(autoselect);
    Calculate("12*12");
    EXPECT_EQ(Edit1().text(), "144");
    EXPECT_EQ(Edit1().selectedText(), autoselect ? "144" : "") << "autoselect " << autoselect;
    EXPECT_EQ(Edit1().cursorPosition(), 3) << "autoselect " << autoselect;
  }
}

TEST_F(CalculationLoop, CalculatesWhatTheMiniWindowWroteIntoCurrentExpression) {
  Open();
  window->CurrentExpression = "3*4";
  window->DoCalculation();
  EXPECT_EQ(LastLine(1), "3*4");
  EXPECT_EQ(LastLine(), "12");
  EXPECT_EQ(window->InputText(), "12");
}

}  // namespace
}  // namespace korvalin::calculator::testing
