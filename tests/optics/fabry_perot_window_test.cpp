// The Fabry-Perot window through its widgets: the start state, the medium menu, the finesse, the
// clamped losses and the throughput pop-up menu.
#include "optics/fabry_perot_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "fields/medium_menu.hpp"
#include "fields/window_actions.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using fields::Medium;

using physics::kConfocalFsrFrequency;
using physics::kConfocalReflectivity;
using physics::kConfocalThroughput;
using physics::kMirrorLosses;
using physics::kMirrorReflectivity;
using physics::kMirrorSpacing;
using physics::kPlanoFsrFrequency;
using physics::kPlanoReflectivity;
using physics::kPlanoThroughput;
using physics::kReflectivityFinesse;

const QString kVacuumStatus = QStringLiteral("index of refraction n=1 (vaccum), c=299792458 m/s");
const QStringList kStartTexts = {"100",       "0.74948114", "0.025", "1.4989623", "0.05", "85.477364",
                                 "73.133659", "10",         "24.5",  "49",        "99",   "0.3"};

class FabryPerotWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TFabryPerotForm>();
  }
};

TEST_F(FabryPerotWindow, OpensAt100mmWithFinesse10AndR99InVacuum) {
  EXPECT_EQ(Texts(), kStartTexts);
  const QStringList units = {"mm", "GHz", "1/cm", "GHz", "1/cm", "%", "%", "", "%", "%", "%", "%"};
  for (int index = 0; index < kFabryPerotFieldCount; ++index) EXPECT_EQ(Unit(index), units[index]) << index;
  EXPECT_EQ(Output("status"), kVacuumStatus);
  EXPECT_EQ(Output("air"), "air (n=1.000277)");
  EXPECT_EQ(window->windowTitle(), "Fabry-Perot calculations");
  EXPECT_TRUE(window->Medium()->Item(Medium::Vacuum)->isChecked());
}

TEST_F(FabryPerotWindow, AirDividesTheFrequencyFsrsAndKeepsTheSpacing) {
  Commit(kPlanoFsrFrequency, QStringLiteral("1.5"));
  EXPECT_EQ(Text(kMirrorSpacing), "99.9308");
  EXPECT_EQ(Text(kConfocalFsrFrequency), "0.75");
  const QStringList inVacuum = Texts();

  ChooseMedium(Medium::Air);
  EXPECT_EQ(Output("status"), "index of refraction n=1.000277 (air), c=299709438.48554 m/s");
  EXPECT_EQ(Output("air"), "air (n=1.000277)");
  QStringList expected = inVacuum;
  expected[kConfocalFsrFrequency] = QStringLiteral("0.74979231");
  expected[kPlanoFsrFrequency] = QStringLiteral("1.4995846");
  EXPECT_EQ(Texts(), expected);

  ChooseMedium(Medium::Vacuum);
  EXPECT_EQ(Output("status"), kVacuumStatus);
  EXPECT_EQ(Texts(), inVacuum);
}

TEST_F(FabryPerotWindow, AUserIndexCountsOnlyWhenTheDialogAcceptsIt) {
  ChooseUserIndex(QStringLiteral("0.9"));
  EXPECT_EQ(Output("status"), kVacuumStatus);
  ChooseUserIndex(QStringLiteral("1.5"));
  EXPECT_EQ(Output("status"), "index of refraction n=1.5 (user defined), c=199861638.666667 m/s");
  EXPECT_EQ(Text(kPlanoFsrFrequency), "0.99930819");
  EXPECT_EQ(Text(kMirrorSpacing), "100");
}

TEST_F(FabryPerotWindow, APlanoReflectivityGivesTheFinesseAndTheConfocalReflectivityForIt) {
  Commit(kPlanoReflectivity, QStringLiteral("99"));
  EXPECT_EQ(Text(kReflectivityFinesse), "312.58452");
  EXPECT_EQ(Text(kConfocalReflectivity), "99.498742");
  EXPECT_EQ(Text(kPlanoReflectivity), "99");
}

TEST_F(FabryPerotWindow, ReflectivitiesAndThroughputsAtTheirLimitsChangeNothing) {
  // The ranges admit 0 and 1, the model does not; every field shows the model again.
  for (const int index :
       {kConfocalReflectivity, kPlanoReflectivity, kConfocalThroughput, kPlanoThroughput, kMirrorReflectivity}) {
    for (const char* text : {"0", "100", "1+"}) {
      Commit(index, QString::fromLatin1(text));
      EXPECT_EQ(Texts(), kStartTexts) << text << " in field " << index;
    }
  }
}

TEST_F(FabryPerotWindow, LossesAboveOneMinusRAreClampedWithEightNines) {
  Commit(kMirrorLosses, QStringLiteral("2"));
  EXPECT_EQ(Text(kMirrorLosses), "0.999999");
  EXPECT_EQ(Text(kPlanoThroughput), "1e-10");
  EXPECT_EQ(Text(kConfocalThroughput), "5.0000001e-11");
  EXPECT_EQ(Text(kMirrorReflectivity), "99");
}

TEST_F(FabryPerotWindow, AReflectivityAboveTheClampsMarginLeavesNoLosses) {
  Commit(kMirrorReflectivity, QStringLiteral("99.99999995"));
  EXPECT_EQ(Text(kMirrorLosses), "0");
  EXPECT_EQ(Text(kPlanoThroughput), "100");
  Commit(kMirrorLosses, QStringLiteral("1"));
  EXPECT_EQ(Text(kMirrorLosses), "0");
}

TEST_F(FabryPerotWindow, TheThroughputPopUpMovesTheLossesOrTheReflectivity) {
  const struct {
    int index;
    const char* text;
    const char* item;
    const char* throughput;
    const char* reflectivity;
    const char* losses;
  } cases[] = {
      {kPlanoThroughput, "64", "calculate reflectivity", "64", "98.5", "0.3"},
      {kPlanoThroughput, "64", "calculate losses", "64", "99", "0.2"},
      {kConfocalThroughput, "32", "calculate reflectivity", "32", "98.5", "0.3"},
      {kPlanoThroughput, "60,5", "calculate losses", "60.5", "99", "0.22218254"},
      // No expressions: 2*30 reads as 0, which the model ignores.
      {kPlanoThroughput, "2*30", "calculate losses", "49", "99", "0.3"},
      {kPlanoThroughput, "2*30", "calculate reflectivity", "49", "99", "0.3"},
      // Too high for these losses: no reflectivity gives it, and nothing changes.
      {kPlanoThroughput, "99.9", "calculate reflectivity", "49", "99", "0.3"},
  };
  for (const auto& c : cases) {
    Commit(kMirrorReflectivity, QStringLiteral("99"));
    Commit(kMirrorLosses, QStringLiteral("0.3"));
    Type(c.index, QString::fromLatin1(c.text));
    PickPopup(c.index, QString::fromLatin1(c.item));
    EXPECT_EQ(Text(c.index), c.throughput) << c.item << " on " << c.text;
    EXPECT_EQ(Text(kMirrorReflectivity), c.reflectivity) << c.item << " on " << c.text;
    EXPECT_EQ(Text(kMirrorLosses), c.losses) << c.item << " on " << c.text;
  }
}

TEST_F(FabryPerotWindow, PasteIsOfferedInBothPopUpMenusExactlyWhenTheClipboardHoldsText) {
  PickPopup(kMirrorSpacing, QStringLiteral("copy"));
  PickPopup(kPlanoThroughput, QStringLiteral("paste"));
  EXPECT_EQ(Text(kPlanoThroughput), "49") << "100 % is the limit, so the model stays";
  QGuiApplication::clipboard()->setText(QStringLiteral("64"));
  PickPopup(kPlanoThroughput, QStringLiteral("paste"));
  EXPECT_EQ(Text(kMirrorLosses), "0.2");
  PickPopup(kMirrorLosses, QStringLiteral("paste"));
  EXPECT_EQ(Text(kMirrorLosses), "0.999999") << "64 % is more than 1 - R: the clamp";
  QGuiApplication::clipboard()->clear();
  for (const int index : {kPlanoThroughput, kMirrorLosses}) {
    EXPECT_EQ(fields::PickPopupItem(*window, index, "paste"), "the item 'paste' is disabled") << index;
  }
}

TEST_F(FabryPerotWindow, AFailedEvaluationZeroesTheLossesButNotTheReflectivity) {
  Commit(kMirrorLosses, QStringLiteral("1+"));
  EXPECT_EQ(Text(kMirrorLosses), "0");
  EXPECT_EQ(Text(kPlanoThroughput), "100");
  Commit(kMirrorReflectivity, QStringLiteral("nosuchvariable"));
  EXPECT_EQ(Text(kMirrorReflectivity), "99");
}

TEST_F(FabryPerotWindow, EscapeShowsZeroInAFractionFieldWithoutChangingTheModel) {
  Escape(kMirrorLosses);
  EXPECT_EQ(Text(kMirrorLosses), "0");
  EXPECT_EQ(Text(kPlanoThroughput), "49");
  Commit(kMirrorReflectivity, QStringLiteral("99"));
  EXPECT_EQ(Text(kMirrorLosses), "0.3") << "the model kept the losses";
}

}  // namespace
}  // namespace korvalin::optics
