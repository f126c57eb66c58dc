// The focussing window through its widgets: the start state, the lens and beam inputs, the two
// regimes, the immersion menu whose air follows the wavelength, and the computed spot fields.
#include "optics/focussing_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "fields/medium_menu.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using fields::Medium;

using physics::kBeamE2Diameter;
using physics::kBeamFwhm;
using physics::kFNumber;
using physics::kFocalLength;
using physics::kFocusWavelength;
using physics::kKFactor;
using physics::kNumericalAperture;
using physics::kPupilDiameter;
using physics::kRimIntensity;
using physics::kSpotE2Diameter;
using physics::kSpotFwhm;
using physics::kTruncationLosses;

const QString kVacuumStatus = QStringLiteral("index of refraction n=1 (vaccum), c=299792458 m/s");
const QStringList kStartTexts = {"0.5", "1", "5", "5", "800", "50", "5", "8.493", "849.9", "1370", "0.53116", "50"};

class FocussingWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TFocussingForm>();
  }

  // No field and no output may ever show a value that is no number.
  void ExpectOnlyNumbers(const std::string& after) const {
    for (const QString& text : Texts()) {
      EXPECT_FALSE(text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan"))) << after;
    }
    for (const fields::NamedText& output : window->OutputTexts()) {
      EXPECT_FALSE(output.text.contains(QLatin1String("inf")) || output.text.contains(QLatin1String("nan")))
          << after << ": " << output.name.toStdString();
    }
  }
};

TEST_F(FocussingWindow, OpensTruncatedAtNA05WithHalfThePowerLost) {
  EXPECT_EQ(Texts(), kStartTexts);
  const QStringList units = {"", "", "mm", "mm", "nm", "%", "mm", "mm", "nm", "nm", "", "%"};
  for (int index = 0; index < kFocussingFieldCount; ++index) EXPECT_EQ(Unit(index), units[index]) << index;
  EXPECT_EQ(Output("regime"), "(truncated gaussian regime)");
  EXPECT_EQ(Output("status"), kVacuumStatus);
  EXPECT_EQ(Output("air"), "air (n=1.000275)");
  EXPECT_EQ(window->windowTitle(), "focussing of a gaussian beam");
  for (const int index : {kSpotFwhm, kSpotE2Diameter, kKFactor, kTruncationLosses}) {
    EXPECT_TRUE(window->FieldEdit(index)->isReadOnly()) << index;
  }
}

TEST_F(FocussingWindow, AnFNumberMovesTheFocalLengthInsideTheMedium) {
  Commit(kFNumber, QStringLiteral("2"));
  EXPECT_EQ(Text(kFocalLength), "10");
  EXPECT_EQ(Text(kNumericalAperture), "0.25");
  ChooseUserIndex(QStringLiteral("1.5"));
  EXPECT_EQ(Output("status"), "index of refraction n=1.5 (user defined), c=199861638.666667 m/s");
  Commit(kFNumber, QStringLiteral("2"));
  EXPECT_EQ(Text(kFocalLength), "15");
  EXPECT_EQ(Text(kNumericalAperture), "0.25");
  EXPECT_EQ(Text(kPupilDiameter), "5");
}

TEST_F(FocussingWindow, ARimIntensityOfEMinus2FillsThePupil) {
  Commit(kRimIntensity, QStringLiteral("13.5335"));
  EXPECT_EQ(Text(kBeamE2Diameter), "5");
  // The power outside the pupil is the rim intensity itself.
  for (const char* rim : {"13.5335", "20", "0.001"}) {
    Commit(kRimIntensity, QString::fromLatin1(rim));
    EXPECT_EQ(Text(kTruncationLosses).left(5), QString::fromLatin1(rim).left(5)) << rim;
  }
}

TEST_F(FocussingWindow, ANarrowBeamIsAPureGaussianAndStaysANumber) {
  // 1/e² diameter 0.17 of the pupil: below both poles of the fits.
  Commit(kBeamFwhm, QStringLiteral("0.5"));
  EXPECT_EQ(Output("regime"), "(pure gaussian regime)");
  EXPECT_EQ(Text(kKFactor), "2.2064");
  ExpectOnlyNumbers("beam FWHM 0.5 mm");
  // Right at the pole of the FWHM fit, and just above that of the 1/e² fit.
  for (const char* e2 : {"1.0805", "1.4081", "20", "0.001"}) {
    Commit(kBeamE2Diameter, QString::fromLatin1(e2));
    ExpectOnlyNumbers(std::string("beam 1/e2 diameter ") + e2 + " mm");
  }
  // So narrow that no power is left outside the pupil a double could hold: the least it can with
  // all its digits, in %.
  EXPECT_EQ(Text(kTruncationLosses), "2.2251e-306");
  EXPECT_EQ(Text(kRimIntensity), "2.2251e-306");
}

TEST_F(FocussingWindow, AirFollowsTheWavelengthButNaWaitsForTheNextChange) {
  ChooseMedium(Medium::Air);
  EXPECT_EQ(Output("status"), "index of refraction n=1.000275 (air @ 800nm ), c=299710028.30023 m/s");
  EXPECT_EQ(Text(kNumericalAperture), "0.500138");
  const QString losses = Text(kTruncationLosses);

  Commit(kFocusWavelength, QStringLiteral("400"));
  EXPECT_EQ(Output("air"), "air (n=1.000283)");
  EXPECT_TRUE(Output("status").startsWith(QLatin1String("index of refraction n=1.000283 (air @ 400nm ), c=")))
      << Output("status").toStdString();
  EXPECT_EQ(Text(kNumericalAperture), "0.500138") << "NA is no dependent of the wavelength";

  ChooseMedium(Medium::Vacuum);
  EXPECT_EQ(Output("status"), kVacuumStatus);
  EXPECT_EQ(Text(kNumericalAperture), "0.5");
  EXPECT_EQ(Output("air"), "air (n=1.000283)") << "the air item keeps the index at the wavelength";
  EXPECT_EQ(Text(kTruncationLosses), losses);
}

TEST_F(FocussingWindow, APupilTypedAsAnExpressionIsTakenInMillimetres) {
  Commit(kPupilDiameter, QStringLiteral("2*2.5"));
  EXPECT_DOUBLE_EQ(window->FieldAt(kPupilDiameter).Value(), 0.005);
  Commit(kPupilDiameter, QStringLiteral("10"));
  EXPECT_EQ(Text(kNumericalAperture), "1");
  EXPECT_EQ(Text(kFocalLength), "5") << "a new pupil keeps the focal length";
}

TEST_F(FocussingWindow, ANumberPastedIntoTheKFactorShowsUntilItIsComputedAgain) {
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));
  PickPopup(kKFactor, QStringLiteral("paste"));
  EXPECT_EQ(Text(kKFactor), "7");
  EXPECT_EQ(Text(kSpotFwhm), "849.9") << "the spot follows the computed k";
  Commit(kFocusWavelength, QStringLiteral("800"));
  EXPECT_EQ(Text(kKFactor), "0.53116");
}

TEST_F(FocussingWindow, AValueWhoseResultsOverflowChangesNothing) {
  for (const auto& [index, text] :
       {std::pair{kNumericalAperture, "1e-320"}, {kBeamFwhm, "1e-320"}, {kFNumber, "1e-320"}}) {
    Commit(index, QString::fromLatin1(text));
    EXPECT_EQ(Texts(), kStartTexts) << text << " in field " << index;
  }
}

}  // namespace
}  // namespace korvalin::optics
