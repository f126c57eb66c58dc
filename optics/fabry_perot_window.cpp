// The Fabry-Perot window: its field table, layout, medium and pop-up menu.
#include "optics/fabry_perot_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <charconv>
#include <string>
#include <string_view>

#include "fields/core/unit_tables.hpp"
#include "fields/index_dialog.hpp"
#include "physics/fabry_perot_curves.hpp"

namespace korvalin::optics {

using physics::kConfocalFsrFrequency;
using physics::kConfocalFsrWavenumber;
using physics::kConfocalReflectivity;
using physics::kConfocalThroughput;
using physics::kMirrorLosses;
using physics::kMirrorReflectivity;
using physics::kMirrorSpacing;
using physics::kPlanoFsrFrequency;
using physics::kPlanoFsrWavenumber;
using physics::kPlanoReflectivity;
using physics::kPlanoThroughput;
using physics::kReflectivityFinesse;

namespace {

using fields::FieldRow;
using fields::kFraction;
using fields::kFrequencies;
using fields::kLengthsToFm;
using fields::kPercent;
using fields::kPositive;
using fields::kRatio;
using fields::kWavenumbers;

constexpr std::array<FieldRow, kFabryPerotFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "mirror spacing", nullptr, "mirror spacing", kPositive, 6, kLengthsToFm, 2, "1,2,3,4"},
    {"Edit2", "ComboBox2", "FSR of confocal FPI as frequency", nullptr, nullptr, kPositive, 8, kFrequencies, 3,
     "0,2,3,4"},
    {"Edit3", "ComboBox3", "FSR of confocal FPI as wavenumber", nullptr, nullptr, kPositive, 8, kWavenumbers, 1,
     "0,1,3,4"},
    {"Edit4", "ComboBox4", "FSR plano FPI as frequency", nullptr, nullptr, kPositive, 8, kFrequencies, 3, "0,1,2,4"},
    {"Edit5", "ComboBox5", "FSR plano FPI as wavenumber", nullptr, nullptr, kPositive, 8, kWavenumbers, 1, "0,1,2,3"},
    {"Edit6", "ComboBox6", "mirror reflectivity in confocal FPI", nullptr, nullptr, kFraction, 8, kRatio, kPercent,
     "5,6,7"},
    {"Edit7", "ComboBox7", "mirror reflectivity in plano FPI", nullptr, nullptr, kFraction, 8, kRatio, kPercent,
     "6,5,7"},
    {"Edit8", nullptr, "reflectivity finesse", nullptr, "reflectivity finesse", kPositive, 8, "", 0, "5,6"},
    {"Edit9", "ComboBox9", "throughput of confocal FPI", nullptr, nullptr, kFraction, 8, kRatio, kPercent, "11,8,9,10"},
    {"Edit10", "ComboBox10", "throughput of plano FPI", nullptr, nullptr, kFraction, 8, kRatio, kPercent, "11,8,9,10"},
    {"Edit11", "ComboBox11", "mirror reflectivity", nullptr, "mirror reflectivity", kFraction, 8, kRatio, kPercent,
     "10,11,8,9,10"},
    {"Edit12", "ComboBox12", "losses", nullptr, "losses", kFraction, 8, kRatio, kPercent, "11,8,9,10"},
}};

// The medium changes the free spectral ranges; the throughput group never follows it.
constexpr int kLastMediumField = kPlanoThroughput;

constexpr double kFixedAirIndex = 1.000277;

// What the throughput pop-up takes from the edit: a plain decimal number, with a comma read as
// the point; no expressions. Anything else is 0.
double PlainNumber(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  static const QRegularExpression plain(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
  if (!plain.match(text).hasMatch()) return 0;
  std::string digits = text.toStdString();
  if (digits.front() == '+') digits.erase(0, 1);
  double x = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), x);
  // Too large for a double: no such number either.
  return error == std::errc() ? x : 0;
}

}  // namespace

TFabryPerotForm::TFabryPerotForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("FabryPerotForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  Model.MediumLightSpeed = physics::kVacuumLightSpeed;
  CreateMediumMenu(*this, context.indexDialog,
                   fields::MediumMenuSetup{.vacuumWord = "vaccum", .fixedAirIndex = kFixedAirIndex});
  Model.ReflectivityFinesse = 10.0;
  CreateFields("fabry-perot", kRows, Fields);
  QMenu* PopupMenu3 =
      CreateFieldPopup("PopupMenu3", 2,
                       {{"calculatelosses1", QStringLiteral("calculate losses"), [this] { calculatelosses1Click(); }},
                        {"calculatereflectivity1", QStringLiteral("calculate reflectivity"),
                         [this] { calculatereflectivity1Click(); }}});
  SetFieldPopup(kConfocalThroughput, PopupMenu3);
  SetFieldPopup(kPlanoThroughput, PopupMenu3);
  createWidgets();
  CreatePlotPane();
  FormCreate();
  CreateHelpItem(kName);
  FixSize();
}

void TFabryPerotForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  const auto place = [this](QGridLayout* grid, int row, int index) {
    PlaceFieldRow(*grid, row, index, {.editWidth = 110});
  };
  // A group box of one or two fields without captions of their own.
  const auto subgroup = [&](QWidget* parentBox, const char* title, std::initializer_list<int> indices) {
    return PlaceFieldGroup(parentBox, QString::fromUtf8(title), indices, {.editWidth = 110}).box;
  };
  const auto group = [&](const char* title) {
    auto* box = new QGroupBox(QString::fromUtf8(title), central);
    box->setAccessibleName(box->title());
    return box;
  };

  QGroupBox* fsr = group("free spectral range");
  auto* fsrGrid = new QGridLayout(fsr);
  place(fsrGrid, 0, kMirrorSpacing);
  fsrGrid->addWidget(subgroup(fsr, "FSR of confocal FPI", {kConfocalFsrFrequency, kConfocalFsrWavenumber}), 1, 0, 1, 3);
  fsrGrid->addWidget(subgroup(fsr, "FSR plano FPI", {kPlanoFsrFrequency, kPlanoFsrWavenumber}), 2, 0, 1, 3);

  QGroupBox* finesse = group("reflectivity finesse");
  auto* finesseGrid = new QGridLayout(finesse);
  place(finesseGrid, 0, kReflectivityFinesse);
  finesseGrid->addWidget(subgroup(finesse, "mirror reflectivity in confocal FPI", {kConfocalReflectivity}), 1, 0, 1, 3);
  finesseGrid->addWidget(subgroup(finesse, "mirror reflectivity in plano FPI", {kPlanoReflectivity}), 2, 0, 1, 3);

  QGroupBox* throughput = group("FPI throughput");
  auto* throughputGrid = new QGridLayout(throughput);
  place(throughputGrid, 0, kMirrorReflectivity);
  place(throughputGrid, 1, kMirrorLosses);
  throughputGrid->addWidget(subgroup(throughput, "throughput of confocal FPI", {kConfocalThroughput}), 2, 0, 1, 3);
  throughputGrid->addWidget(subgroup(throughput, "throughput of plano FPI", {kPlanoThroughput}), 3, 0, 1, 3);

  auto* grid = new QGridLayout(central);
  grid->addWidget(fsr, 0, 0);
  grid->addWidget(finesse, 0, 1);
  grid->addWidget(throughput, 0, 2);
}

void TFabryPerotForm::FormCreate() {
  SetStartValues({{kMirrorSpacing, 100}, {kReflectivityFinesse, 10}, {kMirrorReflectivity, 99}, {kMirrorLosses, 0.3}});
}

fields::OpticsField* TFabryPerotForm::TakeThroughputText() {
  QLineEdit* edit = PopupComponent();
  if (edit == nullptr) return nullptr;
  for (const int index : {kConfocalThroughput, kPlanoThroughput}) {
    if (edit != FieldEdit(index)) continue;
    fields::OpticsField& field = Fields[static_cast<std::size_t>(index)];
    static_cast<void>(field.SetValue(PlainNumber(edit->text())));
    return &field;
  }
  return nullptr;
}

void TFabryPerotForm::calculatelosses1Click() {
  if (fields::OpticsField* field = TakeThroughputText()) field->Changed();
}

void TFabryPerotForm::calculatereflectivity1Click() {
  fields::OpticsField* field = TakeThroughputText();
  if (field == nullptr) return;
  // With R solved first, Changed finds the losses it would set already there. Where no
  // reflectivity gives this throughput, or one some field could not show, nothing changes and
  // the throughputs show the model again.
  if (TakeModelChange(
          [this, field] { return Model.SolveReflectivityForThroughput(field->FieldIndex(), field->Value()); })) {
    field->Changed();
  } else {
    RecomputeDependents(field->FieldIndex());
  }
}

std::vector<fields::NamedText> TFabryPerotForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back({QStringLiteral("air"), Medium()->Item(fields::Medium::Air)->text()});
  return texts;
}

double TFabryPerotForm::MediumIndex() const { return physics::kVacuumLightSpeed / Model.MediumLightSpeed; }

void TFabryPerotForm::SetMediumIndex(double n) { Model.MediumLightSpeed = physics::kVacuumLightSpeed / n; }

// The air of this window has a fixed index; the wavelength is never asked for.
double TFabryPerotForm::AirWavelength() const { return 0; }

void TFabryPerotForm::RecomputeForMedium(fields::Medium) {
  for (int index = 0; index <= kLastMediumField; ++index) Fields[static_cast<std::size_t>(index)].Recompute();
}

std::vector<physics::Plot> TFabryPerotForm::Plots() {
  // The frequency axis in the unit the plano FSR field shows.
  const fields::TLinkedField& fsr = Fields[kPlanoFsrFrequency];
  const int unit = fsr.SelectedUnit();
  const std::string name = unit >= 0 && static_cast<std::size_t>(unit) < fsr.UnitNames().size()
                               ? fsr.UnitNames()[static_cast<std::size_t>(unit)]
                               : std::string("Hz");
  return {physics::AiryFringes(Model, physics::AxisUnit{name, fsr.UnitFactor()})};
}

}  // namespace korvalin::optics
