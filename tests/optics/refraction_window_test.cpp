// The refraction window through its widgets: the start state, both directions of travel, total
// internal reflection with its panels, the glass list and what the index and Brewster fields refuse.
#include "optics/refraction_window.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "fields/window_actions.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using physics::kBrewsterAngle;
using physics::kGlassAngle;
using physics::kReflectionP;
using physics::kRefractionWavelength;
using physics::kRefractiveIndex;
using physics::kTransmissionP;
using physics::kVacuumAngle;

class RefractionWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TRefractionForm>();
  }
  void ClickPanel() { ASSERT_EQ(fields::ClickControl(*window, "Panel1"), ""); }
  [[nodiscard]] QString Glass() const { return window->ChoiceList("glass")->currentText(); }
};

TEST_F(RefractionWindow, OpensWithBK7At800nmAndNormalIncidence) {
  EXPECT_EQ(Texts(), (QStringList{"800", "1.5107762", "0", "0", "4.139", "95.86", "4.139", "95.86", "56.499"}));
  const QStringList units{"nm", "", "°", "°", "%", "%", "%", "%", "°"};
  for (int index = 0; index < kRefractionFieldCount; ++index) EXPECT_EQ(Unit(index), units[index]) << index;
  EXPECT_EQ(Output("panels"), "hidden");
  EXPECT_EQ(Glass(), "BK7");
  EXPECT_EQ(window->windowTitle(), "refraction at plane surface");
  for (const int index : {kReflectionP, kTransmissionP}) EXPECT_TRUE(window->FieldEdit(index)->isReadOnly());
}

TEST_F(RefractionWindow, AnAngleFromVacuumMovesTheGlassAngleAndTheIntensities) {
  const struct {
    const char* alpha;
    QStringList expected;
  } cases[] = {
      {"45", {"800", "1.5107762", "45", "27.907", "0.8941", "99.11", "9.456", "90.54", "56.499"}},
      // The Brewster angle as shown: the p reflection is all but gone.
      {"56.499", {"800", "1.5107762", "56.499", "33.501", "9.657e-12", "100", "15.26", "84.74", "56.499"}},
  };
  for (const auto& c : cases) {
    Commit(kVacuumAngle, QString::fromLatin1(c.alpha));
    EXPECT_EQ(Texts(), c.expected) << c.alpha;
  }
}

TEST_F(RefractionWindow, BeyondTheCriticalAngleThePanelsCoverTheWindowUntilTheyAreClicked) {
  Commit(kGlassAngle, QStringLiteral("45"));
  EXPECT_EQ(Text(kVacuumAngle), "0");
  EXPECT_EQ(Text(kGlassAngle), "45");
  EXPECT_EQ(Output("panels"), "visible");
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("Panel2"))->isVisible());

  ClickPanel();
  EXPECT_EQ(Text(kVacuumAngle), "0");
  EXPECT_EQ(Text(kGlassAngle), "0");
  EXPECT_EQ(Text(kTransmissionP), "95.86");
  EXPECT_EQ(Output("panels"), "hidden");

  // A hidden panel takes no click.
  Commit(kVacuumAngle, QStringLiteral("30"));
  ClickPanel();
  EXPECT_EQ(Text(kVacuumAngle), "30");
}

TEST_F(RefractionWindow, AnEnteredIndexShowsItsWavelengthInTheGlassClampedTo300And3000nm) {
  const struct {
    const char* n;
    const char* nanometres;
  } cases[] = {{"1.5", "1601.63"}, {"1.6", "300"}, {"1.4", "3000"}};
  for (const auto& c : cases) {
    Commit(kRefractiveIndex, QString::fromLatin1(c.n));
    EXPECT_EQ(Text(kRefractionWavelength), c.nanometres) << "n " << c.n;
    EXPECT_EQ(Text(kRefractiveIndex), c.n);
  }
}

TEST_F(RefractionWindow, TheStatusLineSaysWhenTheGlassReachesNoEnteredIndexUntilItDoes) {
  // The wavelength shown is then only the nearer end of the glass's range.
  const struct {
    const char* glass;
    const char* n;
    const char* nanometres;
    const char* status;
  } cases[] = {
      {"BK7", "1.6", "300", "n = 1.6 lies outside what BK7 reaches from 0.3 to 3 µm"},
      {"BK7", "1.5", "1601.63", ""},
      {"BK7", "1.4", "3000", "n = 1.4 lies outside what BK7 reaches from 0.3 to 3 µm"},
      {"SF11", "2.12345678", "300", "n = 2.1234568 lies outside what SF11 reaches from 0.3 to 3 µm"},
      {"CaF2", "1.6", "230", "n = 1.6 lies outside what CaF2 reaches from 0.23 to 9.7 µm"},
      {"CaF2", "1.4", "4912.21", ""},
  };
  EXPECT_EQ(Output("status"), "") << "at the start";
  for (const auto& c : cases) {
    Choose("glass", QString::fromLatin1(c.glass));
    EXPECT_EQ(Output("status"), "") << c.glass << ": the index at the wavelength";
    Commit(kRefractiveIndex, QString::fromLatin1(c.n));
    EXPECT_EQ(Text(kRefractionWavelength), c.nanometres) << c.glass << ", n " << c.n;
    EXPECT_EQ(Output("status"), QString::fromUtf8(c.status)) << c.glass << ", n " << c.n;
  }
  Commit(kRefractiveIndex, QStringLiteral("1.7"));
  Commit(kRefractionWavelength, QStringLiteral("500"));
  EXPECT_EQ(Output("status"), "") << "a wavelength typed gives its own index";
  Choose("glass", QStringLiteral("user defined"));
  Commit(kRefractiveIndex, QStringLiteral("3"));
  EXPECT_EQ(Output("status"), "") << "the user's index holds at every wavelength";
}

TEST_F(RefractionWindow, TheGlassListSetsTheIndexAtTheWavelength) {
  Choose("glass", QStringLiteral("fused silica"));
  EXPECT_EQ(Text(kRefractiveIndex), "1.4533173");
  EXPECT_EQ(Text(kRefractionWavelength), "800");
  EXPECT_EQ(Text(kBrewsterAngle), "55.469");
}

TEST_F(RefractionWindow, AUserDefinedIndexGreysTheWavelengthAndMovesTheRest) {
  Commit(kVacuumAngle, QStringLiteral("30"));
  Choose("glass", QStringLiteral("user defined"));
  EXPECT_FALSE(window->FieldEdit(kRefractionWavelength)->isEnabled());
  EXPECT_FALSE(window->FieldUnitBox(kRefractionWavelength)->isEnabled());
  Commit(kRefractiveIndex, QStringLiteral("2"));
  EXPECT_EQ(Text(kGlassAngle), "14.478");
  EXPECT_EQ(Text(kBrewsterAngle), "63.435");
  EXPECT_EQ(Text(kVacuumAngle), "30");

  Choose("glass", QStringLiteral("BK7"));
  EXPECT_TRUE(window->FieldEdit(kRefractionWavelength)->isEnabled());
  bool isNumber = false;
  Text(kRefractiveIndex).toDouble(&isNumber);
  EXPECT_TRUE(isNumber) << Text(kRefractiveIndex).toStdString();
}

TEST_F(RefractionWindow, ABrewsterAngleWhoseTangentIsNoGlassIndexLeavesTheIndex) {
  // 90° is 1.57079632679487 rad, whose tangent is about 3.8e13; below 45° the index would be
  // below 1, beyond 90° negative.
  for (const char* degrees : {"90", "30", "100"}) {
    Commit(kBrewsterAngle, QString::fromLatin1(degrees));
    EXPECT_EQ(Text(kRefractiveIndex), "1.5107762") << degrees;
    EXPECT_EQ(Text(kBrewsterAngle), "56.499") << degrees;
    EXPECT_EQ(Text(kReflectionP), "4.139") << degrees;
  }
  Commit(kBrewsterAngle, QStringLiteral("60"));
  EXPECT_EQ(Text(kRefractiveIndex), "1.7320508");
}

TEST_F(RefractionWindow, AGlassWithoutAnIndexAtTheWavelengthIsRefused) {
  // SF11 has its ultraviolet pole at 248 nm.
  Choose("glass", QStringLiteral("SF11"));
  Commit(kRefractionWavelength, QStringLiteral("240"));
  EXPECT_EQ(Text(kRefractionWavelength), "800");
  EXPECT_EQ(Text(kRefractiveIndex), "1.7647535");

  Choose("glass", QStringLiteral("BK7"));
  Commit(kRefractionWavelength, QStringLiteral("240"));
  const QStringList before = Texts();
  EXPECT_EQ(fields::Choose(*window, "glass", "SF11"), "the list 'glass' refused 'SF11'");
  EXPECT_EQ(Glass(), "BK7");
  EXPECT_EQ(Texts(), before);
}

TEST_F(RefractionWindow, ResultFieldsOfferOnlyCopyAndCopyToCalculator) {
  PickPopup(kTransmissionP, QStringLiteral("copy to calculator"));
  EXPECT_EQ(link.inserted, QStringList{"95.86"});
  EXPECT_NE(fields::PickPopupItem(*window, kTransmissionP, "paste"), "");
}

}  // namespace
}  // namespace korvalin::optics
