// The gaussian beam window through its widgets: the start state with its plane wavefront, the
// closed forms through the fields, the fields that set the waist or M² backwards, refused input,
// the medium menu, and the two plots.
#include "optics/gaussian_beam_window.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/service.hpp"
#include "fields/medium_menu.hpp"
#include "optics_window_fixture.hpp"
#include "physics/air_index.hpp"

namespace korvalin::optics {
namespace {

using fields::Medium;

using physics::kGaussBeamParameterProduct;
using physics::kGaussBeamQuality;
using physics::kGaussBeamRadius;
using physics::kGaussDistance;
using physics::kGaussDivergence;
using physics::kGaussFocalLength;
using physics::kGaussGouyPhase;
using physics::kGaussLensDistance;
using physics::kGaussNewDivergence;
using physics::kGaussNewRayleighRange;
using physics::kGaussNewWaistDistance;
using physics::kGaussNewWaistRadius;
using physics::kGaussOnAxisIntensity;
using physics::kGaussRayleighRange;
using physics::kGaussWaistDiameter;
using physics::kGaussWaistRadius;
using physics::kGaussWavefrontRadius;
using physics::kGaussWavelength;

const QString kVacuumStatus = QStringLiteral("index of refraction n=1 (vacuum), c=299792458 m/s");
const QStringList kStartTexts = {"1064", "1", "1",   "2", "2952.62", "0.338682", "0.338682", "0",       "1",
                                 "∞",    "0", "100", "0", "100",     "33.8488",  "99.8854",  "3.38294", "10.0057"};

class GaussianBeamWindow : public test_support::OpticsWindowTest {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    Open<TGaussianBeamForm>();
  }

  // No field shows a value that is no number; "∞" is the plane wavefront's, and no "inf".
  void ExpectOnlyNumbers(const std::string& after) const {
    for (const QString& text : Texts()) {
      EXPECT_FALSE(text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan"))) << after;
    }
  }
};

TEST_F(GaussianBeamWindow, OpensAtTheStartValuesWithAPlaneWavefrontAtTheWaist) {
  EXPECT_EQ(Texts(), kStartTexts);
  const QStringList units = {"nm", "",    "mm", "mm", "mm", "mrad", "mm·mrad", "mm", "mm",
                             "m",  "rad", "%",  "mm", "mm", "um",   "mm",      "mm", "mrad"};
  for (int index = 0; index < kGaussianBeamFieldCount; ++index) EXPECT_EQ(Unit(index), units[index]) << index;
  EXPECT_EQ(Output("status"), kVacuumStatus);
  EXPECT_EQ(window->windowTitle(), "gaussian beam propagation");
  for (int index = 0; index < kGaussianBeamFieldCount; ++index) {
    const bool result = (index >= kGaussBeamRadius && index <= kGaussOnAxisIntensity) || index >= kGaussNewWaistRadius;
    EXPECT_EQ(window->FieldEdit(index)->isReadOnly(), result) << index;
    EXPECT_FALSE(window->FieldEdit(index)->accessibleName().isEmpty()) << index;
  }
}

// Each case starts from the start state; the texts after its commits, in the units picked.
struct Entry {
  int field;
  const char* text;
};
struct UnitPick {
  int field;
  const char* unit;
};
struct ShownText {
  int field;
  const char* text;
};

TEST_F(GaussianBeamWindow, ShowsTheClosedFormsOfTheBeamAndTheLens) {
  const struct {
    const char* name;
    std::vector<Entry> entries;
    std::vector<UnitPick> units;
    std::vector<ShownText> shown;
  } cases[] = {
      {"one Rayleigh range from the waist",
       {{kGaussDistance, "2952.624"}},
       {{kGaussGouyPhase, "°"}},
       {{kGaussBeamRadius, "1.41421"},
        {kGaussWavefrontRadius, "5.90525"},
        {kGaussGouyPhase, "45"},
        {kGaussOnAxisIntensity, "50"}}},
      {"one Rayleigh range before the waist",
       {{kGaussDistance, "-2952.624"}},
       {{kGaussGouyPhase, "°"}},
       {{kGaussBeamRadius, "1.41421"},
        {kGaussWavefrontRadius, "-5.90525"},
        {kGaussGouyPhase, "-45"},
        {kGaussOnAxisIntensity, "50"}}},
      {"800 nm, M² 1.3, 2 mm waist 500 mm before a lens of 200 mm",
       {{kGaussWavelength, "800"},
        {kGaussBeamQuality, "1.3"},
        {kGaussWaistRadius, "2"},
        {kGaussLensDistance, "500"},
        {kGaussFocalLength, "200"}},
       {{kGaussRayleighRange, "m"}},
       {{kGaussRayleighRange, "12.083"},
        {kGaussDivergence, "0.165521"},
        {kGaussNewWaistRadius, "33.094"},
        {kGaussNewWaistDistance, "200.082"}}},
      {"collimated 800 nm beam of 2.5 mm waist through a lens of 50 mm",
       {{kGaussWavelength, "800"}, {kGaussWaistDiameter, "5"}, {kGaussFocalLength, "50"}},
       {},
       {{kGaussWaistRadius, "2.5"}, {kGaussNewWaistRadius, "5.09295"}}},
      {"a diverging lens leaves a virtual waist before it",
       {{kGaussFocalLength, "-100"}},
       {},
       {{kGaussNewWaistRadius, "33.8488"}, {kGaussNewWaistDistance, "-99.8854"}}},
      {"values typed with units and as expressions",
       {{kGaussWavelength, "1.064 um"}, {kGaussWaistRadius, "2*0.5"}, {kGaussFocalLength, "0.1 m"}},
       {},
       {{kGaussWavelength, "1064"},
        {kGaussWaistRadius, "1"},
        {kGaussFocalLength, "100"},
        {kGaussNewWaistRadius, "33.8488"}}},
  };
  for (const auto& c : cases) {
    Open<TGaussianBeamForm>();
    for (const Entry& entry : c.entries) Commit(entry.field, QString::fromUtf8(entry.text));
    for (const UnitPick& unit : c.units) PickUnit(unit.field, QString::fromUtf8(unit.unit));
    for (const ShownText& shown : c.shown) EXPECT_EQ(Text(shown.field), QString::fromUtf8(shown.text)) << c.name;
    ExpectOnlyNumbers(c.name);
  }
}

TEST_F(GaussianBeamWindow, RayleighRangeAndDivergenceSetTheWaistAndTheProductSetsMSquared) {
  Commit(kGaussRayleighRange, QStringLiteral("738.156"));  // a quarter of the start's: half the waist
  EXPECT_EQ(Text(kGaussWaistRadius), "0.5");
  EXPECT_EQ(Text(kGaussWaistDiameter), "1");
  EXPECT_EQ(Text(kGaussDivergence), "0.677364");
  EXPECT_EQ(Text(kGaussBeamQuality), "1");
  EXPECT_EQ(Text(kGaussBeamParameterProduct), "0.338682");

  Commit(kGaussDivergence, QStringLiteral("0.33868172"));
  EXPECT_EQ(Text(kGaussWaistRadius), "1");
  EXPECT_EQ(Text(kGaussRayleighRange), "2952.62");

  Commit(kGaussBeamParameterProduct, QStringLiteral("0.677364"));
  EXPECT_EQ(Text(kGaussBeamQuality), "2");
  EXPECT_EQ(Text(kGaussWaistRadius), "1");
  EXPECT_EQ(Text(kGaussRayleighRange), "1476.31");
  EXPECT_EQ(Text(kGaussDivergence), "0.677364");
  EXPECT_EQ(Text(kGaussNewWaistRadius), "67.5815");
}

TEST_F(GaussianBeamWindow, RefusedInputShowsThePreviousValueAndChangesNothingElse) {
  const struct {
    int field;
    const char* text;
    const char* why;
  } refused[] = {
      {kGaussWavelength, "0", "a wavelength that is not positive"},
      {kGaussWavelength, "-500", "a negative wavelength"},
      {kGaussBeamQuality, "0.8", "M² below 1"},
      {kGaussWaistRadius, "0", "no waist"},
      {kGaussWaistDiameter, "-2", "a negative waist"},
      {kGaussRayleighRange, "0", "no Rayleigh range"},
      {kGaussDivergence, "-1", "a negative divergence"},
      {kGaussBeamParameterProduct, "0.2", "a product below the diffraction limit, M² < 1"},
      {kGaussFocalLength, "0", "a focal length of 0"},
      {kGaussDistance, "1e308 m", "a distance whose beam radius overflows in pm"},
      {kGaussDistance, "1e-320 m", "a distance whose wavefront radius no double holds"},
      {kGaussWaistRadius, "1e300 m", "a waist whose Rayleigh range overflows"},
      {kGaussWavelength, "1/0", "a text that does not evaluate"},
  };
  for (const auto& r : refused) {
    Commit(r.field, QString::fromUtf8(r.text));
    EXPECT_EQ(Texts(), kStartTexts) << r.why << ": field " << r.field << " = " << r.text;
    ExpectOnlyNumbers(r.why);
  }
}

TEST_F(GaussianBeamWindow, TheWavefrontIsPlaneAgainAtTheWaistInEveryUnit) {
  Commit(kGaussDistance, QStringLiteral("1000"));
  EXPECT_EQ(Text(kGaussWavefrontRadius), "9.71799");
  Commit(kGaussDistance, QStringLiteral("0"));
  for (const char* unit : {"m", "mm", "um", "nm", "pm", "cm"}) {
    PickUnit(kGaussWavefrontRadius, QString::fromUtf8(unit));
    EXPECT_EQ(Text(kGaussWavefrontRadius), "∞") << unit;
  }
  EXPECT_EQ(Text(kGaussOnAxisIntensity), "100");
  EXPECT_EQ(Text(kGaussGouyPhase), "0");
}

TEST_F(GaussianBeamWindow, ThePlaneWavefrontGoesToTheCalculatorAsAnInfinityItReads) {
  Commit(kGaussDistance, QStringLiteral("0"));
  ASSERT_EQ(Text(kGaussWavefrontRadius), "∞");
  PickPopup(kGaussWavefrontRadius, QStringLiteral("copy to calculator"));
  ASSERT_EQ(link.inserted.size(), 1);
  const ValueOutcome read = EvaluateToValue(link.inserted.front().toStdString());
  EXPECT_EQ(read.code, ErrorCode::Ok) << link.inserted.front().toStdString();
  EXPECT_EQ(read.value, std::numeric_limits<double>::infinity()) << link.inserted.front().toStdString();
}

TEST_F(GaussianBeamWindow, TheMediumLengthensTheRayleighRangeAndAirFollowsTheWavelength) {
  ChooseUserIndex(QStringLiteral("1.5"));
  EXPECT_EQ(Text(kGaussRayleighRange), "4428.94");
  EXPECT_EQ(Text(kGaussDivergence), "0.225788");
  EXPECT_EQ(Text(kGaussBeamParameterProduct), "0.225788");
  EXPECT_EQ(Text(kGaussWaistRadius), "1");
  EXPECT_EQ(Text(kGaussBeamQuality), "1");

  ChooseMedium(Medium::Air);
  const double n1064 = physics::AirIndex(1064e-9);
  EXPECT_NEAR(window->FieldAt(kGaussRayleighRange).Value(), n1064 * std::numbers::pi * 1e-6 / 1064e-9, 1e-14)
      << "n " << n1064;
  Commit(kGaussWavelength, QStringLiteral("400"));
  const double n400 = physics::AirIndex(400e-9);
  EXPECT_TRUE(Output("air").startsWith(QLatin1String("air (n=1.000283)"))) << Output("air").toStdString();
  EXPECT_NEAR(window->FieldAt(kGaussRayleighRange).Value(), n400 * std::numbers::pi * 1e-6 / 400e-9, 1e-14);

  ChooseMedium(Medium::Vacuum);
  EXPECT_EQ(Output("status"), kVacuumStatus);
  EXPECT_EQ(Text(kGaussRayleighRange), "7853.98");
}

TEST_F(GaussianBeamWindow, PlotsTheBeamAroundItsWaistAndAfterTheLens) {
  const std::vector<physics::Plot> plots = window->Plots();
  ASSERT_EQ(plots.size(), 2u);
  EXPECT_EQ(plots[0].title, "beam around its waist");
  EXPECT_EQ(plots[1].title, "after the lens");
  ASSERT_NE(window->PlotItem(), nullptr);
  // +w(z) and −w(z) are the one beam radius: two curves of the data, one entry of the legend.
  for (const physics::Plot& plot : plots) {
    ASSERT_EQ(plot.curves.size(), 2u) << plot.title;
    EXPECT_EQ(plot.curves[0].entry, "±w(z)") << plot.title;
    EXPECT_EQ(plot.curves[1].entry, plot.curves[0].entry) << plot.title;
    EXPECT_NE(plot.curves[1].name, plot.curves[0].name) << plot.title << ": the data keep a column for each side";
  }
}

}  // namespace
}  // namespace korvalin::optics
