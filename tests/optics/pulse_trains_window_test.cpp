// The pulse trains window through its widgets: the start state, the pulse shapes, what each
// entered value moves, the overlap warning in the status line, and values beyond the doubles.
#include "optics/pulse_trains_window.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using physics::kAveragePower;
using physics::kDutyCycle;
using physics::kPeakPower;
using physics::kPeriod;
using physics::kPulseEnergy;
using physics::kRepetitionRate;
using physics::kTrainPulseDuration;

const QStringList kStartTexts = {"100", "117.4", "80", "12.5", "12.5", "0.0008", "1"};
const QString kWarning = QStringLiteral("Warning! Check for reasonable pulse separation. (Pulses crossing at ");

class PulseTrainsWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TPulstrainsForm>();
  }
  [[nodiscard]] QString Shape() const { return window->ChoiceList("shape")->currentText(); }
};

TEST_F(PulseTrainsWindow, OpensWithGaussianPulsesOfHundredFemtosecondsAtEightyMegahertzAndOneMilliwatt) {
  EXPECT_EQ(Texts(), kStartTexts);
  const QStringList units = {"fs", "W", "MHz", "pJ", "ns", "%", "mW"};
  for (int index = 0; index < kPulseTrainFieldCount; ++index) {
    EXPECT_EQ(Unit(index), units[index]) << "field " << index;
  }
  EXPECT_EQ(Shape(), "gaussian");
  EXPECT_EQ(Output("status"), "");
  EXPECT_EQ(window->windowTitle(), "pulse trains");
  EXPECT_EQ(window->FieldEdit(kAveragePower)->focusPolicy(), Qt::ClickFocus);
}

TEST_F(PulseTrainsWindow, AShapeKeepsPeakPowerDurationAndRateAndMovesEnergyAndAveragePower) {
  Choose("shape", QStringLiteral("rectangular"));
  EXPECT_EQ(Texts(), (QStringList{"100", "117.4", "80", "11.743", "12.5", "0.0008", "0.9394"}));
  Choose("shape", QStringLiteral("sech^2"));
  EXPECT_EQ(Texts(), (QStringList{"100", "117.4", "80", "13.323", "12.5", "0.0008", "1.066"}));
  Choose("shape", QStringLiteral("gaussian"));
  EXPECT_EQ(Texts(), kStartTexts);
}

TEST_F(PulseTrainsWindow, EachEnteredValueMovesWhatItsFieldSays) {
  Commit(kPulseEnergy, QStringLiteral("25"));
  EXPECT_EQ(Text(kPeakPower), "234.9") << "an energy moves the peak power";
  EXPECT_EQ(Text(kAveragePower), "2");
  Commit(kPeriod, QStringLiteral("25"));
  EXPECT_EQ(Text(kRepetitionRate), "40") << "a period moves the rate";
  EXPECT_EQ(Text(kDutyCycle), "0.0004");
  Commit(kAveragePower, QStringLiteral("4"));
  EXPECT_EQ(Text(kPeakPower), "939.4") << "an average power moves the peak power";
  EXPECT_EQ(Text(kTrainPulseDuration), "100");
  Commit(kDutyCycle, QStringLiteral("50"));
  EXPECT_EQ(Text(kTrainPulseDuration), "1.25e7") << "a duty cycle moves the duration";
  EXPECT_TRUE(Output("status").startsWith(kWarning)) << Output("status").toStdString();
  Commit(kRepetitionRate, QStringLiteral("1+"));
  EXPECT_EQ(Text(kRepetitionRate), "40") << "a failed evaluation is 0, which every field refuses";
}

TEST_F(PulseTrainsWindow, PulsesThatCrossAboveOnePercentBringAWarningWithTheLevel) {
  Commit(kTrainPulseDuration, QStringLiteral("1e6"));  // 1 ns
  const struct {
    const char* shape;
    const char* megahertz;
    const char* level;  // nullptr: no warning
  } cases[] = {
      {"gaussian", "1000", "50.0"}, {"sech^2", "1000", "50.0"}, {"rectangular", "1000", "100.0"},
      {"gaussian", "400", "1.3"},   {"sech^2", "400", "4.8"},   {"rectangular", "400", nullptr},
  };
  for (const auto& c : cases) {
    Choose("shape", QString::fromLatin1(c.shape));
    Commit(kRepetitionRate, QString::fromLatin1(c.megahertz));
    const QString expected = c.level != nullptr ? kWarning + c.level + "% level)" : QString();
    EXPECT_EQ(Output("status"), expected) << c.shape << " at " << c.megahertz << " MHz";
  }
}

TEST_F(PulseTrainsWindow, PulsesAsLongAsThePeriodOrLongerShowTheirDutyCycleBeyondOneAndWarn) {
  // The duty cycle is FWHM × rate whatever the other field set: it never keeps an older value.
  const struct {
    int index;
    const char* text;
    const char* duration;
    const char* rate;
    const char* duty;
  } cases[] = {
      {kTrainPulseDuration, "2e7", "2e7", "80", "160"},  // 20 ns in a period of 12.5 ns
      {kTrainPulseDuration, "1.25e7", "1.25e7", "80", "100"},
      {kRepetitionRate, "200", "1.25e7", "200", "250"},
      {kPeriod, "1", "1.25e7", "1000", "1250"},
      {kDutyCycle, "300", "3e6", "1000", "300"},
  };
  for (const auto& c : cases) {
    Commit(c.index, QString::fromLatin1(c.text));
    const std::string what = std::string(c.text) + " in field " + std::to_string(c.index);
    EXPECT_EQ(Text(kTrainPulseDuration), c.duration) << what;
    EXPECT_EQ(Text(kRepetitionRate), c.rate) << what;
    EXPECT_EQ(Text(kDutyCycle), c.duty) << what;
    EXPECT_TRUE(Output("status").startsWith(kWarning)) << what << ": " << Output("status").toStdString();
  }
  Commit(kDutyCycle, QStringLiteral("0.0008"));
  EXPECT_EQ(Texts(), (QStringList{"8", "117.4", "1000", "1", "1", "0.0008", "1"})) << "and back below 100 %";
  EXPECT_EQ(Output("status"), "");
}

TEST_F(PulseTrainsWindow, AValueNoDoubleCanFollowIsRefusedAndLeavesEveryFieldAsItWas) {
  const struct {
    int index;
    const char* text;
  } cases[] = {
      {kPulseEnergy, "1e300"},      // a peak power of 1e311 W
      {kAveragePower, "1e300"},     // no number in pW itself
      {kPeriod, "1e-310"},          // an infinite rate
      {kRepetitionRate, "1e-310"},  // no period in as
  };
  for (const auto& c : cases) {
    Commit(c.index, QString::fromLatin1(c.text));
    EXPECT_EQ(Texts(), kStartTexts) << c.text << " in field " << c.index;
    EXPECT_EQ(Output("status"), "") << c.text << " in field " << c.index;
  }
}

TEST_F(PulseTrainsWindow, ThePopUpItemsActAsInTheOtherWindows) {
  PickPopup(kPeakPower, QStringLiteral("copy to calculator"));
  EXPECT_EQ(link.inserted, QStringList{"117.4"});
  PickPopup(kPeakPower, QStringLiteral("copy"));
  PickPopup(kAveragePower, QStringLiteral("paste"));
  EXPECT_EQ(Text(kAveragePower), "117.4");
  EXPECT_EQ(Text(kPeakPower), "1.379e4") << "pasted as 117.4 mW, a peak power 117.4 times the start's";
}

}  // namespace
}  // namespace korvalin::optics
