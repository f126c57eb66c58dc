// The phase-matching window through its widgets: the start state, the lists and what they grey,
// the refused signal, quasi-phase-matching and a harmonic outside the crystal's range.
#include "optics/phase_matching_window.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using namespace physics;

class PhaseMatchingWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TPhaseMatchingForm>();
  }
  [[nodiscard]] bool Enabled(int index) const { return window->FieldEdit(index)->isEnabled(); }
};

TEST_F(PhaseMatchingWindow, StartsWithTypeOneDoublingOf1064NmInAMillimetreOfBbo) {
  EXPECT_EQ(window->windowTitle(), "phase matching");
  const QStringList start = Texts();
  // θ 22.8° and walk-off 55.7 mrad (D. N. Nikogosyan 2005).
  const QStringList expected{"1064",     "1064",     "532",      "20", "1", "22.8329", "90",
                             "1.654363", "1.654363", "1.654363", "0",  "0", "55.65"};
  for (int index = 0; index < expected.size(); ++index) EXPECT_EQ(start[index], expected[index]) << index;
  const QStringList units{"nm",   "nm",   "nm",   "°C",    "mm",    "°",       "°",     "",     "",     "",
                          "mrad", "mrad", "mrad", "fs/mm", "fs/mm", "mrad·cm", "nm·cm", "K·cm", "pm/V", "um"};
  for (int index = 0; index < kPhaseMatchingFieldCount; ++index) EXPECT_EQ(Unit(index), units[index]) << index;
  EXPECT_EQ(window->ChoiceList("crystal")->currentText(), "BBO");
  EXPECT_EQ(window->ChoiceList("process")->currentText(), "second harmonic");
  EXPECT_EQ(window->ChoiceList("type")->currentText(), "type I (ooe)");
  EXPECT_EQ(Output("status"), "phase-matched at θ = 22.83°, φ = 90.00°");
  EXPECT_TRUE(Output("crystal").startsWith("BBO: indices G. Tamošauskas")) << Output("crystal").toStdString();
  // A harmonic has one wavelength; BBO's indices have no temperature law; no poling.
  for (const int index : {kSecondWavelength, kCrystalTemperature, kTemperatureAcceptance, kPolingPeriod}) {
    EXPECT_FALSE(Enabled(index)) << index;
  }
}

TEST_F(PhaseMatchingWindow, LboFollowsTheTemperatureTowardsNonCriticalMatching) {
  Choose("crystal", QStringLiteral("LBO (XY plane)"));
  EXPECT_TRUE(Enabled(kCrystalTemperature));
  EXPECT_TRUE(Enabled(kTemperatureAcceptance));
  // φ = 11.6° (K. Kato 1994), θ = 90° in the XY plane.
  EXPECT_EQ(Text(kMatchTheta), "90");
  EXPECT_TRUE(Text(kMatchPhi).startsWith("11.6")) << Text(kMatchPhi).toStdString();
  Commit(kCrystalTemperature, QStringLiteral("148"));
  EXPECT_LT(Text(kMatchPhi).toDouble(), 5);
  Commit(kCrystalTemperature, QStringLiteral("200"));
  EXPECT_EQ(Output("status"), "no phase matching in this crystal");
  EXPECT_EQ(Text(kMatchPhi), "0");
}

TEST_F(PhaseMatchingWindow, ADifferenceFrequencyRefusesASignalShorterThanItsPump) {
  Choose("process", QStringLiteral("difference frequency"));
  EXPECT_TRUE(Enabled(kSecondWavelength));
  // The degenerate signal and idler, twice the pump.
  EXPECT_EQ(Text(kSecondWavelength), "2128");
  EXPECT_EQ(Text(kMixedWavelength), "2128");
  Commit(kSecondWavelength, QStringLiteral("1000"));
  EXPECT_EQ(Text(kSecondWavelength), "2128");
  Commit(kSecondWavelength, QStringLiteral("1550"));
  EXPECT_EQ(Text(kMixedWavelength).left(7), "3393.41");
  Choose("process", QStringLiteral("sum frequency"));
  EXPECT_EQ(Text(kSecondWavelength), "1550");
  EXPECT_EQ(Text(kMixedWavelength).left(6), "630.91");
}

TEST_F(PhaseMatchingWindow, TypeZeroGivesThePolingPeriodOfPpln) {
  Choose("crystal", QStringLiteral("LiNbO3 (5% MgO)"));
  Choose("type", QStringLiteral("type 0 (eee)"));
  Commit(kCrystalTemperature, QStringLiteral("30 °C"));
  EXPECT_TRUE(Enabled(kPolingPeriod));
  // 6.97 µm (O. Gayer et al. 2008).
  EXPECT_EQ(Text(kPolingPeriod).left(4), "6.96");
  EXPECT_EQ(Output("status"), "quasi-phase-matched in PPLN (MgO) with a first-order period of 6.965 µm");
  Choose("crystal", QStringLiteral("BBO"));
  EXPECT_TRUE(Output("status").endsWith("BBO is not made periodically poled")) << Output("status").toStdString();
}

TEST_F(PhaseMatchingWindow, AHarmonicOutsideTheRangeMatchesNothingAndShowsZeros) {
  Commit(kFirstWavelength, QStringLiteral("360"));
  EXPECT_EQ(Output("status"), "no phase matching in this crystal: a wave lies outside BBO's range, 0.188 to 5.2 µm");
  for (int index = kMatchTheta; index < kPhaseMatchingFieldCount; ++index) EXPECT_EQ(Text(index), "0") << index;
  EXPECT_EQ(Output("solutions"), "none");
  Commit(kFirstWavelength, QStringLiteral("800"));
  // 29.2° (D. N. Nikogosyan 2005).
  EXPECT_TRUE(Text(kMatchTheta).startsWith("29.2")) << Text(kMatchTheta).toStdString();
}

}  // namespace
}  // namespace korvalin::optics
