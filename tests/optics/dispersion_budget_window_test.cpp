// The dispersion-budget window through its widgets: the start state, elements added, edited,
// moved, switched off and removed by mouse and keyboard, a refused element value, the solve
// and its undo, and the list done again from the remembered work.
#include "optics/dispersion_budget_window.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using physics::kBudgetFixedCount;
using physics::kOutputFwhm;
using physics::kOutputTimeBandwidth;
using physics::kPeakRatio;
using physics::kTotalGdd;

class DispersionBudgetWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    form = &Open<TDispersionBudgetForm>();
  }

  // Adds an element of the kind by the list and the button, as a mouse would.
  void AddByMouse(int kind) {
    auto* list = form->findChild<QComboBox*>(QStringLiteral("KindList"));
    list->setCurrentIndex(kind);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("AddButton")), Qt::LeftButton);
  }
  template <class Control>
  Control* Find(const char* name) const {
    return form->findChild<Control*>(QString::fromLatin1(name));
  }
  std::string Run(const char* verb, const char* rest) { return form->RunOwnCommand(verb, rest).value_or("<none>"); }

  TDispersionBudgetForm* form = nullptr;
};

TEST_F(DispersionBudgetWindow, OpensWithATransformLimitedPulseAndNoElements) {
  EXPECT_EQ(Texts().mid(0, kBudgetFixedCount),
            (QStringList{"800", "94.203026", "10", "0", "0", "0", "0", "0", "10", "10", "1", "0.441272"}));
  EXPECT_EQ(form->FieldCount(), kBudgetFixedCount);
  EXPECT_EQ(Output("elements"), QString());
}

TEST_F(DispersionBudgetWindow, ElementsAreAddedEditedMovedSwitchedAndRemovedByMouseAndKeys) {
  AddByMouse(0);  // glass: BK7, 10 mm
  ASSERT_EQ(form->FieldCount(), kBudgetFixedCount + 6);
  EXPECT_TRUE(Find<QFrame>("Element1")->isVisible());
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("446.51797"));
  // Its thickness, typed with a unit of its own, halves the GDD.
  Commit(kBudgetFixedCount, QStringLiteral("5 mm"));
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("223.25899"));
  AddByMouse(1);  // mirrors: 4 bounces of -50 fs^2
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("23.258986"));
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass BK7, 2 mirrors"));
  QTest::mouseClick(Find<QToolButton>("Element2Up"), Qt::LeftButton);
  EXPECT_EQ(Output("elements"), QStringLiteral("1 mirrors, 2 glass BK7"));
  // The glass, now second, switched off with the space key: the mirrors alone are left.
  QCheckBox* on = Find<QCheckBox>("Element2On");
  on->setFocus();
  QTest::keyClick(on, Qt::Key_Space);
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("-200"));
  EXPECT_EQ(Output("elements"), QStringLiteral("1 mirrors, 2 glass BK7 off"));
  QToolButton* remove = Find<QToolButton>("Element1Remove");
  remove->setFocus();
  QTest::keyClick(remove, Qt::Key_Space);
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass BK7 off"));
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("0"));
}

TEST_F(DispersionBudgetWindow, AValueThatLeavesAnElementWithoutPhaseIsRefusedAndSaysWhy) {
  ASSERT_EQ(Run("add", "grating-pair 1200 30 10 mm single"), "");
  const int lines = kBudgetFixedCount;
  EXPECT_EQ(Text(lines), QStringLiteral("1200"));
  // 2400 lines/mm send no first order of 800 nm out at 30 degrees.
  Commit(lines, QStringLiteral("2400"));
  EXPECT_EQ(Text(lines), QStringLiteral("1200"));
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("-18650.533"));
  const struct {
    const char* verb;
    const char* rest;
    const char* error;
  } refused[] = {
      {"add", "lens BK7", "unknown kind 'lens' (glass, mirrors, grating-pair, prism-pair, fixed)"},
      {"add", "glass", "add glass needs a material"},
      {"remove", "2", "no element '2' (1 to 1)"},
      {"solve", "1 depth", "solve K [insertion]"},
      {"undo", "", "no solve to undo"},
  };
  for (const auto& c : refused) EXPECT_EQ(Run(c.verb, c.rest), c.error) << c.verb << " " << c.rest;
  EXPECT_EQ(Run("jump", ""), "<none>");
}

TEST_F(DispersionBudgetWindow, SolveBringsTheGddToZeroAndCtrlZTakesItBack) {
  ASSERT_EQ(Run("add", "glass BK7 10 mm"), "");
  ASSERT_EQ(Run("add", "prism-pair fused silica brewster 300 mm 5 mm double"), "");
  const QString before = Text(kTotalGdd);
  QTest::mouseClick(Find<QToolButton>("Element2Solve"), Qt::LeftButton);
  EXPECT_LT(std::abs(form->Budget().outcome.total.gdd), 1e-32);
  // The TOD of glass and prisms is left: 11.4 fs where the uncompensated pulse was 124 fs.
  EXPECT_EQ(Text(kOutputFwhm), QStringLiteral("11.4123"));
  EXPECT_TRUE(Output("solved").startsWith(QStringLiteral("element 2: separation "))) << Output("solved").toStdString();
  EXPECT_TRUE(Output("solved").endsWith(QStringLiteral("FWHM 11.4123 fs"))) << Output("solved").toStdString();
  // Ctrl+Z where no field edit has the key (an edit takes it back its own text).
  form->setFocus();
  QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(kTotalGdd), before);
  EXPECT_EQ(Output("solved"), QStringLiteral("<none>"));
}

TEST_F(DispersionBudgetWindow, TheListComesBackFromTheRememberedWork) {
  ASSERT_EQ(Run("add", "glass CaF2 3 mm"), "");
  ASSERT_EQ(Run("add", "fixed -100 fs^2 20 fs^3"), "");
  ASSERT_EQ(Run("off", "1"), "");
  Commit(physics::kBudgetDuration, QStringLiteral("12"));
  const QStringList texts = Texts();
  const std::vector<fields::WorkStep> steps(form->Work().Steps().begin(), form->Work().Steps().end());
  auto& fresh = Open<TDispersionBudgetForm>();
  EXPECT_TRUE(fresh.ReplayWork(steps).isEmpty());
  EXPECT_EQ(Texts(), texts);
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass CaF2 off, 2 fixed"));
  EXPECT_EQ(Text(kPeakRatio).isEmpty(), false);
  EXPECT_EQ(Text(kOutputTimeBandwidth).isEmpty(), false);
}

}  // namespace
}  // namespace korvalin::optics
