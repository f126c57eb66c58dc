// The calculator and an optics window in one program: they share the engine's variables, and a
// field's text travels to the calculator's input line.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "app/program_windows.hpp"
#include "calculator_fixture.hpp"
#include "fields/calculator_link.hpp"
#include "fields/index_dialog.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_table.hpp"
#include "optics/optics_windows.hpp"
#include "optics/refraction_window.hpp"
#include "physics/laser_model.hpp"
#include "physics/short_pulse_model.hpp"

namespace korvalin::calculator::testing {
namespace {

class CalculatorWithOptics : public CalculatorTest {
 protected:
  // The calculator with its windows wired as the program wires them, and the spectral window made.
  void OpenBoth() {
    OpenProgram();
    spectral = &program->Optics(*optics::FindOpticsWindow("spectral"));
  }
  void OpenProgram() {
    Create();
    link = std::make_unique<fields::CalculatorLinkTo<app::Workspace>>(*workspace);
    ShowActive();
    // Wired after the first activation, which would show the help over the calculator.
    program = std::make_unique<app::ProgramWindows>(*window, *workspace);
  }
  void TearDown() override {
    program.reset();
    CalculatorTest::TearDown();
  }

  void Commit(int field, const QString& text) {
    QLineEdit* edit = spectral->FieldEdit(field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void Popup(int field, const QString& caption) {
    QLineEdit* edit = spectral->FieldEdit(field);
    QMenu* menu = spectral->PopupFieldMenu(edit, edit->mapToGlobal(edit->rect().center()));
    menu->hide();
    for (QAction* action : menu->actions()) {
      if (action->text() == caption) action->trigger();
    }
  }

  std::unique_ptr<fields::CalculatorLinkTo<app::Workspace>> link;
  std::unique_ptr<app::ProgramWindows> program;
  fields::OpticsWindow* spectral = nullptr;
};

TEST_F(CalculatorWithOptics, TheWindowsMenuAndToolBarListEveryWindowInTheirPlaces) {
  OpenProgram();
  QStringList items;
  for (const QAction* item : window->findChild<QMenu*>(QStringLiteral("windows1"))->actions()) {
    if (!item->isSeparator()) items << item->objectName() + QLatin1Char(' ') + item->text();
  }
  EXPECT_EQ(items, (QStringList{"FabryPerotcalculations1 Fabry-&Perot", "focussing1 &focussing",
                                "spectralunitconversion1 unit &conversion", "refractioncalculations1 &refraction",
                                "ultrashortpulses1 ultrashort pulses", "pulsetrains1 pulse trains",
                                "decibels1 decibels", "gaussianbeam1 &gaussian beam",
                                "dispersionbudget1 &dispersion budget", "phasematching1 p&hase matching",
                                "laser1 &laser", "Funktionen1 &functions", "Variablen1 &variables", "Info1 &help"}));
  QStringList buttons;
  for (QAction* action : window->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->actions()) {
    if (auto* button = qobject_cast<QToolButton*>(
            window->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->widgetForAction(action))) {
      buttons << button->objectName();
    } else if (action->isSeparator()) {
      buttons << QStringLiteral("|");
    }
  }
  EXPECT_EQ(buttons.join(QLatin1Char(' ')),
            "SpeedButton10 SpeedButton11 SpeedButton12 SpeedButton9 | SpeedButton7 SpeedButton8 | SpeedButton5 "
            "SpeedButton6 | SpeedButton3 SpeedButton14 SpeedButton1 SpeedButton2 SpeedButton15 SpeedButton4 "
            "SpeedButton16 SpeedButton17 SpeedButton18 SpeedButton19 | "
            "SpeedButton13");
  for (const char* name : {"SpeedButton3", "SpeedButton14", "SpeedButton1", "SpeedButton2", "SpeedButton15",
                           "SpeedButton4", "SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton19"}) {
    EXPECT_FALSE(Button(name).icon().isNull()) << name;
    EXPECT_TRUE(Button(name).isEnabled()) << name;
  }
}

TEST_F(CalculatorWithOptics, AWindowIsMadeWhenFirstOpenedAndKeepsItsStateWhenClosed) {
  OpenProgram();
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    EXPECT_EQ(program->OpticsIfMade(row.name), nullptr) << row.name;
    EXPECT_TRUE(Action(std::string(row.menuName).c_str()).isEnabled()) << row.name;
  }
  EXPECT_EQ(program->IndexDialog().IfMade(), nullptr);
  const auto made = [](const char* name) {
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(), [name](const QWidget* top) { return top->objectName() == name; });
  };
  for (const char* name : {"Form2", "Form3", "Form4"}) EXPECT_FALSE(made(name)) << name << " made at start";
  Action("Variablen1").trigger();
  EXPECT_TRUE(made("Form4"));
  EXPECT_TRUE(program->Variables().isVisible()) << "the list made by its item is the program's";
  program->Variables().close();

  Action("FabryPerotcalculations1").trigger();
  fields::OpticsWindow* opened = program->OpticsIfMade("fabry-perot");
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_TRUE(Button("SpeedButton1").isChecked());
  EXPECT_EQ(program->OpticsIfMade("focussing"), nullptr) << "only the window opened is made";
  EXPECT_EQ(program->IndexDialog().IfMade(), nullptr) << "nor the index dialog, until asked for";

  opened->FieldEdit(3)->setText(QStringLiteral("50"));
  QTest::keyClick(opened->FieldEdit(3), Qt::Key_Return);
  opened->close();
  EXPECT_FALSE(Action("FabryPerotcalculations1").isChecked());
  Button("SpeedButton1").click();
  EXPECT_EQ(program->OpticsIfMade("fabry-perot"), opened) << "opened again, not made again";
  EXPECT_EQ(opened->FieldEdit(3)->text(), "50");
}

void CommitIn(fields::OpticsWindow& window, int field, const QString& text) {
  QLineEdit* edit = window.FieldEdit(field);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The laser window and two windows that may follow it: spectral (frequency, from the wavelength)
// and pulse trains (duration 0, rate 2, energy 3, average power 6).
class FollowTheLaser : public CalculatorWithOptics {
 protected:
  void SetUp() override {
    CalculatorWithOptics::SetUp();
    OpenProgram();
    laser = &program->Optics(*optics::FindOpticsWindow("laser"));
    trains = &program->Optics(*optics::FindOpticsWindow("pulse-trains"));
    spectral = &program->Optics(*optics::FindOpticsWindow("spectral"));
  }
  fields::OpticsWindow* laser = nullptr;
  fields::OpticsWindow* trains = nullptr;
};

TEST_F(FollowTheLaser, AChangeInTheLaserReachesExactlyTheWindowsThatFollowIt) {
  EXPECT_EQ(laser->FollowItem(), nullptr);
  for (const fields::OpticsWindow* window : {trains, spectral}) {
    ASSERT_NE(window->FollowItem(), nullptr) << window->objectName().toStdString();
    EXPECT_EQ(window->FollowItem()->text(), "follow the laser");
    EXPECT_TRUE(window->FollowItem()->isEnabled());
    EXPECT_FALSE(window->FollowItem()->isChecked());
  }
  const QString spectralStart = spectral->FieldEdit(0)->text();
  trains->SetFollowLaser(true);
  EXPECT_EQ(trains->FieldEdit(0)->text(), "12");
  EXPECT_EQ(trains->FieldEdit(2)->text(), "80");
  EXPECT_EQ(trains->FieldEdit(6)->text(), "2000");
  EXPECT_EQ(trains->FieldEdit(3)->text(), "25000");
  EXPECT_TRUE(trains->StatusText().endsWith("follows the laser")) << trains->StatusText().toStdString();
  EXPECT_TRUE(trains->FieldEdit(0)->toolTip().endsWith("(follows the laser)"));
  EXPECT_EQ(fields::WindowTable(*trains).back().caption, "follow the laser");

  CommitIn(*laser, physics::kLaserPulseDuration, "50");
  CommitIn(*laser, physics::kLaserWavelength, "1064");
  EXPECT_EQ(trains->FieldEdit(0)->text(), "50");
  EXPECT_EQ(spectral->FieldEdit(0)->text(), spectralStart) << "a window that does not follow is never touched";

  spectral->SetFollowLaser(true);
  EXPECT_EQ(spectral->FieldEdit(0)->text(), "1064");
  CommitIn(*spectral, 0, "532");
  EXPECT_EQ(laser->FieldEdit(physics::kLaserWavelength)->text(), "532");
  // An energy typed in the pulse trains moves the laser's average power, and so the energy it shows.
  CommitIn(*trains, 3, "50000");
  EXPECT_EQ(laser->FieldEdit(physics::kLaserAveragePower)->text(), "4");
  EXPECT_EQ(laser->FieldEdit(physics::kLaserPulseEnergy)->text(), "50");

  trains->SetFollowLaser(false);
  EXPECT_FALSE(trains->StatusText().contains("follows the laser")) << trains->StatusText().toStdString();
  CommitIn(*laser, physics::kLaserPulseDuration, "100");
  EXPECT_EQ(trains->FieldEdit(0)->text(), "50");
  EXPECT_FALSE(trains->FieldEdit(0)->toolTip().contains("follows the laser"));
  const std::vector<fields::TableRow> table = fields::WindowTable(*trains);
  EXPECT_TRUE(std::ranges::none_of(table, [](const fields::TableRow& row) {
    return row.caption == "follow the laser";
  })) << "a window that no longer follows does not say it follows";
}

TEST_F(FollowTheLaser, EveryWindowWithLaserQuantitiesTakesThemInItsOwnTerms) {
  struct Taken {
    int field;
    double si;
  };
  struct Case {
    const char* window;
    std::vector<Taken> taken;
  };
  // 800 nm, 12 fs, 80 MHz, 2 W, beam radius 1 mm, M² 1, f 50 mm; the spectral window's frequency c0/λ.
  const Case kCases[] = {
      {"spectral", {{1, 299792458 / 800e-9}}},
      {"short-pulses", {{0, 800e-9}, {2, 12e-15}}},
      {"pulse-trains", {{0, 12e-15}, {2, 80e6}, {6, 2}}},
      {"focussing", {{4, 800e-9}, {3, 50e-3}, {7, 2e-3}}},
      {"gaussian-beam", {{0, 800e-9}, {1, 1}, {13, 50e-3}}},
      {"phase-matching", {{0, 800e-9}}},
      {"dispersion-budget", {{0, 800e-9}, {2, 12e-15}}},
  };
  for (const Case& c : kCases) {
    fields::OpticsWindow& window = program->Optics(*optics::FindOpticsWindow(c.window));
    ASSERT_NE(window.FollowItem(), nullptr) << c.window;
    window.SetFollowLaser(true);
    EXPECT_TRUE(window.StatusText().endsWith("follows the laser"))
        << c.window << ": " << window.StatusText().toStdString();
    for (const Taken& t : c.taken) {
      EXPECT_NEAR(window.ModelValue(t.field).value_or(0) / t.si, 1, 1e-12) << c.window << ", field " << t.field;
    }
  }
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    const bool listed =
        std::any_of(std::begin(kCases), std::end(kCases), [&row](const Case& c) { return row.name == c.window; });
    if (!listed) {
      EXPECT_EQ(program->Optics(row).FollowItem(), nullptr) << row.name;
    }
  }
}

// The short-pulse and dispersion-budget windows take the laser's gaussian or sech² pulse and give
// their own back; a rectangular pulse, which they have not, leaves them their shape while the
// duration still follows.
TEST_F(FollowTheLaser, TheWindowsOfShortPulsesTakeAndGiveThePulseShape) {
  struct Case {
    const char* window;
    int duration;
  };
  for (const Case c : {Case{"short-pulses", physics::kPulseDuration}, Case{"dispersion-budget", 2}}) {
    fields::OpticsWindow& pulses = program->Optics(*optics::FindOpticsWindow(c.window));
    pulses.SetFollowLaser(true);
    QComboBox* laserShape = laser->ChoiceList("shape");
    QComboBox* pulseShape = pulses.ChoiceList("shape");
    laserShape->setCurrentIndex(1);
    emit laserShape->activated(1);
    EXPECT_EQ(pulseShape->currentText(), "sech^2") << c.window;
    pulseShape->setCurrentIndex(0);
    emit pulseShape->activated(0);
    EXPECT_EQ(laserShape->currentText(), "gaussian") << c.window;
    laserShape->setCurrentIndex(1);
    emit laserShape->activated(1);
    EXPECT_EQ(pulseShape->currentText(), "sech^2") << c.window;
    laserShape->setCurrentIndex(2);
    emit laserShape->activated(2);
    EXPECT_EQ(pulseShape->currentText(), "sech^2") << c.window;
    CommitIn(*laser, physics::kLaserPulseDuration, "30");
    EXPECT_EQ(pulses.FieldEdit(c.duration)->text(), "30") << c.window;
    CommitIn(*laser, physics::kLaserPulseDuration, "12");
    pulses.SetFollowLaser(false);
  }
}

TEST_F(FollowTheLaser, AValueOneSideRefusesLeavesThatSideAsItWasAndSaysSo) {
  trains->SetFollowLaser(true);
  // A continuous wave has no pulses for the pulse trains to take.
  QComboBox* shape = laser->ChoiceList("shape");
  shape->setCurrentIndex(3);
  emit shape->activated(3);
  EXPECT_EQ(laser->FieldEdit(physics::kLaserPulseDuration)->text(), "");
  EXPECT_EQ(trains->FieldEdit(0)->text(), "12");
  EXPECT_TRUE(trains->StatusText().startsWith("the laser has no")) << trains->StatusText().toStdString();
  shape->setCurrentIndex(0);
  emit shape->activated(0);
  EXPECT_TRUE(trains->StatusText().endsWith("follows the laser")) << trains->StatusText().toStdString();
  // The pulse shape goes both ways: the laser's gaussian into the pulse trains, their box back.
  QComboBox* trainShape = trains->ChoiceList("shape");
  EXPECT_EQ(trainShape->currentText(), "gaussian");
  trainShape->setCurrentIndex(2);
  emit trainShape->activated(2);
  EXPECT_EQ(shape->currentText(), "rectangular");
  // The pulse trains keep the peak power across a shape, so the average power follows: the same in both.
  EXPECT_NEAR(laser->ModelValue(physics::kLaserPeakPower).value_or(0) / trains->ModelValue(1).value_or(1), 1, 1e-12);
  EXPECT_NEAR(laser->ModelValue(physics::kLaserAveragePower).value_or(0), trains->ModelValue(6).value_or(0), 1e-12);
  const QString power = laser->FieldEdit(physics::kLaserAveragePower)->text();
  // 1e280 W is a pulse train, but a focus of 1 fm holds no such intensity.
  CommitIn(*laser, physics::kLaserWaistRadius, "1e-9");
  CommitIn(*trains, 6, "1e283");
  EXPECT_EQ(trains->FieldEdit(6)->text(), "1e283");
  EXPECT_EQ(trains->StatusText(), "the laser refuses this value: it keeps its own");
  EXPECT_EQ(laser->FieldEdit(physics::kLaserAveragePower)->text(), power);
}

// The calculator line reads the laser as it is now, whichever window changed it; a user's own
// variable of the name wins.
TEST_F(FollowTheLaser, TheCalculatorReadsTheLaserByName) {
  Calculate("laser_E/1n");
  EXPECT_EQ(LastLine(), "25");
  CommitIn(*laser, physics::kLaserAveragePower, "4");
  Calculate("laser_E/1n");
  EXPECT_EQ(LastLine(), "50");
  trains->SetFollowLaser(true);
  CommitIn(*trains, 2, "40");  // the repetition rate, in MHz
  Calculate("laser_rate");
  EXPECT_EQ(LastLine(), "40000000");
  Calculate("set laser_E := 3");
  Calculate("laser_E");
  EXPECT_EQ(LastLine(), "3");
}

TEST_F(CalculatorWithOptics, AVariableSetInTheCalculatorIsUsableInAField) {
  OpenBoth();
  Calculate("set lambda := 532");
  Commit(0, "lambda*2");
  EXPECT_EQ(spectral->FieldEdit(0)->text(), "1064");
}

TEST_F(CalculatorWithOptics, CopyToCalculatorInsertsTheFieldTextAtTheCaret) {
  OpenBoth();
  Commit(0, "532");
  Edit1().setText("2*");
  Edit1().end(false);
  Popup(0, "copy to calculator");
  EXPECT_EQ(Edit1().text(), "2*532");
  Calculate(Edit1().text());
  EXPECT_EQ(LastLine(), "1064");
}

TEST_F(CalculatorWithOptics, TheMenuItemAndButtonFollowTheWindow) {
  OpenBoth();
  Button("SpeedButton3").click();
  EXPECT_TRUE(spectral->isVisible());
  EXPECT_TRUE(Action("spectralunitconversion1").isChecked());
  EXPECT_EQ(spectral->pos(), window->pos() + QPoint(60, 200));
  spectral->close();
  EXPECT_FALSE(Action("spectralunitconversion1").isChecked());
  EXPECT_FALSE(Button("SpeedButton3").isChecked());
}

TEST_F(CalculatorWithOptics, TheRefractionAndShortPulseWindowsFollowTheirItemsAndButtons) {
  OpenBoth();
  const struct {
    const char* name;
    const char* item;
    const char* button;
  } cases[] = {{"refraction", "refractioncalculations1", "SpeedButton14"},
               {"short-pulses", "ultrashortpulses1", "SpeedButton15"}};
  for (const auto& c : cases) {
    Button(c.button).click();
    QWidget* form = program->OpticsIfMade(c.name);
    ASSERT_NE(form, nullptr) << c.name;
    EXPECT_TRUE(form->isVisible()) << c.button;
    EXPECT_TRUE(Action(c.item).isChecked()) << c.item;
    Action(c.item).trigger();
    EXPECT_FALSE(form->isVisible()) << c.item;
    EXPECT_FALSE(Button(c.button).isChecked()) << c.button;
    Action(c.item).trigger();
    ASSERT_TRUE(form->isVisible()) << c.item;
    form->close();
    EXPECT_FALSE(Action(c.item).isChecked()) << c.item;
    EXPECT_FALSE(Button(c.button).isChecked()) << c.button;
  }
}

TEST_F(CalculatorWithOptics, WhetherAWindowShowsItsPlotIsKeptInTheCalculatorsSettings) {
  OpenBoth();
  {
    optics::TRefractionForm refraction(fields::WindowContext{.link = link.get()});
    EXPECT_FALSE(refraction.PlotItem()->isChecked()) << "hidden on a first start";
    refraction.PlotItem()->trigger();
  }
  EXPECT_EQ(Settings()->value(QStringLiteral("plot/RefractionForm")).toInt(), 1);
  EXPECT_FALSE(Settings()->contains(QStringLiteral("plot/PulseWidthForm"))) << "each window keeps its own";
  {
    optics::TRefractionForm again(fields::WindowContext{.link = link.get()});
    EXPECT_TRUE(again.PlotItem()->isChecked());
    again.PlotItem()->trigger();
  }
  EXPECT_EQ(Settings()->value(QStringLiteral("plot/RefractionForm")).toInt(), 0);

  // A value of the wrong type counts as missing.
  Settings()->setValue(QStringLiteral("plot/RefractionForm"), QStringLiteral("yes"));
  optics::TRefractionForm third(fields::WindowContext{.link = link.get()});
  EXPECT_FALSE(third.PlotItem()->isChecked());
}

}  // namespace
}  // namespace korvalin::calculator::testing
