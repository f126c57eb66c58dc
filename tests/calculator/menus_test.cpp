// The menus and tool bar: constants, formats, conversions, angles, and the windows they open.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "app/program_windows.hpp"
#include "calculator/calculation.hpp"
#include "calculator/constants_menus.hpp"
#include "calculator_fixture.hpp"
#include "engine/service.hpp"
#include "engine/symbols.hpp"

namespace korvalin::calculator::testing {
namespace {

using Menus = CalculatorTest;

QMenu& Menu(const TRechner& window, const char* name) { return *window.findChild<QMenu*>(QString::fromLatin1(name)); }

TEST_F(Menus, EveryConstantsItemInsertsItsTableTextUnchanged) {
  Open();
  struct Table {
    const char* menu;
    std::span<const ConstantRow> rows;
  };
  for (const Table& table : {Table{"KonstanenSi1", kSiConstants}, Table{"Konstantenbequem1", kLabConstants}}) {
    const QList<QAction*> items = Menu(*window, table.menu).actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(table.rows.size())) << table.menu;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
      EXPECT_EQ(items[row]->text().toStdString(), table.rows[row].caption);
      Edit1().clear();
      items[row]->trigger();
      EXPECT_EQ(Edit1().text().toStdString(), table.rows[row].value) << table.menu << " row " << row;
    }
  }
}

TEST_F(Menus, ConstantsGoToTheCaretOrReplaceTheSelection) {
  Open();
  Edit1().setText("2*");
  Menu(*window, "KonstanenSi1").actions()[2]->trigger();  // c0 [m/s]
  EXPECT_EQ(Edit1().text(), "2*299792458");
  EXPECT_TRUE(Edit1().hasFocus());

  Edit1().setText("1+x+3");
  Edit1().setSelection(2, 1);
  Menu(*window, "Konstantenbequem1").actions()[2]->trigger();  // c0 [mm/ns]
  EXPECT_EQ(Edit1().text(), "1+299.792458+3");
}

TEST_F(Menus, FormatItemRendersTheInputAndLaterResultsInItsNotation) {
  Open();
  Edit1().setText("8");
  const int before = ListBox1().count();
  Action("octal1").trigger();
  EXPECT_TRUE(Action("octal1").isChecked());
  EXPECT_FALSE(Action("standard1").isChecked());
  EXPECT_EQ(ListBox1().count(), before + 1) << "only the result is added";
  EXPECT_EQ(LastLine(), "0o10");
  EXPECT_EQ(Edit1().text(), "0o10");
  Calculate("9");
  EXPECT_EQ(LastLine(), "0o11");
}

TEST_F(Menus, FormatItemWithAnInvalidInputOnlySwitchesTheFormat) {
  Open();
  Edit1().setText("1+");
  const QStringList before = History();
  Action("hexadecimal1").trigger();
  EXPECT_TRUE(Action("hexadecimal1").isChecked());
  EXPECT_EQ(History(), before);
  EXPECT_EQ(Edit1().text(), "1+");
  Calculate("255");
  EXPECT_EQ(LastLine(), "0xFF");
}

TEST_F(Menus, ConversionWrapsTheInputInTheFormatFunction) {
  struct Case {
    const char* item;
    const char* call;
    const char* result;
  };
  const Case cases[] = {
      {"hex", "hex(2+3)", "0x5"},
      {"oct", "oct(2+3)", "0o5"},
      {"bin", "bin(2+3)", "0b101"},
  };
  Open();
  for (const Case& c : cases) {
    Edit1().setText("2+3");
    Action(c.item).trigger();
    EXPECT_EQ(LastLine(1), c.call) << c.item;
    EXPECT_EQ(LastLine(), c.result) << c.item;
    EXPECT_EQ(Edit1().text(), c.result) << c.item;
  }
  Edit1().setText("2+");
  Action("eng").trigger();
  EXPECT_EQ(LastLine(), "not a valid expression");
  EXPECT_EQ(Edit1().text(), "2+");
}

TEST_F(Menus, ConversionUsesTheItemsNotationWhateverTheResultFormat) {
  struct Case {
    const char* item;
    const char* result;  // of 1234.5
  };
  const Case cases[] = {
      {"hex", "0x4D2.8"},
      {"oct", "0o2322.4"},
      {"bin", "0b10011010010.1"},
      {"eng", "1.2345k"},
  };
  Open();
  Action("hexadecimal1").trigger();
  for (const Case& c : cases) {
    Edit1().setText("1234.5");
    Action(c.item).trigger();
    EXPECT_EQ(LastLine(), c.result) << c.item << " on 1234.5";
    EXPECT_EQ(Edit1().text(), c.result) << c.item << " on 1234.5";
  }
}

// M, a conv. item and a format item work on the input's value: a statement or a faulty text is
// refused before it runs, so it changes no variable or function, and every line the history
// shows is what was stored or computed.
TEST_F(Menus, ValueCommandsRefuseStatementsAndFaultyTextsWithoutRunningThem) {
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"M", [this] { Button("SpeedButton10").click(); }},
      {"conv. hex", [this] { Action("hex").trigger(); }},
      {"format hexadecimal", [this] { Action("hexadecimal1").trigger(); }},
  };
  struct Input {
    const char* text;
    bool expression;  // else refused
  };
  const Input inputs[] = {
      {"2+3", true},
      {"set n:=n+1", false},
      {"function g(x):=2*x", false},
      {"2+", false},
  };
  // What each command adds to the history for 2+3.
  const std::map<std::string, QStringList> accepted = {
      {"M", {"set t:=2+3"}},
      {"conv. hex", {"hex(2+3)", "0x5"}},
      {"format hexadecimal", {"0x5"}},
  };
  Open();
  for (const Command& command : commands) {
    for (const Input& input : inputs) {
      const std::string what = std::string(command.name) + " on [" + input.text + "]";
      static_cast<void>(EvaluateToValue("set n:=1"));
      DeleteVariable("t");
      DeleteFunction("g");
      Action("standard1").trigger();
      Edit1().setText(QString::fromLatin1(input.text));
      const QStringList before = History();

      command.run();

      const VariableRecord* n = FindVariable("n");
      ASSERT_NE(n, nullptr) << what;
      EXPECT_EQ(n->Value(), 1) << what;
      EXPECT_EQ(FindFunction("g"), nullptr) << what;
      const VariableRecord* t = FindVariable("t");
      const QStringList added = History().mid(before.size());
      if (input.expression) {
        EXPECT_EQ(added, accepted.at(command.name)) << what;
        if (std::string_view(command.name) == "M") {
          ASSERT_NE(t, nullptr) << what;
          EXPECT_EQ(t->Value(), 5) << what;
        }
      } else {
        EXPECT_EQ(t, nullptr) << what;
        // The format item switches the format alone; the others say why nothing happened.
        const QStringList refusal = command.name == std::string_view("format hexadecimal")
                                        ? QStringList()
                                        : QStringList({QString::fromLatin1(kNotValid.data(), kNotValid.size())});
        EXPECT_EQ(added, refusal) << what;
        EXPECT_EQ(Edit1().text(), QString::fromLatin1(input.text)) << what;
      }
    }
  }
}

TEST_F(Menus, AngleButtonsSwitchTheTrigonometricUnit) {
  Open();
  EXPECT_TRUE(Button("SpeedButton8").isChecked()) << "radian at start";
  Button("SpeedButton7").click();
  EXPECT_FALSE(Button("SpeedButton8").isChecked());
  Calculate("sin 90");
  EXPECT_EQ(LastLine(), "1");
  Button("SpeedButton8").click();
  Calculate("sin 90");
  EXPECT_EQ(LastLine(), "0.89399666360056");
}

TEST_F(Menus, WindowItemsWaitDisabledUntilTheirWindowIsAttached) {
  Open();
  for (const CompanionRow& row : kCompanionRows) {
    EXPECT_FALSE(Action(std::string(row.menuName).c_str()).isEnabled()) << row.menuName;
    if (!row.buttonName.empty()) {
      EXPECT_FALSE(Button(std::string(row.buttonName).c_str()).isEnabled()) << row.buttonName;
    }
  }
  EXPECT_FALSE(Action("Info1").isEnabled());
  EXPECT_FALSE(Button("SpeedButton13").isEnabled());
  EXPECT_FALSE(Action("Mini1").isEnabled());
}

TEST_F(Menus, ItemAndButtonOpenAndCloseTheirWindowAndFollowItsCloseBox) {
  Open();
  QWidget variables;
  workspace->AttachWindow(Companion::Variables, &variables);
  QAction& item = Action("Variablen1");
  QToolButton& button = Button("SpeedButton6");
  ASSERT_TRUE(item.isEnabled());

  item.trigger();
  EXPECT_TRUE(variables.isVisible());
  EXPECT_EQ(variables.pos(), window->pos() + QPoint(60, 200));
  EXPECT_TRUE(item.isChecked());
  EXPECT_TRUE(button.isChecked());

  button.click();
  EXPECT_FALSE(variables.isVisible());
  EXPECT_FALSE(item.isChecked());
  EXPECT_FALSE(button.isChecked());

  button.click();
  EXPECT_TRUE(variables.isVisible());
  EXPECT_TRUE(item.isChecked());
  variables.close();  // the window's own close box
  EXPECT_FALSE(item.isChecked());
  EXPECT_FALSE(button.isChecked());
}

TEST_F(Menus, AWindowHandedOverIsMadeOnceWhenFirstOpenedAndItsItemStandsByItsPosition) {
  Open();
  QWidget late;
  QWidget early;
  int made = 0;
  workspace->AddWindow(WindowEntry{.menuName = QStringLiteral("late1"),
                                   .menuCaption = QStringLiteral("late"),
                                   .menuPosition = 5,
                                   .make = [&]() -> QWidget* {
                                     ++made;
                                     return &late;
                                   }});
  workspace->AddWindow(WindowEntry{.menuName = QStringLiteral("early1"),
                                   .menuCaption = QStringLiteral("early"),
                                   .menuPosition = 1,
                                   .buttonName = QStringLiteral("EarlyButton"),
                                   .buttonHint = QStringLiteral("early window"),
                                   .make = [&]() -> QWidget* { return &early; }});
  QStringList names;
  for (const QAction* item : window->findChild<QMenu*>(QStringLiteral("windows1"))->actions()) {
    names << item->objectName();
  }
  EXPECT_EQ(names.mid(0, 4), (QStringList{"early1", "late1", "Funktionen1", "Variablen1"}));
  EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("late1")), nullptr) << "no button without a name";
  EXPECT_EQ(Button("EarlyButton").accessibleName(), "early window");

  EXPECT_EQ(made, 0);
  Action("late1").trigger();
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(late.isVisible());
  EXPECT_TRUE(Action("late1").isChecked());
  late.close();
  EXPECT_FALSE(Action("late1").isChecked());
  Action("late1").trigger();
  EXPECT_EQ(made, 1) << "opened again, not made again";
  EXPECT_TRUE(late.isVisible());
  late.close();

  Button("EarlyButton").click();
  EXPECT_TRUE(early.isVisible());
  EXPECT_TRUE(Action("early1").isChecked());
  early.close();
  EXPECT_FALSE(Button("EarlyButton").isChecked());
}

TEST_F(Menus, FirstActivationShowsTheHelpAtGeneralAndTheHelpItemAtTheFeatureList) {
  QWidget help;
  QStringList scrolledTo;
  QStringList versions;
  Create();
  workspace->AttachHelp(
      &help, [&](const QString& heading) { scrolledTo << heading; },
      [&](const QString& version) { versions << version; });
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !scrolledTo.isEmpty(); }));
  EXPECT_EQ(scrolledTo, QStringList{"GENERAL"});
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(versions.value(0), "Version 1v4, January 2018");

  help.hide();
  ShowActive();
  EXPECT_EQ(scrolledTo, QStringList{"GENERAL"}) << "only once";

  Button("SpeedButton13").click();
  EXPECT_EQ(scrolledTo.value(1), "The special");
  EXPECT_TRUE(help.isVisible());
}

TEST_F(Menus, MiniHidesTheCalculatorAndHandsOverTheInput) {
  Open();
  QWidget mini;
  QString handed;
  workspace->AttachMini(&mini, [&](const QString& text) { handed = text; });
  Edit1().setText("3*4");
  Action("Mini1").trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(mini.isVisible());
  EXPECT_EQ(handed, "3*4");
  EXPECT_EQ(mini.pos(), window->pos() + QPoint(60, 0));
}

TEST_F(Menus, OtherWindowsInsertOrSetTheInputAndBringTheCalculatorForward) {
  Open();
  Edit1().setText("2*()");
  Edit1().setCursorPosition(3);
  window->hide();
  window->InsertIntoInputLine("1.5e-6");
  EXPECT_EQ(Edit1().text(), "2*(1.5e-6)");
  EXPECT_TRUE(window->isVisible());

  window->SetInputLine("set x:=1.5");
  EXPECT_EQ(Edit1().text(), "set x:=1.5");
}

TEST_F(Menus, ActivationFitsTheWidthToTheToolBarWithNothingFolded) {
  Open();
  QApplication::processEvents();
  const QToolButton& help = Button("SpeedButton13");
  EXPECT_TRUE(help.isVisible());
  const int right = help.mapTo(window.get(), QPoint(help.width(), 0)).x();
  EXPECT_LE(right, window->width());
  EXPECT_EQ(window->minimumWidth(), window->width());
  EXPECT_GE(window->width(), window->menuBar()->sizeHint().width());
}

TEST_F(Menus, MenuItemsCarryTheirCaptionsInTheirMenus) {
  struct Case {
    const char* menu;
    const char* item;
    const char* caption;
  };
  const Case cases[] = {
      {"numericalformat1", "standard1", "standard"},
      {"numericalformat1", "scientific1", "engineering"},
      {"numericalformat1", "hexadecimal1", "hexadecimal"},
      {"numericalformat1", "octal1", "octal"},
      {"numericalformat1", "binary1", "binary"},
      {"conv1", "hex", "hexadecimal"},
      {"conv1", "oct", "octal"},
      {"conv1", "bin", "binary"},
      {"conv1", "eng", "engineering"},
      {"options1", "AutoMarker1", "autoselect"},
      {"options1", "Mini1", "mini"},
      {"windows1", "FabryPerotcalculations1", "Fabry-&Perot"},
      {"windows1", "focussing1", "&focussing"},
      {"windows1", "spectralunitconversion1", "unit &conversion"},
      {"windows1", "refractioncalculations1", "&refraction"},
      {"windows1", "ultrashortpulses1", "ultrashort pulses"},
      {"windows1", "pulsetrains1", "pulse trains"},
      {"windows1", "decibels1", "decibels"},
      {"windows1", "gaussianbeam1", "&gaussian beam"},
      {"windows1", "dispersionbudget1", "&dispersion budget"},
      {"windows1", "phasematching1", "p&hase matching"},
      {"windows1", "laser1", "&laser"},
      {"windows1", "Funktionen1", "&functions"},
      {"windows1", "Variablen1", "&variables"},
      {"windows1", "Info1", "&help"},
      {"PopupMenu1", "copyalltoclipboard1", "copy all to clipboard"},
      {"PopupMenu1", "copyselectedtoclipboard1", "copy selected to clipboard (CTRL+C)"},
      {"PopupMenu1", "defineasvariableCTRLX1", "define as variable (CTRL+X)"},
  };
  Open();
  const app::ProgramWindows program(*window, *workspace);  // the optics windows' items and buttons
  EXPECT_EQ(window->windowTitle(), "Korvalin");
  EXPECT_EQ(Menu(*window, "numericalformat1").title(), "numerical format");
  EXPECT_EQ(Menu(*window, "conv1").title(), "conv.");
  EXPECT_EQ(Menu(*window, "options1").title(), "options");
  EXPECT_EQ(Menu(*window, "windows1").title(), "windows");
  for (const Case& c : cases) {
    QAction& item = Action(c.item);
    EXPECT_EQ(item.text(), c.caption) << c.item;
    EXPECT_TRUE(Menu(*window, c.menu).actions().contains(&item)) << c.item << " in " << c.menu;
  }

  struct ConstantsMenu {
    const char* name;
    const char* title;
    const char* hint;
  };
  const ConstantsMenu constantsMenus[] = {
      {"KonstanenSi1", "const. [&SI]", "Konstanten in SI-Einheiten"},
      {"Konstantenbequem1", "const [&lab]", "Konstanten in bequemen Einheiten"},
  };
  for (const ConstantsMenu& m : constantsMenus) {
    EXPECT_EQ(Menu(*window, m.name).title(), m.title) << m.name;
    EXPECT_EQ(Menu(*window, m.name).menuAction()->toolTip(), m.hint) << m.name;
  }
}

TEST_F(Menus, ToolBarButtonsCarryTheirCaptionsAndHints) {
  struct Case {
    const char* button;
    const char* caption;  // empty for an image button
    const char* hint;
    bool toggle;
    const char* key = "";  // shown after the hint by the commands without a menu item
  };
  const Case cases[] = {
      {"SpeedButton10", " M ", "store result (variable \"T\")", false},
      {"SpeedButton11", " R ", "recall result (variable \"T\")", false},
      {"SpeedButton12", "C", "new expression (ESC)", false},
      {"SpeedButton9", "", "clear history list", false, "Ctrl+Shift+Del"},
      {"SpeedButton7", "", "angles in degree", true, "Alt+D"},
      {"SpeedButton8", "", "angles in radian", true, "Alt+R"},
      {"SpeedButton1", "", "Fabry-Perot calculations", true},
      {"SpeedButton2", "", "focussing a gaussian beam", true},
      {"SpeedButton3", "", "spectral unit conversion", true},
      {"SpeedButton14", "", "refraction at a plane surface", true},
      {"SpeedButton15", "", "short laser pulses", true},
      {"SpeedButton4", "", "pulse train calculations", true},
      {"SpeedButton16", "", "gaussian beam propagation", true},
      {"SpeedButton17", "", "dispersion budget of a pulse's way", true},
      {"SpeedButton18", "", "phase matching in nonlinear crystals", true},
      {"SpeedButton19", "", "laser: intensity and fluence at the focus", true},
      {"SpeedButton5", " f(x) ", "user defined functions", true},
      {"SpeedButton6", " var ", "user defined variables", true},
      {"SpeedButton13", "", "help", false},
  };
  Open();
  const app::ProgramWindows program(*window, *workspace);  // the optics windows' items and buttons
  for (const Case& c : cases) {
    const QToolButton& button = Button(c.button);
    EXPECT_EQ(button.text(), c.caption) << c.button;
    const QString hint = QString::fromLatin1(c.hint);
    EXPECT_EQ(button.toolTip(), c.key[0] == '\0' ? hint : QStringLiteral("%1 (%2)").arg(hint, c.key)) << c.button;
    EXPECT_EQ(button.accessibleName(), hint) << c.button;
    EXPECT_EQ(button.isCheckable(), c.toggle) << c.button;
    if (c.caption[0] == '\0') {
      EXPECT_FALSE(button.icon().isNull()) << c.button << " shows an image";
    }
  }
}

TEST_F(Menus, EveryControlHasAnAccessibleName) {
  Open();
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (qobject_cast<QToolButton*>(widget) == nullptr && qobject_cast<QLineEdit*>(widget) == nullptr &&
        qobject_cast<QListWidget*>(widget) == nullptr) {
      continue;
    }
    if (widget->parentWidget() != nullptr && widget->objectName().startsWith("qt_")) continue;
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty()) << widget->objectName().toStdString();
  }
}

}  // namespace
}  // namespace korvalin::calculator::testing
