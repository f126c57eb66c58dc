// The laser window through its widgets: the reference oscillator at the start, a continuous wave
// that greys the pulse fields, the margin shown only where the threshold scales, and refusals.
#include "optics/laser_window.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using namespace physics;

class LaserWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TLaserForm>();
  }
  [[nodiscard]] bool Enabled(int index) const { return window->FieldEdit(index)->isEnabled(); }
};

constexpr const char* kNoMargin = "no margin: the damage threshold scales as √τ only between 10 ps and 100 ns";

TEST_F(LaserWindow, StartsWithTheOscillatorAndItsFocusBehindFiftyMillimetres) {
  EXPECT_EQ(window->windowTitle(), "laser");
  EXPECT_EQ(window->ChoiceList("shape")->currentText(), "sech^2");
  const QStringList expected{"800",       "12",        "80",     "2",       "25",        "1.8362e6",  "1",
                             "1",         "50",        "12.732", "0.63662", "7.2107e11", "0.0098175", "7.854e5",
                             "1.0068e11", "8.0546e18", "10",     "10",      ""};
  const QStringList units{"nm", "fs",    "MHz",   "W",     "nJ", "W",   "mm",    "",   "mm", "um",
                          "mm", "W/cm²", "J/cm²", "W/cm²", "",   "1/s", "J/cm²", "ns", ""};
  for (int index = 0; index < kLaserFieldCount; ++index) {
    EXPECT_EQ(Text(index), expected[index]) << "field " << index;
    EXPECT_EQ(Unit(index), units[index]) << "field " << index;
  }
  EXPECT_EQ(Output("status"), kNoMargin);
}

TEST_F(LaserWindow, AContinuousWaveGreysAndEmptiesThePulseFieldsAndPulsesBringThemBack) {
  Choose("shape", QStringLiteral("continuous wave"));
  for (const int index :
       {kLaserPulseDuration, kLaserRepetitionRate, kLaserPulseEnergy, kLaserPeakFluence, kLaserPhotonsPerPulse}) {
    EXPECT_FALSE(Enabled(index)) << "field " << index;
    EXPECT_EQ(Text(index), "") << "field " << index;
  }
  EXPECT_EQ(Text(kLaserPeakPower), "2");
  EXPECT_EQ(Text(kLaserPeakIntensity), Text(kLaserAverageIntensity));
  EXPECT_EQ(Output("status"), "a continuous wave: no pulses, no damage margin");
  Commit(kLaserAveragePower, QStringLiteral("4"));
  Choose("shape", QStringLiteral("gaussian"));
  EXPECT_TRUE(Enabled(kLaserPulseEnergy));
  EXPECT_EQ(Text(kLaserPulseEnergy), "50");
  EXPECT_EQ(Text(kLaserPulseDuration), "12");
}

TEST_F(LaserWindow, TheMarginAppearsOnlyForPulsesTheThresholdScalesTo) {
  struct Case {
    const char* duration;  // ns
    const char* margin;
    const char* status;
  };
  // 10 J/cm² at 10 ns scaled by √(τ/10 ns), over the 9.8175 mJ/cm² of 25 nJ in the focus.
  const Case kCases[] = {
      {"1", "322.1", ""}, {"0.01", "32.21", ""}, {"0.001", "", kNoMargin}, {"100", "3221", ""}, {"200", "", kNoMargin},
  };
  Commit(kLaserPulseEnergy, QStringLiteral("25"));
  for (const Case& c : kCases) {
    Commit(kLaserPulseDuration, QStringLiteral("%1 ns").arg(QLatin1String(c.duration)));
    EXPECT_EQ(Text(kLaserDamageMargin), c.margin) << c.duration << " ns";
    EXPECT_EQ(Output("status"), c.status) << c.duration << " ns";
  }
  // Fifty times the energy at 10 ps lies above the threshold.
  Commit(kLaserPulseDuration, QStringLiteral("10 ps"));
  Commit(kLaserPulseEnergy, QStringLiteral("1250"));
  EXPECT_EQ(Text(kLaserDamageMargin), "0.6442");
  EXPECT_EQ(Output("status"), "the peak fluence lies above the damage threshold");
}

TEST_F(LaserWindow, AValueNoLaserHoldsLeavesEveryFieldAsItWas) {
  const QStringList before = Texts();
  for (const auto& [index, text] : {std::pair{kLaserBeamQuality, "0.9"}, std::pair{kLaserWaistRadius, "1e-300"},
                                    std::pair{kLaserAveragePower, "-2"}}) {
    Commit(index, QString::fromLatin1(text));
    EXPECT_EQ(Texts(), before) << "field " << index << " = " << text;
  }
  // A smaller waist in the focus means a wider beam at the lens, and the intensity grows.
  Commit(kLaserWaistRadius, QStringLiteral("6.366"));
  EXPECT_EQ(Text(kLaserBeamRadius), "2.0001");
  EXPECT_EQ(Text(kLaserPeakFluence), "0.039272");
}

}  // namespace
}  // namespace korvalin::optics
