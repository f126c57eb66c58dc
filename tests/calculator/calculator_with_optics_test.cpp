// The calculator and an optics window in one program: they share the engine's variables, and a
// field's text travels to the calculator's input line.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "calculator_fixture.hpp"
#include "fields/calculator_link.hpp"
#include "fields/index_dialog.hpp"
#include "optics/refraction_window.hpp"
#include "optics/short_pulse_window.hpp"
#include "optics/spectral_window.hpp"

namespace korvalin::calculator::testing {
namespace {

class CalculatorWithOptics : public CalculatorTest {
 protected:
  void OpenBoth() {
    Create();
    link = std::make_unique<fields::CalculatorLinkTo<TRechner>>(*window);
    spectral = std::make_unique<optics::TConversionForm>(indexForm, link.get());
    window->AttachWindow(Companion::SpectralConversion, spectral.get());
    ShowActive();
  }
  void TearDown() override {
    spectral.reset();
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

  fields::TIndexForm indexForm;
  std::unique_ptr<fields::CalculatorLinkTo<TRechner>> link;
  std::unique_ptr<optics::TConversionForm> spectral;
};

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
  optics::TRefractionForm refraction(indexForm, link.get());
  optics::TPulseWidthForm pulses(indexForm, link.get());
  window->AttachWindow(Companion::Refraction, &refraction);
  window->AttachWindow(Companion::ShortPulses, &pulses);
  const struct {
    QWidget* form;
    const char* item;
    const char* button;
  } cases[] = {{&refraction, "refractioncalculations1", "SpeedButton14"},
               {&pulses, "ultrashortpulses1", "SpeedButton15"}};
  for (const auto& c : cases) {
    Button(c.button).click();
    EXPECT_TRUE(c.form->isVisible()) << c.button;
    EXPECT_TRUE(Action(c.item).isChecked()) << c.item;
    Action(c.item).trigger();
    EXPECT_FALSE(c.form->isVisible()) << c.item;
    EXPECT_FALSE(Button(c.button).isChecked()) << c.button;
    Action(c.item).trigger();
    ASSERT_TRUE(c.form->isVisible()) << c.item;
    c.form->close();
    EXPECT_FALSE(Action(c.item).isChecked()) << c.item;
    EXPECT_FALSE(Button(c.button).isChecked()) << c.button;
  }
}

TEST_F(CalculatorWithOptics, WhetherAWindowShowsItsPlotIsKeptInTheCalculatorsSettings) {
  OpenBoth();
  {
    optics::TRefractionForm refraction(indexForm, link.get());
    EXPECT_FALSE(refraction.PlotItem()->isChecked()) << "hidden on a first start";
    refraction.PlotItem()->trigger();
  }
  EXPECT_EQ(Settings()->value(QStringLiteral("plot/RefractionForm")).toInt(), 1);
  EXPECT_FALSE(Settings()->contains(QStringLiteral("plot/PulseWidthForm"))) << "each window keeps its own";
  {
    optics::TRefractionForm again(indexForm, link.get());
    EXPECT_TRUE(again.PlotItem()->isChecked());
    again.PlotItem()->trigger();
  }
  EXPECT_EQ(Settings()->value(QStringLiteral("plot/RefractionForm")).toInt(), 0);

  // A value of the wrong type counts as missing.
  Settings()->setValue(QStringLiteral("plot/RefractionForm"), QStringLiteral("yes"));
  optics::TRefractionForm third(indexForm, link.get());
  EXPECT_FALSE(third.PlotItem()->isChecked());
}

}  // namespace
}  // namespace korvalin::calculator::testing
