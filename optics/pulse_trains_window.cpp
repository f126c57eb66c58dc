// The pulse-train window: its field table, layout, pulse shapes and overlap warning.
#include "optics/pulse_trains_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <string_view>

#include "fields/core/unit_tables.hpp"
#include "physics/laser_model.hpp"
#include "physics/pulse_train_curves.hpp"

namespace korvalin::optics {

using physics::kAveragePower;
using physics::kDutyCycle;
using physics::kPeakPower;
using physics::kPeriod;
using physics::kPulseEnergy;
using physics::kRepetitionRate;
using physics::kTrainPulseDuration;
using physics::kTrainPulseShapes;
using physics::PulseTrainModel;

namespace {

constexpr std::string_view kT = "s=1,ms=0.001,us=1e-6,ns=1e-9,ps=1e-12,fs=1e-15,as=1e-18";
constexpr std::string_view kPp = "PW=1e15,TW=1e12,GW=1e9,MW=1e6,kW=1e3,W=1,mW=0.001,uW=1e-6,nW=1e-9,pW=1e-12";
constexpr std::string_view kF = "GHz=1e9,MHz=1e6,kHz=1e3,Hz=1";
constexpr std::string_view kE = "kJ=1e3,J=1,mJ=0.001,uJ=1e-6,nJ=1e-9,pJ=1e-12";
constexpr std::string_view kPa = "GW=1e9,MW=1e6,kW=1e3,W=1,mW=0.001,uW=1e-6,nW=1e-9,pW=1e-12";

using fields::kPercent;
using fields::kPositive;
using fields::kRatio;

// The average power is skipped by the tab key.
constexpr fields::FieldEditStyle kNoTab{.tabStop = false};

using fields::FieldRow;

constexpr std::array<FieldRow, kPulseTrainFieldCount> kRows = {{
    {"Edit2", "ComboBox2", "FWHM pulse duration", nullptr, "FWHM pulse duration", kPositive, 4, kT, 5, "3,5,6"},
    {"Edit3", "ComboBox3", "peak power", nullptr, "peak power", kPositive, 4, kPp, 5, "3,6"},
    {"Edit7", "ComboBox7", "repetition rate", nullptr, "repetition rate", kPositive, 4, kF, 1, "4,5,6"},
    {"Edit6", "ComboBox6", "pulse energy", nullptr, "pulse energy", kPositive, 5, kE, 5, "1,6"},
    {"Edit4", "ComboBox4", "period", nullptr, "period", kPositive, 4, kT, 3, "2,5,6"},
    // FWHM × rate, which pulses as long as the period or longer take beyond 100 %: the field shows
    // what the model holds, and the status line warns of the overlap.
    {"Edit5", "ComboBox5", "duty cycle", nullptr, "duty cycle", kPositive, 4, kRatio, kPercent, "0,6,3,1"},
    {"Edit10", "ComboBox10", "average cw power", nullptr, "average cw power", kPositive, 4, kPa, 4, "1,3", kNoTab},
}};

// The two groups of the window, each field once.
constexpr std::array<int, 3> kPulseFields = {kTrainPulseDuration, kPeakPower, kPulseEnergy};
constexpr std::array<int, 4> kTrainFields = {kRepetitionRate, kPeriod, kDutyCycle, kAveragePower};

// The laser's pulses: duration, rate and average power, from which the energy follows; the peak
// power follows from this window's own shape.
constexpr std::array<fields::LaserLink, 3> kLaserLinks = {{
    {kTrainPulseDuration, physics::kLaserPulseDuration},
    {kRepetitionRate, physics::kLaserRepetitionRate},
    {kAveragePower, physics::kLaserAveragePower},
}};

}  // namespace

TPulstrainsForm::TPulstrainsForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("PulstrainsForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateFields("pulse-trains", kRows, Fields);
  FieldEdit(kAveragePower)->setCursor(Qt::ArrowCursor);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setAccessibleName(QStringLiteral("pulse shape"));
  ComboBox1->setToolTip(QStringLiteral("pulse shape"));
  ComboBox1->setCursor(Qt::PointingHandCursor);
  for (const physics::PulseShapeRow& row : kTrainPulseShapes) {
    ComboBox1->addItem(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
  }
  connect(ComboBox1, &QComboBox::activated, this, &TPulstrainsForm::ComboBox1Change);
  AddChoiceList("shape", ComboBox1);

  createWidgets();
  CreatePlotPane();
  FormCreate();
  CreateFollowItem(context.laser, kLaserLinks);
  CreateHelpItem(kName);
  FixSize();
}

void TPulstrainsForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* pulse = new QGroupBox(QStringLiteral("pulse properties"), central);
  auto* pulseGrid = new QGridLayout(pulse);
  auto* train = new QGroupBox(QStringLiteral("pulse train"), central);
  auto* trainGrid = new QGridLayout(train);

  auto* shapeLabel = new QLabel(QStringLiteral("pulse shape"), pulse);
  shapeLabel->setObjectName(QStringLiteral("Label1"));
  shapeLabel->setBuddy(ComboBox1);
  pulseGrid->addWidget(shapeLabel, 0, 0);
  pulseGrid->addWidget(ComboBox1, 0, 1, 1, 2);

  constexpr fields::FieldRowColumns kColumns{.editWidth = 90};
  int row = 1;
  for (const int index : kPulseFields) PlaceFieldRow(*pulseGrid, row++, index, kColumns);
  row = 0;
  for (const int index : kTrainFields) PlaceFieldRow(*trainGrid, row++, index, kColumns);

  auto* layout = new QHBoxLayout(central);
  layout->addWidget(pulse, 0, Qt::AlignTop);
  layout->addWidget(train, 0, Qt::AlignTop);
}

void TPulstrainsForm::FormCreate() {
  SetStatusText(QString());
  QFont plain = statusBar()->font();
  plain.setBold(false);
  plain.setItalic(false);
  statusBar()->setFont(plain);

  Model = PulseTrainModel{};
  ComboBox1->setCurrentIndex(0);
  SetStartValues({{kTrainPulseDuration, 100}, {kRepetitionRate, 80}, {kAveragePower, 1}});
}

// A refused update leaves the model, and so the warning, as it was.
void TPulstrainsForm::ModelTaken(int) { CheckPulseOverlap(); }

void TPulstrainsForm::ComboBox1Change(int item) {
  if (item < 0 || static_cast<std::size_t>(item) >= kTrainPulseShapes.size()) return;
  // A shape whose energy no field could show is not taken; the list shows the shape before.
  if (!TakeModelChange([this, item] {
        Model.Shape = kTrainPulseShapes[static_cast<std::size_t>(item)].shape;
        return Model.Representable();
      })) {
    for (std::size_t i = 0; i < kTrainPulseShapes.size(); ++i) {
      if (kTrainPulseShapes[i].shape == Model.Shape) ComboBox1->setCurrentIndex(static_cast<int>(i));
    }
    return;
  }
  for (fields::OpticsField& field : Fields) field.Recompute();
  CheckPulseOverlap();
  ChangedHere();
}

std::optional<physics::LaserShape> TPulstrainsForm::ModelLaserShape() const {
  return physics::LaserShapeOf(Model.Shape);
}

bool TPulstrainsForm::SetModelLaserShape(physics::LaserShape shape) {
  const std::optional<physics::PulseShape> own = physics::PulseShapeOf(shape);
  if (!own) return false;
  Model.Shape = *own;
  return true;
}

void TPulstrainsForm::LaserShapeShown() {
  for (std::size_t i = 0; i < kTrainPulseShapes.size(); ++i) {
    if (kTrainPulseShapes[i].shape == Model.Shape) ComboBox1->setCurrentIndex(static_cast<int>(i));
  }
}

void TPulstrainsForm::CheckPulseOverlap() { SetStatusText(QString::fromStdString(physics::CheckPulseOverlap(Model))); }

std::vector<physics::Plot> TPulstrainsForm::Plots() {
  std::vector<physics::Plot> plots = {physics::TrainPower(Model)};
  // A pulse too short to see over three periods gets a plot of its own.
  if (physics::PulseTooShortToSee(Model)) plots.push_back(physics::SinglePulse(Model));
  return plots;
}

}  // namespace korvalin::optics
