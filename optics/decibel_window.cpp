// The decibel window: its field table, layout, scales and start values.
#include "optics/decibel_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <string_view>
#include <utility>

#include "fields/core/unit_tables.hpp"

namespace korvalin::optics {

using physics::DecibelModel;
using physics::kInputPower;
using physics::kPowerLevel;
using physics::kPowerScales;
using physics::kReferencePower;
using physics::kReferenceVoltage;
using physics::kRmsVoltage;
using physics::kTermination;
using physics::kVoltageLevel;
using physics::kVoltageScales;

namespace {

constexpr std::string_view kW = "GW=1e9,MW=1e6,kW=1e3,W=1,mW=1e-3,uW=1e-6,nW=1e-9,pW=1e-12,fW=1e-15";
constexpr std::string_view kV = "GV=1e9,MV=1e6,kV=1e3,V=1,mV=1e-3,uV=1e-6,nV=1e-9";
constexpr std::string_view kR = "MOhm=1e6,kOhm=1e3,Ohm=1,mOhm=1e-3";
// The decibel units all have the factor 1: a level field holds the level itself, and its list
// only chooses the reference.
constexpr std::string_view kDP = "dB=1,dBK=1,dBW=1,dBm=1,dBf=1";
constexpr std::string_view kDV = "dB=1,dBV=1,dBmV=1,dBv=1";

using fields::kAnyValue;
using fields::kPositive;
constexpr int kWatt = 3;
constexpr int kVolt = 3;
constexpr int kOhm = 2;

// Fields 4, 7 and 8 are skipped by the tab key.
constexpr fields::FieldEditStyle kNoTab{.tabStop = false};

using fields::FieldRow;

constexpr std::array<FieldRow, kDecibelFieldCount> kRows = {{
    {"Edit2", "ComboBox2", "input power", nullptr, "input", kPositive, 8, kW, kWatt, "1,2,3,4,6,7"},
    {"Edit1", "ComboBox1", "reference power", nullptr, "reference", kPositive, 8, kW, kWatt, "2,3"},
    {"Edit8", nullptr, "power ratio", nullptr, "ratio", kPositive, 8, {}, 0, "0,3,4,6,7"},
    {"Edit3", "ComboBox3", "power level", nullptr, "log scale", kAnyValue, 8, kDP, 0, "0,2,4,6,7"},
    {"Edit9", "ComboBox9", "rms voltage", nullptr, "rms voltage", kPositive, 8, kV, kVolt, "0,2,3,6,7", kNoTab},
    {"Edit4", "ComboBox4", "reference voltage", nullptr, "reference", kPositive, 8, kV, kVolt, "0,2,3,4,6,7"},
    {"Edit5", nullptr, "voltage ratio", nullptr, "ratio", kPositive, 8, {}, 0, "0,2,3,4,7"},
    {"Edit11", "ComboBox8", "voltage level", nullptr, "log. voltage scale", kAnyValue, 8, kDV, 0, "0,2,3,4,6", kNoTab},
    {"Edit13", "ComboBox11", "termination", nullptr, "termination", kPositive, 3, kR, kOhm, "8,0,2,3,4,5,6,7", kNoTab},
}};

// The unit each power scale shows its reference power in (kW, W, mW, fW); -1 for dB.
constexpr std::array<int, kPowerScales.size()> kPowerScaleUnits = {-1, 2, 3, 4, 8};

// The units each voltage scale shows its reference voltage and termination in; -1: unchanged.
struct VoltageScaleUnits {
  int referenceVoltage;
  int termination;
};
constexpr std::array<VoltageScaleUnits, kVoltageScales.size()> kVoltageScaleUnits = {{
    {-1, -1},
    {kVolt, -1},
    {4, kOhm},  // mV
    {kVolt, kOhm},
}};

}  // namespace

TDecibelForm::TDecibelForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("DecibelForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateFields("decibel", kRows, Fields);
  // The level's unit list chooses its scale, and says so.
  for (const auto& [index, name] :
       {std::pair{kPowerLevel, "power level scale"}, {kVoltageLevel, "voltage level scale"}}) {
    FieldUnitBox(index)->setAccessibleName(QLatin1String(name));
    FieldUnitBox(index)->setToolTip(QLatin1String(name));
  }
  AddChoiceList("power-scale", FieldUnitBox(kPowerLevel));
  AddChoiceList("voltage-scale", FieldUnitBox(kVoltageLevel));
  createWidgets();
  FormCreate();
  CreateHelpItem(kName);
  FixSize();
}

void TDecibelForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* power = new QGroupBox(QStringLiteral("power ratios"), central);
  auto* powerGrid = new QGridLayout(power);
  auto* voltage = new QGroupBox(QStringLiteral("voltage ratios"), central);
  auto* voltageGrid = new QGridLayout(voltage);

  for (int index = 0; index < kDecibelFieldCount; ++index) {
    const bool powerSide = index < kRmsVoltage;
    PlaceFieldRow(powerSide ? *powerGrid : *voltageGrid, powerSide ? index : index - kRmsVoltage, index,
                  {.editWidth = 120});
  }
  powerGrid->setRowStretch(kRmsVoltage, 1);

  auto* layout = new QHBoxLayout(central);
  layout->addWidget(power, 0, Qt::AlignTop);
  layout->addWidget(voltage, 0, Qt::AlignTop);
}

void TDecibelForm::FormCreate() {
  Model = DecibelModel{};
  SetStartValues({{kReferencePower, 1}, {kInputPower, 1}, {kReferenceVoltage, 1}, {kTermination, 50}});
}

void TDecibelForm::UnitChanged(int index, int item) {
  OpticsWindow::UnitChanged(index, item);
  if (index == kPowerLevel) ComboBox3Change(item);
  if (index == kVoltageLevel) ComboBox8Change(item);
}

void TDecibelForm::ComboBox3Change(int item) {
  if (item < 0 || static_cast<std::size_t>(item) >= kPowerScales.size()) return;
  const std::optional<double> reference = kPowerScales[static_cast<std::size_t>(item)].referencePower;
  DecibelModel candidate = Model;
  if (reference) candidate.ReferencePower = *reference;
  if (!TakeScale(candidate, kPowerLevel, powerScale_, item)) return;
  if (reference) SelectFieldUnit(kReferencePower, kPowerScaleUnits[static_cast<std::size_t>(item)]);
  SetFixed(kReferencePower, reference.has_value());
  // The reference shows its new value, and the ratio and level follow; the power stays.
  Fields[kReferencePower].Recompute();
  Fields[kReferencePower].Changed();
}

void TDecibelForm::ComboBox8Change(int item) {
  if (item < 0 || static_cast<std::size_t>(item) >= kVoltageScales.size()) return;
  const physics::VoltageScale& scale = kVoltageScales[static_cast<std::size_t>(item)];
  const VoltageScaleUnits& units = kVoltageScaleUnits[static_cast<std::size_t>(item)];
  DecibelModel candidate = Model;
  if (scale.referenceVoltage) candidate.ReferenceVoltage = *scale.referenceVoltage;
  if (scale.termination) candidate.Termination = *scale.termination;
  if (!TakeScale(candidate, kVoltageLevel, voltageScale_, item)) return;
  if (scale.referenceVoltage) SelectFieldUnit(kReferenceVoltage, units.referenceVoltage);
  if (scale.termination) SelectFieldUnit(kTermination, units.termination);
  // The termination shows its new value and everything else follows from the power, the
  // termination and the reference voltage; the power stays.
  Fields[kTermination].Recompute();
  Fields[kTermination].Changed();
  SetFixed(kReferenceVoltage, scale.referenceVoltage.has_value());
  SetFixed(kTermination, scale.termination.has_value());
}

bool TDecibelForm::TakeScale(const DecibelModel& candidate, int levelIndex, int& scale, int item) {
  if (TakeModelChange([this, &candidate] {
        Model = candidate;
        return Model.Representable();
      })) {
    scale = item;
    return true;
  }
  FieldUnitBox(levelIndex)->setCurrentIndex(scale);
  Fields[static_cast<std::size_t>(levelIndex)].SelectUnit(scale);
  return false;
}

void TDecibelForm::SelectFieldUnit(int index, int item) {
  if (item < 0) return;
  FieldUnitBox(index)->setCurrentIndex(item);
  Fields[static_cast<std::size_t>(index)].SelectUnit(item);
}

void TDecibelForm::SetFixed(int index, bool fixed) {
  FieldEdit(index)->setReadOnly(fixed);
  SetFieldEnabled(index, !fixed);
}

}  // namespace korvalin::optics
