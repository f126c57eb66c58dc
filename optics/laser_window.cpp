// The laser window: its field table, shape list, layout and status line.
#include "optics/laser_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "fields/core/shared_laser.hpp"
#include "fields/core/unit_tables.hpp"
#include "fields/core/work_log.hpp"

namespace korvalin::optics {

using namespace physics;

namespace {

using fields::FieldRow;
using fields::kLengthsToPm;
using fields::kPositive;
using fields::kResultStyle;

constexpr std::string_view kTimes = "s=1,ms=0.001,us=1e-6,ns=1e-9,ps=1e-12,fs=1e-15,as=1e-18";
constexpr std::string_view kRates = "GHz=1e9,MHz=1e6,kHz=1e3,Hz=1";
constexpr std::string_view kPowers = "kW=1e3,W=1,mW=0.001,uW=1e-6,nW=1e-9";
constexpr std::string_view kPeakPowers = "PW=1e15,TW=1e12,GW=1e9,MW=1e6,kW=1e3,W=1,mW=0.001";
constexpr std::string_view kEnergies = "J=1,mJ=0.001,uJ=1e-6,nJ=1e-9,pJ=1e-12";
constexpr std::string_view kBeamLengths = "m=1,cm=1e-2,mm=1e-3,um=1e-6";
constexpr std::string_view kIntensities = "W/m²=1,W/cm²=1e4,kW/cm²=1e7,MW/cm²=1e10,GW/cm²=1e13,TW/cm²=1e16";
constexpr std::string_view kFluences = "J/m²=1,J/cm²=1e4,mJ/cm²=10,uJ/cm²=1e-2";
constexpr std::string_view kPerSecond = "1/s=1";
// A beam is at best the gaussian one.
constexpr std::string_view kBeamQualities = "[1,+inf[";

// Every field follows every input through ModelTaken.
constexpr std::array<FieldRow, kLaserFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "wavelength in vacuum", nullptr, "wavelength", kPositive, 6, kLengthsToPm, 4, ""},
    {"Edit2", "ComboBox2", "pulse duration, FWHM of the intensity", nullptr, "FWHM pulse duration", kPositive, 5,
     kTimes, 5, ""},
    {"Edit3", "ComboBox3", "repetition rate", nullptr, "repetition rate", kPositive, 5, kRates, 1, ""},
    {"Edit4", "ComboBox4", "average power", nullptr, "average power", kPositive, 5, kPowers, 1, ""},
    {"Edit5", "ComboBox5", "pulse energy", nullptr, "pulse energy", kPositive, 5, kEnergies, 3, ""},
    {"Edit6", "ComboBox6", "peak power", nullptr, "peak power", kPositive, 5, kPeakPowers, 5, ""},
    {"Edit7", "ComboBox7", "beam radius at the lens, 1/e² of the intensity", nullptr, "beam radius at the lens",
     kPositive, 5, kBeamLengths, 2, ""},
    {"Edit8", nullptr, "beam quality M²", nullptr, "beam quality M²", kBeamQualities, 5, "", 0, ""},
    {"Edit9", "ComboBox9", "focal length", nullptr, "focal length", kPositive, 5, kBeamLengths, 2, ""},
    {"Edit10", "ComboBox10", "waist radius at the focus, 1/e² of the intensity", nullptr, "waist radius", kPositive, 5,
     kBeamLengths, 3, ""},
    {"Edit11", "ComboBox11", "Rayleigh range at the focus", nullptr, "Rayleigh range", kPositive, 5, kBeamLengths, 2,
     ""},
    {"Edit12", "ComboBox12", "peak intensity at the focus", nullptr, "peak intensity", kPositive, 5, kIntensities, 1,
     ""},
    {"Edit13", "ComboBox13", "peak fluence at the focus", nullptr, "peak fluence", kPositive, 5, kFluences, 1, ""},
    {"Edit14", "ComboBox14", "average intensity at the focus", nullptr, "average intensity", kPositive, 5, kIntensities,
     1, ""},
    {"Edit15", nullptr, "photons per pulse", nullptr, "photons per pulse", kPositive, 5, "", 0, ""},
    {"Edit16", "ComboBox16", "photons per second", nullptr, "photons per second", kPositive, 5, kPerSecond, 0, ""},
    {"Edit17", "ComboBox17", "damage threshold of the optic, a fluence", nullptr, "damage threshold", kPositive, 5,
     kFluences, 1, ""},
    {"Edit18", "ComboBox18", "pulse duration at which the damage threshold holds", nullptr, "at pulse duration",
     kPositive, 5, kTimes, 3, ""},
    {"Edit19", nullptr, "margin: the threshold scaled to this pulse divided by the peak fluence", nullptr,
     "margin to damage", kPositive, 4, "", 0, "", kResultStyle},
}};

// The fields that set the laser's own variables, which give it back exactly when typed again in this order.
constexpr std::array<int, 9> kLaserVariables = {
    kLaserWavelength,  kLaserPulseDuration, kLaserRepetitionRate,  kLaserAveragePower,      kLaserBeamRadius,
    kLaserBeamQuality, kLaserFocalLength,   kLaserDamageThreshold, kLaserThresholdDuration,
};

bool ListsShape(int item) { return item >= 0 && static_cast<std::size_t>(item) < kLaserShapes.size(); }

}  // namespace

TLaserForm::TLaserForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("LaserForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateFields("laser", kRows, Fields);

  ShapeList = new QComboBox(this);
  ShapeList->setObjectName(QStringLiteral("ShapeList"));
  ShapeList->setAccessibleName(QStringLiteral("pulse shape"));
  ShapeList->setToolTip(QStringLiteral("pulse shape"));
  ShapeList->setCursor(Qt::PointingHandCursor);
  for (const LaserShapeRow& row : kLaserShapes) {
    ShapeList->addItem(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
  }
  connect(ShapeList, &QComboBox::activated, this, &TLaserForm::ShapeChange);
  AddChoiceList("shape", ShapeList);

  createWidgets();
  FormCreate();
  CreateHelpItem(kName);
  FixSize();
  Laser = context.laser;
  if (Laser == nullptr) return;
  // The laser may have been changed by windows that follow it before this window was made.
  TakeLaser();
  LaserListener = Laser->Listen([this](const void* source) {
    if (source == this) return;
    TakeLaser();
    NoteLaser();
  });
}

TLaserForm::~TLaserForm() {
  if (Laser != nullptr) Laser->Forget(LaserListener);
}

void TLaserForm::TakeLaser() {
  TakingLaser = true;
  const bool taken = TakeModelChange([this] {
    Model = Laser->Model();
    return true;
  });
  ShowModel(-1);
  ShowShape();
  // A laser some field here cannot show (a unit beyond the doubles) leaves this window as it was.
  if (!taken)
    SetStatusText(QStringLiteral("a field cannot show the laser another window set: this window keeps its own"));
  TakingLaser = false;
}

void TLaserForm::NoteLaser() {
  for (const int index : kLaserVariables) {
    const std::optional<double> value = Model.FieldValue(index);
    if (!value) continue;
    const fields::TLinkedField& field = Fields[static_cast<std::size_t>(index)];
    NoteWork("field " + std::to_string(index),
             fields::FieldStepValue(field.SelectedUnit(), *value / field.UnitFactor()));
  }
  NoteWork(fields::ChoiceTarget("shape"), ShapeList->currentText().toStdString());
}

void TLaserForm::ShowShape() {
  for (std::size_t i = 0; i < kLaserShapes.size(); ++i) {
    if (kLaserShapes[i].shape == Model.Shape) ShapeList->setCurrentIndex(static_cast<int>(i));
  }
}

void TLaserForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  const fields::FieldRowColumns columns{.editWidth = 100};
  const fields::FieldGroup laser = PlaceFieldGroup(central, QStringLiteral("laser"),
                                                   {kLaserWavelength, kLaserPulseDuration, kLaserRepetitionRate,
                                                    kLaserAveragePower, kLaserPulseEnergy, kLaserPeakPower},
                                                   columns);
  auto* shapeLabel = new QLabel(QStringLiteral("pulse &shape"), laser.box);
  shapeLabel->setBuddy(ShapeList);
  ShapeList->setParent(laser.box);
  laser.grid->addWidget(shapeLabel, 6, 0);
  laser.grid->addWidget(ShapeList, 6, 1, 1, 2);
  const fields::FieldGroup focus = PlaceFieldGroup(
      central, QStringLiteral("focus (gaussian beam)"),
      {kLaserBeamRadius, kLaserBeamQuality, kLaserFocalLength, kLaserWaistRadius, kLaserRayleighRange}, columns);
  const fields::FieldGroup atFocus = PlaceFieldGroup(
      central, QStringLiteral("at the focus"),
      {kLaserPeakIntensity, kLaserPeakFluence, kLaserAverageIntensity, kLaserPhotonsPerPulse, kLaserPhotonsPerSecond},
      columns);
  const fields::FieldGroup damage = PlaceFieldGroup(
      central, QStringLiteral("damage"), {kLaserDamageThreshold, kLaserThresholdDuration, kLaserDamageMargin}, columns);

  auto* grid = new QGridLayout(central);
  grid->addWidget(laser.box, 0, 0);
  grid->addWidget(focus.box, 1, 0);
  grid->addWidget(atFocus.box, 0, 1);
  grid->addWidget(damage.box, 1, 1);
}

void TLaserForm::FormCreate() {
  Model = LaserModel{};
  ShapeList->setCurrentIndex(static_cast<int>(LaserShape::Sech2));
  SetStartValues({{kLaserWavelength, 800},
                  {kLaserPulseDuration, 12},
                  {kLaserRepetitionRate, 80},
                  {kLaserAveragePower, 2},
                  {kLaserBeamRadius, 1},
                  {kLaserBeamQuality, 1},
                  {kLaserFocalLength, 50},
                  {kLaserDamageThreshold, 10},
                  {kLaserThresholdDuration, 10}});
  ShowModel(-1);
}

bool TLaserForm::FollowsModel(int index) const { return Model.FieldValue(index).has_value(); }

void TLaserForm::ModelTaken(int index) { ShowModel(index); }

void TLaserForm::ShowModel(int typed) {
  for (int index = 0; index < kLaserFieldCount; ++index) {
    const bool holds = Model.FieldValue(index).has_value();
    // The margin is a result: it stays readable, and shows nothing where it means nothing.
    if (index != kLaserDamageMargin) SetFieldEnabled(index, holds);
    if (!holds) {
      if (!FieldEdit(index)->text().isEmpty()) FieldEdit(index)->clear();
    } else if (index != typed) {
      Fields[static_cast<std::size_t>(index)].Recompute();
    }
  }
  ShowStatus();
  if (Laser != nullptr && !TakingLaser) Laser->Assign(Model, this);
}

void TLaserForm::ShowStatus() {
  QString status;
  if (!Model.Pulsed()) {
    status = QStringLiteral("a continuous wave: no pulses, no damage margin");
  } else if (!Model.ThresholdScales()) {
    status = QStringLiteral("no margin: the damage threshold scales as √τ only between 10 ps and 100 ns");
  } else if (const std::optional<double> margin = Model.FieldValue(kLaserDamageMargin); margin && *margin < 1) {
    status = QStringLiteral("the peak fluence lies above the damage threshold");
  }
  if (status != StatusText()) SetStatusText(status);
}

void TLaserForm::ShapeChange(int item) {
  if (!ListsShape(item)) return;
  if (TakeModelChange([this, item] {
        Model.Shape = kLaserShapes[static_cast<std::size_t>(item)].shape;
        return Model.Representable();
      })) {
    ShowModel(-1);
  }
  ShowShape();
}

}  // namespace korvalin::optics
