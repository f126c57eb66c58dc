// The focussing window: its field table, layout, medium and regime line.
#include "optics/focussing_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <string_view>

#include "fields/core/unit_tables.hpp"
#include "fields/index_dialog.hpp"
#include "physics/focussing_curves.hpp"
#include "physics/laser_model.hpp"

namespace korvalin::optics {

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

namespace {

using fields::FieldRow;
using fields::kLengthsToPm;
using fields::kOpenFraction;
using fields::kPercent;
using fields::kPositive;
using fields::kRatio;

// The spot fields are computed only, but keep the whole field menu: a pasted number shows until
// the next recomputation and changes no model variable.
constexpr fields::FieldEditStyle kSpotStyle{
    .readOnly = true, .tabStop = false, .commits = false, .popup = fields::FieldPopup::Edit};

constexpr std::array<FieldRow, kFocussingFieldCount> kRows = {{
    {"Edit1", nullptr, "numerical aperture NA", nullptr, "numerical aperture NA", kPositive, 6, "", 0,
     "1,2,3,5,8,9,10,11"},
    {"Edit8", nullptr, "f-number f#", nullptr, "f-number f#", kPositive, 6, "", 0, "0,2,3,5,8,9,10,11"},
    {"Edit2", "ComboBox2", "pupil diameter", nullptr, "pupil diameter", kPositive, 4, kLengthsToPm, 2,
     "0,1,3,5,8,9,10,11"},
    {"Edit3", "ComboBox3", "focal length", nullptr, "focal length", kPositive, 4, kLengthsToPm, 2, "0,1,2,5,8,9,10,11"},
    {"Edit7", "ComboBox7", "wavelength", nullptr, "wavelength", kPositive, 4, kLengthsToPm, 4, "4,8,9,10,11"},
    {"Edit6", "ComboBox6", "rim intensity at lens", nullptr, "rim intensity at lens", kOpenFraction, 5, kRatio,
     kPercent, "6,7,8,9,10,11"},
    {"Edit4", "ComboBox4", "beam FWHM diameter", nullptr, "FWHM", kPositive, 4, kLengthsToPm, 2, "4,5,7,8,9,10,11"},
    {"Edit5", "ComboBox5", "beam 1/e² diameter", nullptr, "1/e² diameter", kPositive, 4, kLengthsToPm, 2,
     "4,5,6,8,9,10,11"},
    {"Edit10", "ComboBox10", "spot FWHM diameter", nullptr, "FWHM=k*λ/NA", kPositive, 4, kLengthsToPm, 4, "8,9,10,11",
     kSpotStyle},
    {"Edit9", "ComboBox9", "spot 1/e² diameter", nullptr, "1/e² diameter", kPositive, 4, kLengthsToPm, 4, "8,9,10,11",
     kSpotStyle},
    {"Edit11", nullptr, "k-factor", nullptr, "k-factor", kPositive, 5, "", 0, "8,9", kSpotStyle},
    {"Edit12", "ComboBox12", "truncation losses", nullptr, "truncation losses", kOpenFraction, 5, kRatio, kPercent,
     "8,9", kSpotStyle},
}};

// The index changes NA, f# and the spot; the truncation losses never follow it.
constexpr int kLastMediumField = kKFactor;

// The laser's vacuum wavelength, focal length and beam, whose 1/e² diameter is twice its radius.
double Diameter(double radius) { return 2 * radius; }
double Radius(double diameter) { return diameter / 2; }

constexpr std::array<fields::LaserLink, 3> kLaserLinks = {{
    {physics::kFocusWavelength, physics::kLaserWavelength},
    {physics::kFocalLength, physics::kLaserFocalLength},
    {physics::kBeamE2Diameter, physics::kLaserBeamRadius, &Diameter, &Radius},
}};

}  // namespace

TFocussingForm::TFocussingForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("FocussingForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  Model.ImmersionIndex = 1.0;
  CreateMediumMenu(*this, context.indexDialog,
                   fields::MediumMenuSetup{
                       .title = QStringLiteral("immersion"), .vacuumWord = "vaccum", .fixedAirIndex = std::nullopt});
  CreateFields("focussing", kRows, Fields);
  createWidgets();
  CreatePlotPane();
  FormCreate();
  CreateFollowItem(context.laser, kLaserLinks);
  CreateHelpItem(kName);
  FixSize();
}

void TFocussingForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  const auto group = [&](const char* title, std::initializer_list<int> indices) {
    const fields::FieldGroup placed = PlaceFieldGroup(central, QString::fromUtf8(title), indices, {.editWidth = 90});
    return std::pair{placed.box, placed.grid};
  };

  const auto [lens, lensGrid] = group("focussing lens", {kNumericalAperture, kFNumber, kPupilDiameter, kFocalLength});
  const auto [beam, beamGrid] = group("gaussian beam", {kFocusWavelength, kRimIntensity, kBeamFwhm, kBeamE2Diameter});
  const auto [spot, spotGrid] =
      group("diffraction limited focussed spot", {kSpotFwhm, kSpotE2Diameter, kKFactor, kTruncationLosses});
  regime = new QLabel(QStringLiteral("regime"), spot);
  regime->setObjectName(QStringLiteral("regime"));
  regime->setAccessibleName(QStringLiteral("regime"));
  spotGrid->addWidget(regime, spotGrid->rowCount(), 0, 1, 3);

  auto* grid = new QGridLayout(central);
  grid->addWidget(lens, 0, 0);
  grid->addWidget(beam, 0, 1);
  grid->addWidget(spot, 0, 2);
}

void TFocussingForm::FormCreate() {
  Model.PupilDiameter = 0.05;
  Model.FocalLength = 0.05;
  Model.BeamFwhm = 0.05;
  Model.Wavelength = 8e-7;
  SetStartValues({{kPupilDiameter, 5}, {kFocalLength, 5}, {kFocusWavelength, 800}, {kBeamFwhm, 5}});
}

void TFocussingForm::ModelTaken(int) { Medium()->newAirIndex(); }

void TFocussingForm::FieldShown(int index) {
  if (index == kSpotFwhm || index == kSpotE2Diameter || index == kKFactor) {
    regime->setText(QString::fromUtf8(Model.Regime.data(), static_cast<qsizetype>(Model.Regime.size())));
  }
}

std::vector<fields::NamedText> TFocussingForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back({QStringLiteral("air"), Medium()->Item(fields::Medium::Air)->text()});
  texts.push_back({QStringLiteral("regime"), regime->text()});
  return texts;
}

double TFocussingForm::MediumIndex() const { return Model.ImmersionIndex; }

void TFocussingForm::SetMediumIndex(double n) {
  // The air formula has poles in the far ultraviolet; an index that is no positive number would
  // turn every length of the window negative or into no number at all.
  if (std::isfinite(n) && n > 0) Model.ImmersionIndex = n;
}

double TFocussingForm::AirWavelength() const { return Model.Wavelength; }

void TFocussingForm::RecomputeForMedium(fields::Medium chosen) {
  const int last = chosen == fields::Medium::UserDefined ? kTruncationLosses : kLastMediumField;
  for (int index = 0; index <= last; ++index) Fields[static_cast<std::size_t>(index)].Recompute();
}

std::vector<physics::Plot> TFocussingForm::Plots() {
  return {physics::LensIntensity(Model), physics::FocalIntensity(Model)};
}

}  // namespace korvalin::optics
