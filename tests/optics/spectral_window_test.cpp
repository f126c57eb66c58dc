// The spectral window through its widgets: the start state, entering values, units, the medium
// menu with the index dialog, and what the fields refuse.
#include "optics/spectral_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "fields/medium_menu.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using fields::Medium;

using physics::kBeatPeriod;
using physics::kFrequency;
using physics::kFrequencyDifference;
using physics::kPhotonEnergy;
using physics::kWavelength;
using physics::kWavelengthDifference;
using physics::kWavenumber;

class SpectralWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TConversionForm>();
  }
};

TEST_F(SpectralWindow, OpensAt800nmWithAOneNanometreWidthInVacuum) {
  const struct {
    const char* text;
    const char* unit;
  } expected[kSpectralFieldCount] = {
      {"800", "nm"},       {"374.74057", "THz"},  {"12500", "1/cm"},      {"1.5498025", "eV"},
      {"1", "nm"},         {"-468.42553", "GHz"}, {"-15.624994", "1/cm"}, {"-1.9372523", "meV"},
      {"-2.134811", "ps"}, {"-0.64000025", "mm"}, {"-0.33976573", "ps"},
  };
  for (int index = 0; index < kSpectralFieldCount; ++index) {
    EXPECT_EQ(Text(index), expected[index].text) << "field " << index;
    EXPECT_EQ(Unit(index), expected[index].unit) << "field " << index;
  }
  EXPECT_EQ(Output("region"), " NIR");
  EXPECT_EQ(Output("colour"), "#000000");
  EXPECT_EQ(Output("status"), "index of refraction n=1 (vacuum), c=299792458 m/s");
  EXPECT_EQ(Output("air"), "air (n=1.000275)");
  EXPECT_EQ(window->windowTitle(), "spectral unit conversion");
  EXPECT_TRUE(window->Medium()->Item(Medium::Vacuum)->isChecked());
}

TEST_F(SpectralWindow, TheRegionAndColourFollowTheWavelength) {
  const struct {
    const char* nanometres;
    const char* region;
    const char* colour;
  } cases[] = {
      {"532", " green", "#65ff00"},
      {"450", " blue", nullptr},
      {"435", " violet blue", nullptr},
      {"2e6", "", "#000000"},
  };
  for (const auto& c : cases) {
    Commit(kWavelength, QString::fromLatin1(c.nanometres));
    EXPECT_EQ(Output("region"), c.region) << c.nanometres << " nm";
    if (c.colour != nullptr) {
      EXPECT_EQ(Output("colour"), c.colour) << c.nanometres << " nm";
    }
  }
}

TEST_F(SpectralWindow, TheSpectrumStripMarksTheWavelengthOrPointsPastItsEnd) {
  QWidget* strip = window->findChild<QWidget*>(QStringLiteral("Image1"));
  ASSERT_NE(strip, nullptr);
  const struct {
    const char* nanometres;
    double markAt;  // fraction of the width
    const char* description;
  } cases[] = {
      {"550", (550.0 - 380) / 400, "550 nm marked"},
      {"400", (400.0 - 380) / 400, "400 nm marked"},
      {"1064", 1.0, "1064 nm marked"},
      {"250", 0.0, "250 nm marked"},
  };
  for (const auto& c : cases) {
    Commit(kWavelength, QString::fromLatin1(c.nanometres));
    EXPECT_EQ(strip->accessibleDescription(), c.description) << c.nanometres;
    const QImage image = strip->grab().toImage();
    std::vector<int> black;
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, 7) == QColor(Qt::black)) black.push_back(x);
    }
    ASSERT_FALSE(black.empty()) << c.nanometres << " nm: no mark";
    const double expected = c.markAt * (image.width() - 1);
    EXPECT_LE(std::abs(black.front() - expected), 9) << c.nanometres << " nm at " << black.front();
    EXPECT_LE(black.back() - black.front(), 9) << c.nanometres << " nm: one thin mark";
  }
}

TEST_F(SpectralWindow, AFrequencyDifferenceUpdatesTheOtherSixWidthFieldsOnly) {
  Commit(kFrequencyDifference, QStringLiteral("1000"));
  EXPECT_EQ(Texts(), (QStringList{"800", "374.74057", "12500", "1.5498025", "-2.134814", "1000", "33.35641",
                                  "4.1356677", "1", "0.29979246", "0.15915494"}));
}

TEST_F(SpectralWindow, AirKeepsTheFrequencyAndShowsTheWavelengthInAir) {
  ChooseMedium(Medium::Air);
  EXPECT_EQ(Text(kWavelength), "799.78004");
  EXPECT_EQ(Text(kFrequency), "374.74057");
  EXPECT_EQ(Output("status"), "index of refraction n=1.000275 (air @ 800nm ), c=299710028.30023 m/s");
  EXPECT_EQ(Output("air"), "air (n=1.000275)");
  EXPECT_TRUE(window->Medium()->Item(Medium::Air)->isChecked());

  ChooseMedium(Medium::Vacuum);
  EXPECT_EQ(Text(kWavelength), "800");
  EXPECT_EQ(Output("status"), "index of refraction n=1 (vacuum), c=299792458 m/s");
}

TEST_F(SpectralWindow, InAirAWavelengthGivesTheSameFieldsWhicheverWavelengthCameBefore) {
  // The air index depends on the wavelength: the one committed must be converted with its own
  // index, not with the index of the wavelength shown before.
  ChooseMedium(Medium::Air);
  Commit(kWavelength, QStringLiteral("800"));
  const QStringList direct = Texts();
  const QString status = Output("status");
  for (const char* before : {"532", "250", "2000"}) {
    Commit(kWavelength, QString::fromLatin1(before));
    Commit(kWavelength, QStringLiteral("800"));
    EXPECT_EQ(Texts(), direct) << "after " << before;
    EXPECT_EQ(Output("status"), status) << "after " << before;
  }
}

TEST_F(SpectralWindow, TheAirCaptionFollowsTheWavelengthWhateverTheMedium) {
  Commit(kWavelength, QStringLiteral("450"));
  EXPECT_EQ(Output("air"), "air (n=1.000281)");
  EXPECT_EQ(Output("status"), "index of refraction n=1 (vacuum), c=299792458 m/s");
}

TEST_F(SpectralWindow, AUserIndexCountsOnlyWhenTheDialogAcceptsIt) {
  ChooseUserIndex(QStringLiteral("0.9"));
  EXPECT_EQ(Output("status"), "index of refraction n=1 (vacuum), c=299792458 m/s");
  EXPECT_TRUE(window->Medium()->Item(Medium::Vacuum)->isChecked());
  EXPECT_EQ(Text(kWavelength), "800");

  ChooseUserIndex(QStringLiteral("1.5"));
  EXPECT_EQ(Output("status"), "index of refraction n=1.5 (user defined), c=199861638.666667 m/s");
  EXPECT_TRUE(window->Medium()->Item(Medium::UserDefined)->isChecked());
  EXPECT_EQ(Text(kWavelength), "533.33333");
  EXPECT_EQ(Text(kWavenumber), "12500") << "wavenumbers are vacuum quantities";
}

TEST_F(SpectralWindow, ZeroIsRefusedEverywhereNegativeValuesOnlyInTheWidthGroup) {
  for (int index = 0; index < kSpectralFieldCount; ++index) {
    const QString before = Text(index);
    Commit(index, QStringLiteral("0"));
    EXPECT_EQ(Text(index), before) << "0 in field " << index;
    Commit(index, QStringLiteral("-1"));
    EXPECT_EQ(Text(index), index < kWavelengthDifference ? before : QStringLiteral("-1")) << "-1 in field " << index;
  }
}

TEST_F(SpectralWindow, ATextThatFailsToEvaluateLeavesThePreviousValue) {
  for (const char* text : {"1+", "nosuchvariable", "1/0"}) {
    Commit(kFrequency, QString::fromLatin1(text));
    EXPECT_EQ(Texts(), (QStringList{"800", "374.74057", "12500", "1.5498025", "1", "-468.42553", "-15.624994",
                                    "-1.9372523", "-2.134811", "-0.64000025", "-0.33976573"}))
        << text;
  }
}

TEST_F(SpectralWindow, AValueWhoseConversionOverflowsChangesNoOtherFieldNorTheColourInformation) {
  // In range, but the frequency or frequency difference it gives does not fit in a double.
  const struct {
    int index;
    const char* text;
  } cases[] = {{kWavelength, "1e-300"}, {kPhotonEnergy, "1e300"}, {kBeatPeriod, "1e-310"}};
  for (const auto& c : cases) {
    const QStringList expected = Texts();
    Commit(c.index, QString::fromLatin1(c.text));
    EXPECT_EQ(Texts(), expected) << c.text << " in field " << c.index << ": the field shows its value again";
    EXPECT_EQ(Output("region"), " NIR") << c.text << " in field " << c.index;
    EXPECT_EQ(Output("air"), "air (n=1.000275)") << c.text << " in field " << c.index;
    Commit(kWavelength, QStringLiteral("800"));
    Commit(kWavelengthDifference, QStringLiteral("1"));
  }
}

TEST_F(SpectralWindow, ANarrowLinewidthKeepsItsDigits) {
  PickUnit(kFrequencyDifference, QStringLiteral("MHz"));
  Commit(kWavelengthDifference, QStringLiteral("1e-5"));
  EXPECT_EQ(Text(kFrequencyDifference), "-4.6842572");
  Commit(kFrequencyDifference, QStringLiteral("0.001"));
  PickUnit(kWavelengthDifference, QStringLiteral("fm"));
  EXPECT_EQ(Text(kWavelengthDifference), "-0.0021348102") << "a kilohertz at 800 nm";
}

TEST_F(SpectralWindow, AirKeepsItsIndexWhereTheFormulaHasNone) {
  ChooseMedium(Medium::Air);
  // Vacuum wavelengths at and between the poles of the air formula, set through the wavenumber.
  for (const char* wavenumber : {"120830.4", "120918", "120830", "64000", "8.15e-149"}) {
    Commit(kWavenumber, QString::fromLatin1(wavenumber));
    for (const QString& text : Texts() + QStringList{Output("status"), Output("air")}) {
      EXPECT_FALSE(text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan")))
          << wavenumber << " 1/cm: " << text.toStdString();
    }
    const qsizetype at = Output("status").indexOf(QLatin1String("n=")) + 2;
    EXPECT_GE(Output("status").mid(at, 8).toDouble(), 1.0) << wavenumber << " 1/cm: " << Output("status").toStdString();
    EXPECT_NE(Text(kFrequency), "0") << wavenumber << " 1/cm";
  }
}

TEST_F(SpectralWindow, AValueTypedWithItsUnitIsConvertedToTheUnitShown) {
  Commit(kWavelength, QStringLiteral("1.064 um"));
  EXPECT_EQ(Text(kWavelength), "1064");
  EXPECT_EQ(Unit(kWavelength), "nm");
  EXPECT_EQ(Text(kFrequency), "281.75983");
  EXPECT_EQ(Output("note"), "<none>");
  Commit(kWavelength, QStringLiteral("1.064 THz"));
  EXPECT_EQ(Text(kWavelength), "1064") << "a unit of another field's table is refused";
}

TEST_F(SpectralWindow, AnEngineeringNumberIsTakenAsBeforeWithANoteThatGoesWithTheNextCommit) {
  const QString status = Output("status");
  Commit(kWavelength, QStringLiteral("532n"));
  EXPECT_EQ(Text(kWavelength), "5.32e-7");
  EXPECT_EQ(Output("note"), "532n = 5.32e-7 nm; for 532 nm type 532 nm");
  EXPECT_EQ(Output("status"), status) << "the status line stays the window's own";
  Commit(kWavelength, QStringLiteral("532 nm"));
  EXPECT_EQ(Text(kWavelength), "532");
  EXPECT_EQ(Output("note"), "<none>");
}

TEST_F(SpectralWindow, AUnitChangeReExpressesOneFieldOnly) {
  const QStringList before = Texts();
  PickUnit(kWavelength, QStringLiteral("um"));
  PickUnit(kBeatPeriod, QStringLiteral("fs"));
  QStringList expected = before;
  expected[kWavelength] = QStringLiteral("0.8");
  expected[kBeatPeriod] = QStringLiteral("-2134.811");
  EXPECT_EQ(Texts(), expected);
  Commit(kWavelength, QStringLiteral("0.532"));
  EXPECT_EQ(Output("region"), " green") << "typed values are taken in the selected unit";
}

TEST_F(SpectralWindow, CopyToCalculatorSendsTheFieldAsShown) {
  PickPopup(kFrequency, QStringLiteral("copy to calculator"));
  EXPECT_EQ(link.inserted, QStringList{"374.74057"});
}

TEST_F(SpectralWindow, EveryControlIsNamedForAssistiveTechnologyAndLabelsAreGreek) {
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    if (qobject_cast<const QLineEdit*>(control) == nullptr && qobject_cast<const QComboBox*>(control) == nullptr) {
      continue;
    }
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
  }
  QStringList labels;
  for (const QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
  for (const char* greek : {"λ", "ν", "Δλ", "Δν", "Δk", "ΔE", "τ=1/Δν", "l=1/Δk", "τ=1/2πΔν"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(greek))) << greek;
  }
}

}  // namespace
}  // namespace korvalin::optics
