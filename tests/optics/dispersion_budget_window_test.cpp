// The dispersion-budget window through its widgets: the start state, elements added, edited,
// moved, switched off and removed by mouse and keyboard, a refused element value, the solve,
// every change undone and redone step by step, and the list done again from the remembered work.
#include "optics/dispersion_budget_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <utility>
#include <vector>

#include "fields/material_catalog.hpp"
#include "optics_window_fixture.hpp"
#include "physics/budget_materials.hpp"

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
  // What the window shows: every field and the list.
  QStringList State() const { return Texts() << Output("elements"); }
  void PressOn(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
  }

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

TEST_F(DispersionBudgetWindow, EveryCommittedChangeIsUndoneAndRedoneStepByStepByTheKeys) {
  std::vector<QStringList> states{State()};
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"duration typed", [&] { Commit(physics::kBudgetDuration, QStringLiteral("12")); }},
      {"glass added", [&] { AddByMouse(0); }},
      {"thickness typed", [&] { Commit(kBudgetFixedCount, QStringLiteral("5 mm")); }},
      {"mirrors added", [&] { AddByMouse(1); }},
      {"mirrors moved up", [&] { QTest::mouseClick(Find<QToolButton>("Element2Up"), Qt::LeftButton); }},
      {"glass switched off", [&] { PressOn(Find<QCheckBox>("Element2On"), Qt::Key_Space, Qt::NoModifier); }},
      {"shape picked", [&] { Choose("shape", QStringLiteral("sech^2")); }},
      {"material picked", [&] { ASSERT_EQ(Run("material", "2 SF10"), ""); }},
      {"mirrors removed", [&] { QTest::mouseClick(Find<QToolButton>("Element1Remove"), Qt::LeftButton); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    ASSERT_NE(State(), states.back()) << name;
    states.push_back(State());
  }
  // Back to the start one change at a time, then forward again, both keys for redo.
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    PressOn(form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State(), states[i]) << "undo of " << changes[i].first;
  }
  EXPECT_FALSE(form->UndoItem()->isEnabled());
  for (std::size_t i = 1; i < states.size(); ++i) {
    PressOn(form, i % 2 == 0 ? Qt::Key_Y : Qt::Key_Z,
            i % 2 == 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(State(), states[i]) << "redo of " << changes[i - 1].first;
  }
  EXPECT_FALSE(form->RedoItem()->isEnabled());
}

TEST_F(DispersionBudgetWindow, AnEditKeepsCtrlZForItsUncommittedTextAndPassesItOnOnceCommitted) {
  QLineEdit* duration = form->FieldEdit(physics::kBudgetDuration);
  Commit(physics::kBudgetDuration, QStringLiteral("12"));
  // Typed and not committed: the edit takes its own text back, the budget stays.
  duration->setFocus();
  duration->selectAll();
  QTest::keyClicks(duration, QStringLiteral("15"));
  ASSERT_TRUE(duration->isModified());
  QTest::keyClick(duration, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(duration->text(), QStringLiteral("12"));
  EXPECT_EQ(Text(physics::kInputFwhm), QStringLiteral("12"));
  // Nothing of its own left to take back: the key undoes the committed 12, in the same edit.
  QTest::keyClick(duration, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(duration->text(), QStringLiteral("10"));
  EXPECT_EQ(Text(physics::kInputFwhm), QStringLiteral("10"));
  QTest::keyClick(duration, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(duration->text(), QStringLiteral("12"));
}

TEST_F(DispersionBudgetWindow, TheDriversUndoAndRedoFollowTheSameStepsAndTheRememberedWorkFollowsThem) {
  const struct {
    const char* verb;
    const char* rest;
    const char* error;
    const char* elements;
  } script[] = {
      {"add", "glass BK7 10 mm", "", "1 glass BK7"},
      {"add", "mirrors 4 -50 fs^2", "", "1 glass BK7, 2 mirrors"},
      {"off", "1", "", "1 glass BK7 off, 2 mirrors"},
      {"undo", "", "", "1 glass BK7, 2 mirrors"},
      {"undo", "", "", "1 glass BK7"},
      // An element added with its values is one step.
      {"undo", "", "", ""},
      {"undo", "", "nothing to undo", ""},
      {"redo", "", "", "1 glass BK7"},
      {"redo", "", "", "1 glass BK7, 2 mirrors"},
      {"undo", "", "", "1 glass BK7"},
      // A new change after an undo leaves nothing to redo.
      {"add", "fixed 10 fs^2", "", "1 glass BK7, 2 fixed"},
      {"redo", "", "nothing to redo", "1 glass BK7, 2 fixed"},
  };
  for (const auto& line : script) {
    EXPECT_EQ(Run(line.verb, line.rest), line.error) << line.verb << " " << line.rest;
    EXPECT_EQ(Output("elements"), QString::fromUtf8(line.elements)) << line.verb << " " << line.rest;
  }
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("456.51797"));
  Commit(physics::kBudgetDuration, QStringLiteral("12"));
  ASSERT_EQ(Run("undo", ""), "");
  ASSERT_EQ(Run("undo", ""), "");
  const QStringList texts = State();
  const std::vector<fields::WorkStep> steps(form->Work().Steps().begin(), form->Work().Steps().end());
  auto& fresh = Open<TDispersionBudgetForm>();
  EXPECT_TRUE(fresh.ReplayWork(steps).isEmpty());
  EXPECT_EQ(State(), texts);
  // The work done again is where the fresh window starts, not steps of its own.
  EXPECT_EQ(fresh.RunOwnCommand("undo", ""), "nothing to undo");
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

namespace korvalin::optics {
namespace {

class DispersionBudgetUserGlasses : public DispersionBudgetWindow {
 protected:
  void SetUp() override {
    DispersionBudgetWindow::SetUp();
    // The coefficients of N-BK7 (Schott) under a name of the user's own.
    QFile file(folder.filePath(QStringLiteral("materials.lst")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "\"my BK7\" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017\n");
    file.close();
    fields::ReloadMaterials(file.fileName().toStdString());
    form = &Open<TDispersionBudgetForm>();
  }
  void TearDown() override {
    DispersionBudgetWindow::TearDown();
    fields::ReloadMaterials(folder.filePath(QStringLiteral("none")).toStdString());
    physics::SetBudgetUserGlasses({});
  }
  QTemporaryDir folder;
};

TEST_F(DispersionBudgetUserGlasses, TheUsersGlassesFollowTheLibraryInTheGlassAndPrismLists) {
  ASSERT_EQ(Run("add", "glass my BK7 10 mm"), "");
  EXPECT_EQ(Text(kTotalGdd), QStringLiteral("446.51797")) << "N-BK7's GDD";
  ASSERT_EQ(Run("add", "prism-pair my BK7 brewster 300 mm 5 mm double"), "");
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass my BK7, 2 prism-pair my BK7"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the rows before the last
  auto* list = Find<QComboBox>("Element1Material");
  const int heading = list->findText(QStringLiteral("— your glasses (materials.lst) —"));
  ASSERT_GT(heading, 5);
  EXPECT_EQ(list->currentIndex(), heading + 1);
  EXPECT_EQ(list->itemData(heading + 1, Qt::ToolTipRole).toString(),
            QStringLiteral("my BK7: Schott 2017, 0.3 to 2.5 µm, relative to air"));
  // A pick of the built-in BK7 by the keys, then of a heading, which is no material.
  list->setFocus();
  QTest::keyClicks(list, QStringLiteral("BK"));
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass BK7, 2 prism-pair my BK7"));
  list->setCurrentIndex(heading);
  Q_EMIT list->activated(heading);
  EXPECT_EQ(list->currentText(), QStringLiteral("BK7"));
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass BK7, 2 prism-pair my BK7"));
}

// The remembered work names each element's material, so a glasses file that gains a line before
// it brings back the same glass, and one that lost it says so and leaves the kind's own material.
TEST_F(DispersionBudgetUserGlasses, ARememberedMaterialIsFoundByItsNameInALongerOrShorterFile) {
  ASSERT_EQ(Run("add", "glass my BK7 10 mm"), "");
  const std::vector<fields::WorkStep> steps(form->Work().Steps().begin(), form->Work().Steps().end());
  const auto reopenWith = [this](const QByteArray& lines) {
    QFile file(folder.filePath(QStringLiteral("materials.lst")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines);
    file.close();
    fields::ReloadMaterials(file.fileName().toStdString());
    return &Open<TDispersionBudgetForm>();
  };
  const QByteArray mine =
      "\"my BK7\" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017\n";
  const QByteArray other =
      "\"first\" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017\n";
  TDispersionBudgetForm* fresh = reopenWith(other + mine);
  EXPECT_TRUE(fresh->ReplayWork(steps).isEmpty());
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass my BK7"));
  fresh = reopenWith(other);
  const QStringList skipped = fresh->ReplayWork(steps);
  ASSERT_EQ(skipped.size(), 1) << skipped.join(u'|').toStdString();
  EXPECT_TRUE(skipped.front().contains(QStringLiteral("\"my BK7\""))) << skipped.front().toStdString();
  EXPECT_EQ(Output("elements"), QStringLiteral("1 glass BK7"));
}

}  // namespace
}  // namespace korvalin::optics
