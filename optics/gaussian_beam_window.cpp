#include "optics/gaussian_beam_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <cmath>
#include <string_view>

#include "fields/core/unit_tables.hpp"
#include "fields/index_dialog.hpp"
#include "physics/gaussian_beam_curves.hpp"
#include "physics/laser_model.hpp"

namespace korvalin::optics {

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

namespace {

using fields::FieldRow;
using fields::kAnyValue;
using fields::kFraction;
using fields::kLengthsToPm;
using fields::kNonZero;
using fields::kPercent;
using fields::kPositive;
using fields::kRatio;
using fields::kResultStyle;

// Angles: the divergence in mrad by default, the Gouy phase in rad.
constexpr std::string_view kAngles = "rad=1,mrad=1e-3,urad=1e-6,°=0.017453292519943";
constexpr int kRad = 0;
constexpr int kMrad = 1;
constexpr std::string_view kProduct = "mm·mrad=1e-6";
// Indices into kLengthsToPm.
constexpr int kMetre = 0;
constexpr int kMillimetre = 2;
constexpr int kMicrometre = 3;
constexpr int kNanometre = 4;

// The plane wavefront's radius at z = 0 is +∞, the one infinity a field of this window shows.
constexpr std::string_view kRadiusOrPlane = "]-inf,+inf]";
constexpr std::string_view kBeamQualities = "[1,+inf[";

// A field of the beam (0 to 6) moves the others it fixes and every result (8 to 11, 14 to 17);
// z, s and f move only their own group's results.
constexpr std::array<FieldRow, kGaussianBeamFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "wavelength λ (vacuum)", nullptr, "wavelength λ (vacuum)", kPositive, 6, kLengthsToPm,
     kNanometre, "4,5,6,8,9,10,11,14,15,16,17"},
    {"Edit2", nullptr, "beam quality M²", nullptr, "beam quality M²", kBeamQualities, 6, "", 0,
     "4,5,6,8,9,10,11,14,15,16,17"},
    {"Edit3", "ComboBox3", "waist radius w0", nullptr, "waist radius w0 (1/e²)", kPositive, 6, kLengthsToPm,
     kMillimetre, "3,4,5,8,9,10,11,14,15,16,17"},
    {"Edit4", "ComboBox4", "waist diameter 2w0", nullptr, "waist diameter 2w0", kPositive, 6, kLengthsToPm, kMillimetre,
     "2,4,5,8,9,10,11,14,15,16,17"},
    {"Edit5", "ComboBox5", "Rayleigh range zR", nullptr, "Rayleigh range zR", kPositive, 6, kLengthsToPm, kMillimetre,
     "2,3,5,8,9,10,11,14,15,16,17"},
    {"Edit6", "ComboBox6", "divergence θ (half angle)", nullptr, "divergence θ (half angle)", kPositive, 6, kAngles,
     kMrad, "2,3,4,8,9,10,11,14,15,16,17"},
    {"Edit7", "ComboBox7", "beam parameter product w0·θ", nullptr, "beam parameter product w0·θ", kPositive, 6,
     kProduct, 0, "1,4,5,8,9,10,11,14,15,16,17"},
    {"Edit8", "ComboBox8", "distance z from the waist", nullptr, "distance z from the waist", kAnyValue, 6,
     kLengthsToPm, kMillimetre, "8,9,10,11"},
    {"Edit9", "ComboBox9", "beam radius w(z)", nullptr, "beam radius w(z)", kPositive, 6, kLengthsToPm, kMillimetre, "",
     kResultStyle},
    {"Edit10", "ComboBox10", "wavefront radius R(z)", nullptr, "wavefront radius R(z)", kRadiusOrPlane, 6, kLengthsToPm,
     kMetre, "", kResultStyle},
    {"Edit11", "ComboBox11", "Gouy phase", nullptr, "Gouy phase", kAnyValue, 6, kAngles, kRad, "", kResultStyle},
    {"Edit12", "ComboBox12", "on-axis intensity I(z)/I(0)", nullptr, "on-axis intensity I(z)/I(0)", kFraction, 6,
     kRatio, kPercent, "", kResultStyle},
    {"Edit13", "ComboBox13", "distance from the waist to the lens s", nullptr, "waist to lens s", kAnyValue, 6,
     kLengthsToPm, kMillimetre, "14,15,16,17"},
    {"Edit14", "ComboBox14", "focal length f", nullptr, "focal length f", kNonZero, 6, kLengthsToPm, kMillimetre,
     "14,15,16,17"},
    {"Edit15", "ComboBox15", "new waist radius w0′", nullptr, "new waist radius w0′", kPositive, 6, kLengthsToPm,
     kMicrometre, "", kResultStyle},
    {"Edit16", "ComboBox16", "new waist behind the lens s′", nullptr, "new waist behind the lens s′", kAnyValue, 6,
     kLengthsToPm, kMillimetre, "", kResultStyle},
    {"Edit17", "ComboBox17", "new Rayleigh range zR′", nullptr, "new Rayleigh range zR′", kPositive, 6, kLengthsToPm,
     kMillimetre, "", kResultStyle},
    {"Edit18", "ComboBox18", "new divergence θ′", nullptr, "new divergence θ′", kPositive, 6, kAngles, kMrad, "",
     kResultStyle},
}};

// The laser's vacuum wavelength, beam quality and the focal length of its lens.
constexpr std::array<fields::LaserLink, 3> kLaserLinks = {{
    {physics::kGaussWavelength, physics::kLaserWavelength},
    {physics::kGaussBeamQuality, physics::kLaserBeamQuality},
    {physics::kGaussFocalLength, physics::kLaserFocalLength},
}};

}  // namespace

TGaussianBeamForm::TGaussianBeamForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("GaussianBeamForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateMediumMenu(*this, context.indexDialog, fields::MediumMenuSetup{.fixedAirIndex = std::nullopt});
  CreateFields("gaussian-beam", kRows, Fields);
  createWidgets();
  CreatePlotPane();
  FormCreate();
  CreateFollowItem(context.laser, kLaserLinks);
  CreateHelpItem(kName);
  FixSize();
}

void TGaussianBeamForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  const auto group = [&](const char* title, std::initializer_list<int> indices) {
    const fields::FieldGroup placed = PlaceFieldGroup(central, QString::fromUtf8(title), indices, {.editWidth = 90});
    placed.grid->setRowStretch(placed.grid->rowCount(), 1);
    return placed.box;
  };

  auto* grid = new QGridLayout(central);
  grid->addWidget(group("gaussian beam", {kGaussWavelength, kGaussBeamQuality, kGaussWaistRadius, kGaussWaistDiameter,
                                          kGaussRayleighRange, kGaussDivergence, kGaussBeamParameterProduct}),
                  0, 0);
  grid->addWidget(group("at a distance from the waist", {kGaussDistance, kGaussBeamRadius, kGaussWavefrontRadius,
                                                         kGaussGouyPhase, kGaussOnAxisIntensity}),
                  0, 1);
  grid->addWidget(group("thin lens", {kGaussLensDistance, kGaussFocalLength, kGaussNewWaistRadius,
                                      kGaussNewWaistDistance, kGaussNewRayleighRange, kGaussNewDivergence}),
                  0, 2);
}

void TGaussianBeamForm::FormCreate() {
  SetStartValues({{kGaussWavelength, 1064},
                  {kGaussBeamQuality, 1},
                  {kGaussWaistRadius, 1},
                  {kGaussDistance, 0},
                  {kGaussLensDistance, 0},
                  {kGaussFocalLength, 100}});
}

void TGaussianBeamForm::ModelTaken(int index) {
  if (index == kGaussWavelength) Medium()->newAirIndex();
}

std::vector<fields::NamedText> TGaussianBeamForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back({QStringLiteral("air"), Medium()->Item(fields::Medium::Air)->text()});
  return texts;
}

double TGaussianBeamForm::MediumIndex() const { return Model.Index; }

void TGaussianBeamForm::SetMediumIndex(double n) {
  // The air formula has poles in the far ultraviolet; an index that is no positive number would
  // leave no Rayleigh range or divergence at all.
  if (std::isfinite(n) && n > 0) Model.Index = n;
}

double TGaussianBeamForm::AirWavelength() const { return Model.Wavelength; }

void TGaussianBeamForm::RecomputeForMedium(fields::Medium) {
  // The index moves zR, θ and w0·θ, and with them every result; w0, M² and the inputs stay.
  for (int index = 0; index < kGaussianBeamFieldCount; ++index) Fields[static_cast<std::size_t>(index)].Recompute();
}

std::vector<physics::Plot> TGaussianBeamForm::Plots() {
  return {physics::BeamAroundWaist(Model), physics::AfterTheLens(Model)};
}

}  // namespace korvalin::optics
