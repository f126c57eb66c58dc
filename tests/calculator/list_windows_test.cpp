// The functions and variables lists: following the calculator, delete, edit, save, and closing.
#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "calculator/funk_list.hpp"
#include "calculator/maker_logo.hpp"
#include "calculator/mini_rechner.hpp"
#include "calculator/rechner_info.hpp"
#include "calculator/var_list.hpp"
#include "calculator_fixture.hpp"
#include "engine/engine.hpp"
#include "engine/service.hpp"

namespace korvalin::calculator::testing {
namespace {

class ListWindows : public CalculatorTest {
 protected:
  // The calculator with both lists attached, as the program starts them.
  void OpenWithLists() {
    Open();
    functions = std::make_unique<TForm3>(*window);
    variables = std::make_unique<TForm4>(*window);
    workspace->AttachWindow(Companion::Functions, functions.get(), [this] { functions->RefreshList(); });
    workspace->AttachWindow(Companion::Variables, variables.get(), [this] { variables->RefreshList(); });
  }
  void Restart() {
    functions.reset();
    variables.reset();
    ShutdownEngine();
    StartEngine();
    OpenWithLists();
  }
  void TearDown() override {
    functions.reset();
    variables.reset();
    CalculatorTest::TearDown();
  }

  static QListWidget& List(QWidget& list) { return *list.findChild<QListWidget*>(QStringLiteral("ListBox1")); }
  static QPushButton& Push(QWidget& list, const char* name) {
    return *list.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static QStringList Lines(QWidget& list) {
    QStringList lines;
    for (int row = 0; row < List(list).count(); ++row) lines << List(list).item(row)->text();
    return lines;
  }
  // Selects exactly the given lines, as Ctrl+clicks would.
  static void Select(QWidget& list, const QStringList& lines) {
    List(list).clearSelection();
    for (int row = 0; row < List(list).count(); ++row) {
      if (lines.contains(List(list).item(row)->text())) List(list).item(row)->setSelected(true);
    }
  }

  // The row of name in one of a list window's read-only tables, its columns joined by "|".
  static QString Row(QWidget& list, const QString& name, const char* table = "builtins") {
    const auto* tree = list.findChild<QTreeWidget*>(QString::fromLatin1(table));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = tree->topLevelItem(i);
      if (item->text(0) != name) continue;
      QStringList columns;
      for (int column = 0; column < item->columnCount(); ++column) columns << item->text(column);
      return columns.join(QLatin1Char('|'));
    }
    return QString();
  }

  std::unique_ptr<TForm3> functions;
  std::unique_ptr<TForm4> variables;
};

TEST_F(ListWindows, ListsShowTheLoadedDefinitionsAndFollowTheCalculatorAlphabetically) {
  WriteDataFile("function.lst", "function sq(x):=x*x\r\n");
  WriteDataFile("variable.lst", "set zeta:=1\r\n");
  OpenWithLists();
  EXPECT_EQ(Lines(*functions), QStringList{"sq(x):=x*x"});
  EXPECT_EQ(Lines(*variables), QStringList{"zeta:=1"});

  Calculate("set b := 1/3");
  Calculate("set a := 2");
  Calculate("set B:=3");
  Calculate("function f(x;y) := x*sin y");
  EXPECT_EQ(Lines(*variables), (QStringList{"a:=2", "b:=0.33333333333333", "B:=3", "zeta:=1"}));
  EXPECT_EQ(Lines(*functions), (QStringList{"f(x;y):=x*Sin(y)", "sq(x):=x*x"}));

  // The store button defines t behind the calculation loop's back; the list follows it too.
  Edit1().setText("6*7");
  Press(Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(Lines(*variables).contains("t:=42")) << Lines(*variables).join(' ').toStdString();
}

TEST_F(ListWindows, TheBuiltInsAreListedApartAndMarkedWhereTheUsersDefinitionHidesThem) {
  WriteDataFile("variable.lst", "set c0:=3e8\r\n");
  OpenWithLists();
  const auto row = [](QWidget& list, const QString& name) { return Row(list, name); };
  const struct {
    QWidget* list;
    const char* name;
    const char* shown;
  } before[] = {
      {variables.get(), "c0", "c0|299792458|m/s|exact|hidden by your variable"},
      {variables.get(), "h", "h|6.62607015e-34|J s|exact|"},
      {variables.get(), "me", "me|9.1093837139e-31|kg|CODATA 2022|"},
      {variables.get(), "alpha", "alpha|0.0072973525643||CODATA 2022|"},
      {functions.get(), "atan2(y;x)", "atan2(y;x)|angle of the point (x;y), full circle, in the chosen unit|"},
      {functions.get(), "sin(x)", "sin(x)|sine of an angle in the chosen unit|"},
  };
  for (const auto& c : before) EXPECT_EQ(row(*c.list, c.name), c.shown) << c.name;
  EXPECT_EQ(Lines(*variables), QStringList{"c0:=300000000"}) << "the user's own entries stay apart";

  Calculate("set h := 2");
  Calculate("function abs(x) := 2*x");
  EXPECT_EQ(row(*variables, "h"), "h|6.62607015e-34|J s|exact|hidden by your variable");
  EXPECT_EQ(row(*functions, "abs(x)"), "abs(x)|absolute value|hidden by your function");
  EXPECT_EQ(History().back(), "definition ok.");
  Calculate("h*3");
  EXPECT_EQ(History().back(), "6");
}

TEST_F(ListWindows, ProvidedValuesHaveAGroupOfTheirOwnWithValueAndUnitMarkedWhereAVariableHidesThem) {
  OpenWithLists();
  const auto* provided = variables->findChild<QTreeWidget*>(QStringLiteral("provided"));
  ASSERT_NE(provided, nullptr);
  EXPECT_TRUE(provided->isHidden()) << "no group while the program provides nothing";
  EXPECT_EQ(functions->findChild<QTreeWidget*>(QStringLiteral("provided")), nullptr);

  ASSERT_TRUE(DefaultEngine().Provide("laser_E", 2.5e-8, "laser pulse energy", "J"));
  ASSERT_TRUE(DefaultEngine().Provide("laser_marg", std::nullopt, "damage margin"));
  variables->RefreshList();
  EXPECT_FALSE(provided->isHidden());
  EXPECT_EQ(Row(*variables, "laser_E", "provided"), "laser_E|2.5e-8|J|laser pulse energy|");
  EXPECT_EQ(Row(*variables, "laser_marg", "provided"), "laser_marg|no value||damage margin|");
  EXPECT_TRUE(Lines(*variables).isEmpty()) << "provided values are no user variables";

  Calculate("laser_E*2");
  EXPECT_EQ(History().back(), "5e-8");
  Calculate("laser_marg");
  EXPECT_EQ(History().back(), "error: no value: the laser has none for this quantity.");
  Calculate("set laser_E := 1");
  EXPECT_EQ(Row(*variables, "laser_E", "provided"), "laser_E|2.5e-8|J|laser pulse energy|hidden by your variable");
  EXPECT_EQ(Lines(*variables), QStringList{"laser_E:=1"});
}

TEST_F(ListWindows, DeleteRemovesEverySelectedEntryAndOnlySaveChangesTheFile) {
  struct Case {
    const char* file;
    QStringList typed;
    QStringList selected;
    QStringList kept;
    const char* savedAfterDelete;
    const char* stillDefined;  // works after the restart
    const char* deleted;       // undefined from the delete on
  };
  const Case cases[] = {
      {"variable.lst", {"set a:=1", "set b:=2", "set c:=3"}, {"a:=1", "c:=3"}, {"b:=2"}, "set b:=2\r\n", "b", "a"},
      {"function.lst",
       {"function f(x):=x+1", "function g(x):=x+2", "function h(x):=x+3"},
       {"f(x):=x+1", "h(x):=x+3"},
       {"g(x):=x+2"},
       "function g(x):=x+2\r\n",
       "g 1",
       "f 1"},
  };
  for (const Case& c : cases) {
    OpenWithLists();
    for (const QString& line : c.typed) Calculate(line);
    const auto listOfFile = [&]() -> QWidget& {
      return QString(c.file) == "variable.lst" ? static_cast<QWidget&>(*variables) : *functions;
    };
    QWidget& list = listOfFile();
    Push(list, "BitBtn3").click();
    const std::optional<std::string> before = ReadDataFile(c.file);

    Select(list, c.selected);
    Push(list, "BitBtn1").click();
    EXPECT_EQ(Lines(list), c.kept) << c.file;
    Calculate(c.deleted);
    EXPECT_TRUE(LastLine().startsWith("error: ")) << c.deleted << " gave " << LastLine().toStdString();
    EXPECT_EQ(ReadDataFile(c.file), before) << c.file << ": a delete alone leaves the file";

    Push(list, "BitBtn3").click();
    EXPECT_EQ(ReadDataFile(c.file), c.savedAfterDelete) << c.file;

    Restart();
    EXPECT_EQ(Lines(listOfFile()), c.kept) << c.file << " after a restart";
    Calculate(c.stillDefined);
    EXPECT_FALSE(LastLine().startsWith("error: ")) << c.stillDefined << " gave " << LastLine().toStdString();
    // The next case starts afresh.
    functions.reset();
    variables.reset();
    std::filesystem::remove_all(DataFolder());
    StartEngine();
  }
}

TEST_F(ListWindows, DeleteWithNothingSelectedKeepsEverything) {
  OpenWithLists();
  Calculate("set a:=1");
  Calculate("set b:=2");
  Push(*variables, "BitBtn1").click();
  EXPECT_EQ(Lines(*variables), (QStringList{"a:=1", "b:=2"}));
}

TEST_F(ListWindows, EditCopiesTheOneSelectedDefinitionWithItsKeywordAndBringsTheCalculatorForward) {
  OpenWithLists();
  Calculate("set a:=2");
  Calculate("set b:=3");
  Calculate("function f(x;y):=x*y");
  struct Case {
    QWidget* list;
    QStringList selected;
    const char* input;  // the input line afterwards
  };
  const Case cases[] = {
      {variables.get(), {"a:=2"}, "set a:=2"},
      {functions.get(), {"f(x;y):=x*y"}, "function f(x;y):=x*y"},
      {variables.get(), {}, "unchanged"},
      {variables.get(), {"a:=2", "b:=3"}, "unchanged"},
  };
  for (const Case& c : cases) {
    Edit1().setText("unchanged");
    window->hide();
    Select(*c.list, c.selected);
    Push(*c.list, "BitBtn4").click();
    EXPECT_EQ(Edit1().text(), c.input) << c.selected.join(',').toStdString();
    EXPECT_TRUE(window->isVisible()) << c.selected.join(',').toStdString();
  }
}

TEST_F(ListWindows, DoubleClickEditsAndEnterRedefinesTheFunction) {
  OpenWithLists();
  Calculate("function f(x;y):=x*y");
  functions->show();
  QListWidget& list = List(*functions);
  list.setCurrentRow(0);
  const QRect line = list.visualItemRect(list.item(0));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_EQ(Edit1().text(), "function f(x;y):=x*y");

  QTest::keyClick(&Edit1(), Qt::Key_Return);
  EXPECT_EQ(LastLine(), "definition ok.");
  EXPECT_EQ(Lines(*functions), QStringList{"f(x;y):=x*y"});
}

TEST_F(ListWindows, OkAndTheCloseBoxReleaseTheCalculatorsButton) {
  OpenWithLists();
  QToolButton& button = Button("SpeedButton6");
  QAction& item = Action("Variablen1");
  button.click();
  ASSERT_TRUE(variables->isVisible());
  EXPECT_EQ(variables->pos(), window->pos() + QPoint(60, 200));

  Push(*variables, "BitBtn2").click();
  EXPECT_FALSE(variables->isVisible());
  EXPECT_FALSE(button.isChecked());
  EXPECT_FALSE(item.isChecked());

  item.trigger();
  ASSERT_TRUE(variables->isVisible());
  EXPECT_TRUE(button.isChecked());
  variables->close();
  EXPECT_FALSE(button.isChecked());
  EXPECT_FALSE(item.isChecked());
}

TEST_F(ListWindows, EveryControlOfTheCompanionWindowsHasAnAccessibleName) {
  OpenWithLists();
  TForm2 help({});
  TForm5 mini(*window);
  for (QWidget* form : std::initializer_list<QWidget*>{functions.get(), variables.get(), &help, &mini}) {
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      const bool control =
          qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QLineEdit*>(widget) != nullptr ||
          qobject_cast<QAbstractItemView*>(widget) != nullptr || qobject_cast<QTextBrowser*>(widget) != nullptr ||
          qobject_cast<MakerLogo*>(widget) != nullptr;
      if (!control || widget->objectName().startsWith("qt_")) continue;
      const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(accessible, nullptr);
      EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
          << form->objectName().toStdString() << "." << widget->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace korvalin::calculator::testing
