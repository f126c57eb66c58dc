// The phase-matching window: its field table, lists and layout.
#include "optics/phase_matching_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <numbers>
#include <string_view>

#include "fields/core/unit_tables.hpp"
#include "physics/curve_text.hpp"
#include "physics/laser_model.hpp"
#include "physics/material.hpp"
#include "physics/phase_matching_curves.hpp"

namespace korvalin::optics {

using namespace physics;

namespace {

using fields::FieldRow;
using fields::kAnyValue;
using fields::kLengthsToFm;
using fields::kPositive;
using fields::kResultStyle;

constexpr std::string_view kAngles = "rad=1,°=0.017453292519943,mrad=1e-3";
constexpr std::string_view kCrystalLengths = "m=1,cm=1e-2,mm=1e-3,um=1e-6";
constexpr std::string_view kMismatch = "s/m=1,fs/mm=1e-12,ps/mm=1e-9";
constexpr std::string_view kAngleWidths = "rad·m=1,mrad·cm=1e-5,mrad·mm=1e-6";
constexpr std::string_view kWavelengthWidths = "m·m=1,nm·cm=1e-11,nm·mm=1e-12";
constexpr std::string_view kTemperatureWidths = "K·m=1,K·cm=1e-2,K·mm=1e-3";
constexpr std::string_view kCoefficients = "m/V=1,pm/V=1e-12";
// From liquid nitrogen to where the temperature laws end.
constexpr std::string_view kTemperatures = "[70,1000]";

// The outputs, from the angle θ on, follow every input through ModelTaken: a field's list of
// dependents holds only the wavelengths that follow it.
constexpr std::string_view kAfterFirst = "1,2";
constexpr std::string_view kAfterSecond = "2";

constexpr std::array<FieldRow, kPhaseMatchingFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "first wavelength: the fundamental, a wave of the sum, or the pump", nullptr,
     "first wavelength", kPositive, 8, kLengthsToFm, 4, kAfterFirst},
    {"Edit2", "ComboBox2", "second wavelength: the other wave of the sum, or the signal", nullptr, "second wavelength",
     kPositive, 8, kLengthsToFm, 4, kAfterSecond},
    {"Edit3", "ComboBox3", "mixed wavelength: the harmonic, the sum or the idler", nullptr, "mixed wavelength",
     kPositive, 8, kLengthsToFm, 4, "", kResultStyle},
    {"Edit4", "ComboBox4", "crystal temperature", nullptr, "temperature", kTemperatures, 6, fields::kTemperatureUnits,
     fields::kCelsius, ""},
    {"Edit5", "ComboBox5", "crystal length", nullptr, "crystal length L", kPositive, 6, kCrystalLengths, 2, ""},
    {"Edit6", "ComboBox6", "phase-matching angle theta from z", nullptr, "angle θ", kAnyValue, 6, kAngles, 1, "",
     kResultStyle},
    {"Edit7", "ComboBox7", "phase-matching angle phi from x", nullptr, "angle φ", kAnyValue, 6, kAngles, 1, "",
     kResultStyle},
    {"Edit8", nullptr, "index of the first wave", nullptr, "index, first wave", kAnyValue, 7, "", 0, "", kResultStyle},
    {"Edit9", nullptr, "index of the second wave", nullptr, "index, second wave", kAnyValue, 7, "", 0, "",
     kResultStyle},
    {"Edit10", nullptr, "index of the mixed wave", nullptr, "index, mixed wave", kAnyValue, 7, "", 0, "", kResultStyle},
    {"Edit11", "ComboBox11", "walk-off of the first wave", nullptr, "walk-off, first wave", kAnyValue, 5, kAngles, 2,
     "", kResultStyle},
    {"Edit12", "ComboBox12", "walk-off of the second wave", nullptr, "walk-off, second wave", kAnyValue, 5, kAngles, 2,
     "", kResultStyle},
    {"Edit13", "ComboBox13", "walk-off of the mixed wave", nullptr, "walk-off, mixed wave", kAnyValue, 5, kAngles, 2,
     "", kResultStyle},
    {"Edit14", "ComboBox14", "group-velocity mismatch of the mixed wave against the first", nullptr,
     "GVM, mixed − first", kAnyValue, 5, kMismatch, 1, "", kResultStyle},
    {"Edit15", "ComboBox15", "group-velocity mismatch of the mixed wave against the second", nullptr,
     "GVM, mixed − second", kAnyValue, 5, kMismatch, 1, "", kResultStyle},
    {"Edit16", "ComboBox16", "angular acceptance, FWHM times length", nullptr, "angle × L", kAnyValue, 5, kAngleWidths,
     1, "", kResultStyle},
    {"Edit17", "ComboBox17", "acceptance in the first wavelength, FWHM times length", nullptr, "wavelength × L",
     kAnyValue, 5, kWavelengthWidths, 1, "", kResultStyle},
    {"Edit18", "ComboBox18", "temperature acceptance, FWHM times length", nullptr, "temperature × L", kAnyValue, 5,
     kTemperatureWidths, 1, "", kResultStyle},
    {"Edit19", "ComboBox19", "effective nonlinear coefficient", nullptr, "d_eff", kAnyValue, 5, kCoefficients, 1, "",
     kResultStyle},
    {"Edit20", "ComboBox20", "first-order poling period", nullptr, "poling period Λ", kAnyValue, 6, kLengthsToFm, 3, "",
     kResultStyle},
}};

constexpr std::array<const char*, 3> kProcessItems = {"second harmonic", "sum frequency", "difference frequency"};

QComboBox* ChoiceBox(const char* objectName, const char* hint, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(objectName));
  box->setToolTip(QString::fromUtf8(hint));
  box->setAccessibleName(QString::fromUtf8(hint));
  box->setCursor(Qt::PointingHandCursor);
  return box;
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The laser's vacuum wavelength is the first wave: the fundamental, a wave of the sum, or the pump.
constexpr std::array<fields::LaserLink, 1> kLaserLinks = {{
    {kFirstWavelength, kLaserWavelength},
}};
}  // namespace

TPhaseMatchingForm::TPhaseMatchingForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("PhaseMatchingForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateFields("phase-matching", kRows, Fields);
  createWidgets();
  CreatePlotPane();
  FormCreate();
  CreateFollowItem(context.laser, kLaserLinks);
  CreateHelpItem(kName);
  FixSize();
}

void TPhaseMatchingForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  const fields::FieldRowColumns columns{.editWidth = 110};
  const auto caption = [](const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(buddy);
    return label;
  };

  const fields::FieldGroup waves = PlaceFieldGroup(central, QStringLiteral("waves"),
                                                   {kFirstWavelength, kSecondWavelength, kMixedWavelength}, columns);
  ProcessList = ChoiceBox("ProcessList", "process", waves.box);
  for (const char* item : kProcessItems) ProcessList->addItem(QString::fromUtf8(item));
  connect(ProcessList, &QComboBox::activated, this, &TPhaseMatchingForm::ProcessChange);
  AddChoiceList("process", ProcessList);
  waves.grid->addWidget(caption("&process", ProcessList, waves.box), 3, 0);
  waves.grid->addWidget(ProcessList, 3, 1, 1, 2);

  const fields::FieldGroup crystal =
      PlaceFieldGroup(central, QStringLiteral("crystal"), {kCrystalTemperature, kCrystalLength}, columns);
  CrystalList = ChoiceBox("CrystalList", "crystal", crystal.box);
  for (const NonlinearCrystal& c : NonlinearCrystals()) CrystalList->addItem(Text(c.name));
  connect(CrystalList, &QComboBox::activated, this, &TPhaseMatchingForm::CrystalChange);
  AddChoiceList("crystal", CrystalList);
  TypeList = ChoiceBox("TypeList", "type", crystal.box);
  for (const MixingType& type : kMixingTypes) TypeList->addItem(Text(type.name));
  connect(TypeList, &QComboBox::activated, this, &TPhaseMatchingForm::TypeChange);
  AddChoiceList("type", TypeList);
  crystal.grid->addWidget(caption("c&rystal", CrystalList, crystal.box), 2, 0);
  crystal.grid->addWidget(CrystalList, 2, 1, 1, 2);
  crystal.grid->addWidget(caption("&type", TypeList, crystal.box), 3, 0);
  crystal.grid->addWidget(TypeList, 3, 1, 1, 2);
  CrystalLabel = new QLabel(crystal.box);
  CrystalLabel->setObjectName(QStringLiteral("CrystalLabel"));
  CrystalLabel->setAccessibleName(QStringLiteral("crystal sources and range"));
  CrystalLabel->setWordWrap(true);
  CrystalLabel->setMaximumWidth(330);
  crystal.grid->addWidget(CrystalLabel, 4, 0, 1, 3);

  const fields::FieldGroup match =
      PlaceFieldGroup(central, QStringLiteral("phase matching"),
                      {kMatchTheta, kMatchPhi, kEffectiveCoefficient, kPolingPeriod}, columns);
  const fields::FieldGroup inside = PlaceFieldGroup(central, QStringLiteral("waves in the crystal"),
                                                    {kFirstIndex, kSecondIndex, kMixedIndex, kFirstWalkOff,
                                                     kSecondWalkOff, kMixedWalkOff, kFirstMismatch, kSecondMismatch},
                                                    columns);
  const fields::FieldGroup acceptance =
      PlaceFieldGroup(central, QStringLiteral("acceptance (FWHM of sinc²(ΔkL/2), inside the crystal)"),
                      {kAngleAcceptance, kWavelengthAcceptance, kTemperatureAcceptance}, columns);

  auto* grid = new QGridLayout(central);
  grid->addWidget(waves.box, 0, 0);
  grid->addWidget(crystal.box, 1, 0);
  grid->addWidget(match.box, 2, 0);
  grid->addWidget(inside.box, 0, 1, 2, 1);
  grid->addWidget(acceptance.box, 2, 1);
}

void TPhaseMatchingForm::FormCreate() {
  Model.Follow();
  SetStartValues({{kFirstWavelength, 1064}, {kCrystalTemperature, 20}, {kCrystalLength, 1}});
  ShowState();
}

void TPhaseMatchingForm::ModelTaken(int) {
  for (int index = kMatchTheta; index < kPhaseMatchingFieldCount; ++index)
    Fields[static_cast<std::size_t>(index)].Recompute();
  ShowState();
}

void TPhaseMatchingForm::TakeListChange(const std::function<bool()>& change) {
  if (TakeModelChange(change)) {
    RecomputeDependents(kFirstWavelength);
    ModelTaken(kFirstWavelength);
  }
  CrystalList->setCurrentIndex(Model.Crystal);
  ProcessList->setCurrentIndex(Model.Process);
  TypeList->setCurrentIndex(Model.Type);
  ShowState();
}

void TPhaseMatchingForm::CrystalChange(int item) {
  TakeListChange([this, item] { return Model.SelectCrystal(item); });
}

void TPhaseMatchingForm::ProcessChange(int item) {
  TakeListChange([this, item] { return Model.SelectProcess(item); });
}

void TPhaseMatchingForm::TypeChange(int item) {
  TakeListChange([this, item] { return Model.SelectType(item); });
}

void TPhaseMatchingForm::ShowState() {
  const NonlinearCrystal& crystal = Model.ChosenCrystal();
  const MixingType& type = kMixingTypes[static_cast<std::size_t>(Model.Type)];
  const PhaseMatch* match = Model.Shown();
  QString status;
  if (match == nullptr) {
    status = QStringLiteral("no phase matching in this crystal");
    if (!Model.InCrystalRange()) {
      status += QStringLiteral(": a wave lies outside %1's range, %2 to %3 µm")
                    .arg(Text(crystal.name), QString::fromStdString(MicrometreText(crystal.shortest)),
                         QString::fromStdString(MicrometreText(crystal.longest)));
    }
  } else if (type.type == 0) {
    const std::string period = FixedText(match->polingPeriod * 1e6, 3);
    status = crystal.poledName.empty() ? QStringLiteral("first-order period %1 µm; %2 is not made periodically poled")
                                             .arg(QString::fromStdString(period), Text(crystal.name))
                                       : QStringLiteral("quasi-phase-matched in %1 with a first-order period of %2 µm")
                                             .arg(Text(crystal.poledName), QString::fromStdString(period));
  } else {
    constexpr double kDegree = std::numbers::pi / 180;
    status = QStringLiteral("phase-matched at θ = %1°, φ = %2°")
                 .arg(QString::fromStdString(FixedText(match->theta / kDegree, 2)),
                      QString::fromStdString(FixedText(match->phi / kDegree, 2)));
    if (Model.Matches.size() > 1) status += QStringLiteral(" (first of %1 angles)").arg(Model.Matches.size());
  }
  // A text set anew is laid out anew, even when it is the same.
  if (status != StatusText()) SetStatusText(status);
  Solutions = QString::fromStdString(Model.EverySolution());
  const QString sources =
      (QStringLiteral("%1: indices %2, %3 to %4 µm%5; d-tensor %6")
           .arg(Text(crystal.name), Text(crystal.indexSource), QString::fromStdString(MicrometreText(crystal.shortest)),
                QString::fromStdString(MicrometreText(crystal.longest)),
                crystal.followsTemperature ? QStringLiteral(", with temperature") : QString(),
                Text(crystal.tensorSource)));
  if (sources != CrystalLabel->text()) CrystalLabel->setText(sources);
  SetFieldEnabled(kSecondWavelength,
                  kProcesses[static_cast<std::size_t>(Model.Process)] != MixingProcess::SecondHarmonic);
  SetFieldEnabled(kCrystalTemperature, crystal.followsTemperature);
  SetFieldEnabled(kTemperatureAcceptance, crystal.followsTemperature);
  SetFieldEnabled(kPolingPeriod, type.type == 0);
}

std::vector<fields::NamedText> TPhaseMatchingForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back({QStringLiteral("process"), ProcessList->currentText()});
  texts.push_back({QStringLiteral("solutions"), Solutions});
  texts.push_back({QStringLiteral("crystal"), CrystalLabel->text()});
  return texts;
}

std::vector<physics::Plot> TPhaseMatchingForm::Plots() {
  return {MatchAgainstWavelength(Model), SincAgainstAngle(Model)};
}

}  // namespace korvalin::optics
