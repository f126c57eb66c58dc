// The calculator's line while typing: the preview under it, the completion list, and the option
// that turns the preview off; keys in, texts out.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "calculator/mini_rechner.hpp"
#include "calculator/result_preview.hpp"
#include "calculator_fixture.hpp"
#include "engine/service.hpp"

namespace korvalin::calculator::testing {
namespace {

class InputHelp : public CalculatorTest {
 protected:
  void TearDown() override {
    mini.reset();
    CalculatorTest::TearDown();
  }
  [[nodiscard]] QLabel& Preview() const { return *window->findChild<QLabel*>(QStringLiteral("preview")); }
  [[nodiscard]] QListWidget* List() const { return Edit1().findChild<QListWidget*>(QStringLiteral("completions")); }
  [[nodiscard]] bool ListShown() const { return List() != nullptr && List()->isVisible(); }
  void Type(const QString& text) {
    Edit1().clear();
    QTest::keyClicks(&Edit1(), text);
  }

  std::unique_ptr<TForm5> mini;
};

TEST_F(InputHelp, ThePreviewSaysWhatEnterWouldGiveInTheResultFormat) {
  Open();
  Calculate("set a:=2");
  Calculate("function gauss(x;w):=x*w");
  const struct {
    const char* typed;
    const char* preview;
  } cases[] = {
      {"sqrt(50)", "= 7.0710678118655"},
      {"gauss(a;3)", "= 6"},
      {"2/(4+3.6^2", "error at 11: ) expected."},
      {"1/0", "error: division by zero."},
      {"set b:=a*5", "defines b = 10"},
      {"function g(y):=y", "defines g(y)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(Preview().text(), c.preview) << c.typed;
  }
  Type("255.5");
  Action("hexadecimal1").trigger();
  Type("255.5");
  EXPECT_EQ(Preview().text(), "= 0xFF.8");
  EXPECT_EQ(Preview().accessibleName(), "result preview");
}

TEST_F(InputHelp, TheStartTextHasNoPreviewInTheCalculatorNorInTheMiniWindow) {
  Open();
  ASSERT_EQ(Edit1().text(), "enter calculations here...");
  EXPECT_EQ(Preview().text(), "");
  mini = std::make_unique<TForm5>(*window);
  workspace->AttachMini(mini.get(), [this](const QString& text) { mini->TakeInput(text); });
  Action("Mini1").trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mini.get()));
  ASSERT_EQ(mini->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), "enter calculations here...");
  EXPECT_EQ(mini->findChild<QLabel*>(QStringLiteral("preview"))->text(), "");
  Type("1+1");
  EXPECT_EQ(Preview().text(), "= 2") << "any other text has one";
}

TEST_F(InputHelp, AStatementInTheLineIsNotRunByThePreview) {
  Open();
  Calculate("set a:=2");
  Calculate("function f(x):=x+1");
  window->SaveVariableFile();
  window->SaveFunctionFile();
  const auto variables = ReadDataFile("variable.lst");
  const auto functions = ReadDataFile("function.lst");
  const int historyLines = ListBox1().count();
  for (const char* typed : {"set a:=5", "set b:=1", "function f(x):=x*100", "function h(x):=x"}) {
    Type(QString::fromLatin1(typed));
    EXPECT_TRUE(Preview().text().startsWith("defines")) << typed;
  }
  EXPECT_EQ(EvaluateToValue("a").value, 2);
  EXPECT_EQ(EvaluateToValue("f(1)").value, 2);
  EXPECT_NE(EvaluateToValue("b").code, ErrorCode::Ok);
  EXPECT_NE(EvaluateToValue("h(1)").code, ErrorCode::Ok);
  EXPECT_EQ(ListBox1().count(), historyLines);
  EXPECT_EQ(ReadDataFile("variable.lst"), variables);
  EXPECT_EQ(ReadDataFile("function.lst"), functions);
  QTest::keyClick(&Edit1(), Qt::Key_Return);
  EXPECT_EQ(LastLine(), "definition ok.") << "Enter still runs it";
}

TEST_F(InputHelp, TheScreenReaderHearsThePreviewOnlyOnceTypingPauses) {
  Open();
  const auto described = [this] {
    return QAccessible::queryAccessibleInterface(&Preview())->text(QAccessible::Description);
  };
  Type("sqrt(49)");
  EXPECT_EQ(Preview().text(), "= 7") << "shown at once";
  EXPECT_EQ(described(), "") << "but not yet told";
  QTRY_COMPARE_WITH_TIMEOUT(described(), QStringLiteral("= 7"), ResultPreview::kPauseMilliseconds * 4);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&Preview())->text(QAccessible::Name), "result preview");
}

TEST_F(InputHelp, TheOptionTurnsThePreviewOffAndIsRemembered) {
  Open();
  EXPECT_TRUE(Action("preview1").isChecked()) << "on at the first start";
  Action("preview1").trigger();
  Type("1+1");
  EXPECT_FALSE(Preview().isVisible());
  Create();
  ShowActive();
  EXPECT_FALSE(Action("preview1").isChecked()) << "after a restart";
  EXPECT_FALSE(Preview().isVisible()) << "from the start";
  Action("preview1").trigger();
  Type("1+1");
  EXPECT_TRUE(Preview().isVisible());
  EXPECT_EQ(Preview().text(), "= 2");
}

TEST_F(InputHelp, KeysActOnTheOpenListAndAsBeforeOnceItIsClosed) {
  Open();
  Calculate("set waist:=2");
  Type("3*wa");
  ASSERT_TRUE(ListShown());
  EXPECT_EQ(List()->item(0)->text(), "waist = 2");
  QTest::keyClick(&Edit1(), Qt::Key_Escape);
  EXPECT_EQ(Edit1().text(), "3*wa") << "Escape closes the list and leaves the line";
  EXPECT_FALSE(ListShown());
  QTest::keyClick(&Edit1(), Qt::Key_Escape);
  EXPECT_EQ(Edit1().text(), "") << "and then empties the line as before";

  const int historyLines = ListBox1().count();
  Type("3*wa");
  QTest::keyClick(&Edit1(), Qt::Key_Return);
  EXPECT_EQ(Edit1().text(), "3*waist");
  EXPECT_EQ(ListBox1().count(), historyLines) << "Enter took the name and calculated nothing";
  QTest::keyClick(&Edit1(), Qt::Key_Return);
  EXPECT_EQ(LastLine(), "6");

  Type("1+wa");
  QTest::keyClick(&Edit1(), Qt::Key_Tab);
  EXPECT_EQ(Edit1().text(), "1+waist");
  EXPECT_TRUE(Edit1().hasFocus()) << "Tab took the name rather than the focus";
  QTest::keyClick(&Edit1(), Qt::Key_Up);
  EXPECT_EQ(Edit1().text(), "1+waist3*waist") << "with the list closed, Up browses the history";
  EXPECT_FALSE(ListShown()) << "a line from the history opens no list";
}

TEST_F(InputHelp, TheMiniWindowsLineCompletesAndPreviewsToo) {
  Open();
  Calculate("set waist:=2");
  mini = std::make_unique<TForm5>(*window);
  workspace->AttachMini(mini.get(), [this](const QString& text) { mini->TakeInput(text); });
  Action("Mini1").trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mini.get()));
  auto& line = *mini->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  line.clear();
  QTest::keyClicks(&line, "2*wa");
  QTest::keyClick(&line, Qt::Key_Return);
  EXPECT_EQ(line.text(), "2*waist");
  EXPECT_EQ(mini->findChild<QLabel*>(QStringLiteral("preview"))->text(), "= 4");
  QTest::keyClick(&line, Qt::Key_Return);
  EXPECT_EQ(line.text(), "4");
}

}  // namespace
}  // namespace korvalin::calculator::testing
