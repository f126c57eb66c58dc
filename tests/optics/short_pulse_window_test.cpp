// The short-pulse window through its widgets: the start state, the pulse shapes, the glasses,
// the optical path, and wavelengths at which a glass's formula gives no index.
#include "optics/short_pulse_window.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

#include "fields/window_actions.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using physics::kAutocorrelationWidth;
using physics::kCentralWavelength;
using physics::kChirpedDuration;
using physics::kChirpedTimeBandwidth;
using physics::kGroupDelay;
using physics::kGroupDelayDispersion;
using physics::kOpticalPath;
using physics::kPulseDuration;
using physics::kSpectralWidthField;
using physics::kThickness;

const QStringList kStart{"800",       "94.14513",  "10",        "14.142271", "1",     "1.5107762", "1.9637279e8",
                         "44.651795", "15.107762", "50.923551", "446.51795", "124.2", "175.65",    "5.4774"};

class ShortPulseWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TPulseWidthForm>();
  }
  [[nodiscard]] QColor ChirpedTextColour() const {
    return window->findChild<QGroupBox*>(QStringLiteral("GroupBox3"))->palette().color(QPalette::WindowText);
  }
};

TEST_F(ShortPulseWindow, StartsWithATenFemtosecondGaussianPulseThroughOneCentimetreOfBK7) {
  EXPECT_EQ(Texts(), kStart);
  const QStringList units{"nm", "nm", "fs", "fs", "cm", "", "m/s", "fs^2/mm", "mm", "ps", "fs^2", "fs", "fs", ""};
  for (int index = 0; index < kPulseFieldCount; ++index) EXPECT_EQ(Unit(index), units[index]) << index;
  // 0.441 although the gaussian item, whose product is 0.4413, is selected.
  EXPECT_EQ(Output("tbp"), "0.441");
  EXPECT_EQ(window->ChoiceList("shape")->currentText(), "gaussian");
  EXPECT_EQ(window->ChoiceList("glass")->currentText(), "BK7");
  EXPECT_EQ(window->windowTitle(), "short laser pulses");
}

TEST_F(ShortPulseWindow, Sech2KeepsTheSpectralWidthShortensThePulseAndGreysTheEstimate) {
  const QColor normal = ChirpedTextColour();
  Choose("shape", QStringLiteral("sech^2"));
  EXPECT_EQ(Output("tbp"), "0.3148");
  EXPECT_EQ(Text(kSpectralWidthField), "94.14513");
  EXPECT_EQ(Text(kPulseDuration), "7.138322");
  EXPECT_EQ(Text(kAutocorrelationWidth), "11.01253");
  EXPECT_EQ(Text(kChirpedDuration), "128.42");
  EXPECT_NE(ChirpedTextColour(), normal);

  Choose("shape", QStringLiteral("gaussian"));
  EXPECT_EQ(Output("tbp"), "0.4413");
  EXPECT_EQ(Text(kPulseDuration), "10.006803");
  EXPECT_EQ(ChirpedTextColour(), normal);
}

TEST_F(ShortPulseWindow, AnotherGlassChangesTheGlassQuantitiesButNotThePulseOrThickness) {
  Choose("glass", QStringLiteral("fused silica"));
  const QStringList now = Texts();
  for (const int index : {kCentralWavelength, kSpectralWidthField, kPulseDuration, kAutocorrelationWidth, kThickness}) {
    EXPECT_EQ(now[index], kStart[index]) << index;
  }
  for (int index = kThickness + 1; index < kPulseFieldCount; ++index) EXPECT_NE(now[index], kStart[index]) << index;
  EXPECT_EQ(now[physics::kPulseGlassIndex], "1.4533173");
}

TEST_F(ShortPulseWindow, TheSpectralWidthAndTheDurationsMoveEachOther) {
  Commit(kPulseDuration, QStringLiteral("20"));
  EXPECT_EQ(Text(kSpectralWidthField), "47.072565");
  EXPECT_EQ(Text(kAutocorrelationWidth), "28.284542");
  Commit(kSpectralWidthField, QStringLiteral("10"));
  EXPECT_EQ(Text(kPulseDuration), "94.14513");
}

TEST_F(ShortPulseWindow, TheOpticalPathSetsTheThicknessAndZeroLeavesTheFourierLimit) {
  Commit(kOpticalPath, QStringLiteral("30"));
  EXPECT_EQ(Text(kThickness), "1.9857342");
  // A text that fails to evaluate is 0 here: the thickness in the model is 0, which its field
  // refuses to show.
  Commit(kOpticalPath, QStringLiteral("1+"));
  EXPECT_EQ(Text(kOpticalPath), "0");
  EXPECT_EQ(Text(kThickness), "1.9857342");
  EXPECT_EQ(Text(kGroupDelay), "0");
  EXPECT_EQ(Text(kGroupDelayDispersion), "0");
  EXPECT_EQ(Text(kChirpedDuration), "10");
  EXPECT_EQ(Text(kChirpedTimeBandwidth), "0.441");
  // Escape shows 0 without telling the model.
  Commit(kThickness, QStringLiteral("2"));
  Escape(kOpticalPath);
  EXPECT_EQ(Text(kOpticalPath), "0");
  EXPECT_EQ(Text(kGroupDelayDispersion), "893.03589");
}

TEST_F(ShortPulseWindow, ANegativeOpticalPathIsTakenAndTheGlassQuantitiesFollowItsNegativeThickness) {
  // The thickness field keeps its display: it shows only a positive thickness. The group delay
  // and its dispersion change sign; the chirp, which goes with the square of GDD, does not.
  for (const char* path : {"30", "15.107762", "0.001", "200000"}) {
    const QString positive = QString::fromLatin1(path);
    Commit(kOpticalPath, positive);
    const QStringList ahead = Texts();
    Commit(kOpticalPath, QLatin1Char('-') + positive);
    const QStringList back = Texts();
    EXPECT_EQ(back[kOpticalPath], QLatin1Char('-') + positive) << path;
    EXPECT_EQ(back[kThickness], ahead[kThickness]) << path;
    for (const int index : {kGroupDelay, kGroupDelayDispersion}) {
      EXPECT_EQ(back[index], QLatin1Char('-') + ahead[index]) << "-" << path << " mm, field " << index;
    }
    for (const int index : {kChirpedDuration, physics::kChirpedAutocorrelationWidth, kChirpedTimeBandwidth}) {
      EXPECT_EQ(back[index], ahead[index]) << "-" << path << " mm, field " << index;
    }
  }
  // A thickness typed again shows as before.
  Commit(kThickness, QStringLiteral("2"));
  EXPECT_EQ(Text(kGroupDelayDispersion), "893.03589");
}

TEST_F(ShortPulseWindow, AWavelengthWhereTheGlassHasNoIndexKeepsThePreviousOneAndNoFieldShowsInfOrNan) {
  const char* glasses[] = {"BK7", "fused silica", "F2", "SF10", "SF11", "air"};
  for (const char* glass : glasses) {
    Commit(kCentralWavelength, QStringLiteral("800"));
    Choose("glass", QString::fromLatin1(glass));
    for (const char* nanometres : {"200", "205", "206.2", "230", "250", "299", "3000"}) {
      const QString before = Text(kCentralWavelength);
      Commit(kCentralWavelength, QString::fromLatin1(nanometres));
      const QString shown = Text(kCentralWavelength);
      EXPECT_TRUE(shown == QLatin1String(nanometres) || shown == before) << glass << " " << nanometres;
      for (int index = 0; index < kPulseFieldCount; ++index) {
        bool isNumber = false;
        const double value = Text(index).toDouble(&isNumber);
        EXPECT_TRUE(isNumber && std::isfinite(value))
            << glass << " at " << nanometres << " nm, field " << index << ": " << Text(index).toStdString();
      }
    }
  }
}

TEST_F(ShortPulseWindow, AirBelowAbout206nmIsRefusedAsIsAGlassWithoutAnIndexThere) {
  Choose("glass", QStringLiteral("air"));
  Commit(kCentralWavelength, QStringLiteral("206"));
  EXPECT_EQ(Text(kCentralWavelength), "800");
  Commit(kCentralWavelength, QStringLiteral("206.2"));
  EXPECT_EQ(Text(kCentralWavelength), "206.2");
  const QStringList before = Texts();
  EXPECT_EQ(fields::Choose(*window, "glass", "SF11"), "the list 'glass' refused 'SF11'");
  EXPECT_EQ(window->ChoiceList("glass")->currentText(), "air");
  EXPECT_EQ(Texts(), before);
}

TEST_F(ShortPulseWindow, ShownQuantitiesOfferNoPaste) {
  for (const int index : {physics::kGroupVelocity, kChirpedTimeBandwidth}) {
    EXPECT_TRUE(window->FieldEdit(index)->isReadOnly()) << index;
    PickPopup(index, QStringLiteral("copy to calculator"));
  }
  EXPECT_EQ(link.inserted, (QStringList{"1.9637279e8", "5.4774"}));
  EXPECT_FALSE(window->FieldEdit(kThickness)->isReadOnly());
  EXPECT_EQ(window->FieldEdit(kThickness)->focusPolicy(), Qt::ClickFocus);
}

}  // namespace
}  // namespace korvalin::optics
