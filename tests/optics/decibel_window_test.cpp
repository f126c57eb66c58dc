// The decibel window through its widgets: the start state, the absolute scales of both levels
// with their fixed and greyed references, entering values, and powers beyond the doubles.
#include "optics/decibel_window.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using physics::kInputPower;
using physics::kPowerLevel;
using physics::kPowerRatio;
using physics::kReferencePower;
using physics::kReferenceVoltage;
using physics::kRmsVoltage;
using physics::kTermination;
using physics::kVoltageLevel;
using physics::kVoltageRatio;

const QStringList kStartTexts = {"1", "1", "1", "0", "7.0710678", "1", "7.0710678", "16.9897", "50"};

class DecibelWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TDecibelForm>();
  }

  // A field fixed by a scale: read-only and greyed with its unit list and caption.
  [[nodiscard]] bool Fixed(int index) const {
    const QLineEdit* edit = window->FieldEdit(index);
    const bool greyed =
        !edit->isEnabled() && !window->FieldUnitBox(index)->isEnabled() && !window->FieldCaption(index)->isEnabled();
    EXPECT_EQ(edit->isReadOnly(), greyed) << "field " << index << " is half fixed";
    return edit->isReadOnly() && greyed;
  }
};

TEST_F(DecibelWindow, OpensAtOneWattIntoFiftyOhmsAgainstOneWattAndOneVolt) {
  EXPECT_EQ(Texts(), kStartTexts);
  const QStringList units = {"W", "W", "", "dB", "V", "V", "", "dB", "Ohm"};
  for (int index = 0; index < kDecibelFieldCount; ++index) {
    EXPECT_EQ(Unit(index), units[index]) << "field " << index;
    EXPECT_FALSE(window->FieldEdit(index)->isReadOnly()) << "field " << index;
  }
  EXPECT_EQ(window->windowTitle(), "decibel conversion");
  EXPECT_EQ(Output("status"), "<none>") << "the window has no status bar";
  for (const int skipped : {kRmsVoltage, kVoltageLevel, kTermination}) {
    EXPECT_EQ(window->FieldEdit(skipped)->focusPolicy(), Qt::ClickFocus) << "field " << skipped;
  }
}

TEST_F(DecibelWindow, EachPowerScaleFixesTheReferenceAndGivesItsLevelTheDbScaleFreesIt) {
  const struct {
    const char* scale;
    const char* referenceUnit;
    const char* level;
  } cases[] = {{"dBm", "mW", "30"}, {"dBf", "fW", "150"}, {"dBK", "kW", "-30"}, {"dBW", "W", "0"}};
  for (const auto& c : cases) {
    Choose("power-scale", QString::fromLatin1(c.scale));
    EXPECT_EQ(Text(kReferencePower), "1") << c.scale;
    EXPECT_EQ(Unit(kReferencePower), c.referenceUnit) << c.scale;
    EXPECT_EQ(Text(kPowerLevel), c.level) << c.scale;
    EXPECT_EQ(Text(kInputPower), "1") << c.scale << ": the power stays";
    EXPECT_TRUE(Fixed(kReferencePower)) << c.scale;
    EXPECT_FALSE(Fixed(kReferenceVoltage)) << c.scale;
  }
  Choose("power-scale", QStringLiteral("dBf"));
  Choose("power-scale", QStringLiteral("dB"));
  EXPECT_FALSE(Fixed(kReferencePower));
  EXPECT_EQ(Text(kReferencePower), "1");
  EXPECT_EQ(Unit(kReferencePower), "fW") << "dB keeps the last reference";
  Commit(kReferencePower, QStringLiteral("1e12"));
  EXPECT_EQ(Text(kPowerLevel), "30");
}

TEST_F(DecibelWindow, TheVoltageScalesFixTheReferenceAndForTwoOfThemTheTermination) {
  const struct {
    const char* scale;
    QStringList voltageSide;  // fields 4 to 8
    QStringList units;
    bool terminationFixed;
  } cases[] = {
      {"dBmV", {"8.660254", "1", "8660.254", "78.75061", "75"}, {"V", "mV", "", "dBmV", "Ohm"}, true},
      {"dBv", {"24.494897", "0.775", "31.606319", "29.99548", "600"}, {"V", "V", "", "dBv", "Ohm"}, true},
      // The termination of the scale before stays, editable again.
      {"dBV", {"24.494897", "1", "24.494897", "27.78151", "600"}, {"V", "V", "", "dBV", "Ohm"}, false},
  };
  for (const auto& c : cases) {
    Choose("voltage-scale", QString::fromLatin1(c.scale));
    EXPECT_EQ(Texts().mid(kRmsVoltage), c.voltageSide) << c.scale;
    for (int index = kRmsVoltage; index <= kTermination; ++index) {
      EXPECT_EQ(Unit(index), c.units[index - kRmsVoltage]) << c.scale << " field " << index;
    }
    EXPECT_EQ(Texts().mid(0, kRmsVoltage), kStartTexts.mid(0, kRmsVoltage)) << c.scale << ": the power side stays";
    EXPECT_TRUE(Fixed(kReferenceVoltage)) << c.scale;
    EXPECT_EQ(Fixed(kTermination), c.terminationFixed) << c.scale;
  }
  Choose("voltage-scale", QStringLiteral("dB"));
  EXPECT_FALSE(Fixed(kReferenceVoltage));
  EXPECT_FALSE(Fixed(kTermination));
  Commit(kTermination, QStringLiteral("50"));
  EXPECT_EQ(Texts(), kStartTexts);
}

TEST_F(DecibelWindow, APickInALevelsUnitListIsTheSameAsChoosingTheScale) {
  PickUnit(kPowerLevel, QStringLiteral("dBm"));
  PickUnit(kVoltageLevel, QStringLiteral("dBmV"));
  const QStringList picked = Texts();
  const bool fixed = Fixed(kReferencePower) && Fixed(kTermination);
  Open<TDecibelForm>();
  Choose("power-scale", QStringLiteral("dBm"));
  Choose("voltage-scale", QStringLiteral("dBmV"));
  EXPECT_EQ(Texts(), picked);
  EXPECT_EQ(Fixed(kReferencePower) && Fixed(kTermination), fixed);
  EXPECT_TRUE(fixed);
}

TEST_F(DecibelWindow, EnteredValuesMoveThePowerOrTheVoltagesAsTheirFieldSays) {
  Choose("power-scale", QStringLiteral("dBm"));
  Commit(kPowerLevel, QStringLiteral("0"));
  EXPECT_EQ(Text(kInputPower), "0.001") << "0 dBm is 1 mW";
  Commit(kInputPower, QStringLiteral("1"));
  Commit(kTermination, QStringLiteral("200"));
  EXPECT_EQ(Text(kInputPower), "1") << "a termination keeps the power";
  EXPECT_EQ(Text(kRmsVoltage), "14.142136");
  Commit(kRmsVoltage, QStringLiteral("10"));
  EXPECT_EQ(Text(kTermination), "200") << "a voltage keeps the termination";
  EXPECT_EQ(Text(kInputPower), "0.5");
  EXPECT_EQ(Text(kPowerLevel), "26.9897");
  Commit(kVoltageRatio, QStringLiteral("1"));
  EXPECT_EQ(Text(kVoltageLevel), "0");
  EXPECT_EQ(Text(kInputPower), "0.005");
  Commit(kPowerRatio, QStringLiteral("1+"));
  EXPECT_EQ(Text(kPowerRatio), "5") << "a text that fails to evaluate is 0, which the ratio refuses";
  Commit(kPowerLevel, QStringLiteral("1+"));
  EXPECT_EQ(Text(kPowerLevel), "0") << "the level takes the 0 of a failed evaluation";
  EXPECT_EQ(Text(kInputPower), "0.001");
}

TEST_F(DecibelWindow, APowerNoFieldCouldShowIsRefusedAndLeavesEveryFieldAsItWas) {
  const struct {
    int index;
    const char* text;
  } cases[] = {
      {kPowerLevel, "5000"},     // 10^500
      {kPowerLevel, "-5000"},    // 10^-500
      {kPowerLevel, "2940"},     // 1e294 W, no number in fW
      {kRmsVoltage, "1e200"},    // 1e398 W
      {kVoltageLevel, "-7000"},  //
      {kTermination, "1e-320"},  // not a normal double
      {kPowerRatio, "1e300"},    // no number in fW
  };
  for (const auto& c : cases) {
    Commit(c.index, QString::fromLatin1(c.text));
    EXPECT_EQ(Texts(), kStartTexts) << c.text << " in field " << c.index;
  }
}

}  // namespace
}  // namespace korvalin::optics
