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

constexpr std::string_view kLw = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
constexpr std::string_view kHz = "Hz=1,kHz=1e3,MHz=1e6,GHz=1e9,THz=1e12";
constexpr std::string_view kW = "1/m=1,1/cm=100,1/mm=1000,1/um=1e6,1/nm=1e9,1/pm=1e12";
constexpr std::string_view kP = " =1,%=0.01";

constexpr std::string_view kPositive = "]0,+inf[";
constexpr std::string_view kFraction = "[0,1]";

using fields::FieldRow;

constexpr std::array<FieldRow, kFabryPerotFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "mirror spacing", nullptr, "mirror spacing", kPositive, 6, kLw, 2, "1,2,3,4"},
    {"Edit2", "ComboBox2", "FSR of confocal FPI as frequency", nullptr, nullptr, kPositive, 8, kHz, 3, "0,2,3,4"},
    {"Edit3", "ComboBox3", "FSR of confocal FPI as wavenumber", nullptr, nullptr, kPositive, 8, kW, 1, "0,1,3,4"},
    {"Edit4", "ComboBox4", "FSR plano FPI as frequency", nullptr, nullptr, kPositive, 8, kHz, 3, "0,1,2,4"},
    {"Edit5", "ComboBox5", "FSR plano FPI as wavenumber", nullptr, nullptr, kPositive, 8, kW, 1, "0,1,2,3"},
    {"Edit6", "ComboBox6", "mirror reflectivity in confocal FPI", nullptr, nullptr, kFraction, 8, kP, 1, "5,6,7"},
    {"Edit7", "ComboBox7", "mirror reflectivity in plano FPI", nullptr, nullptr, kFraction, 8, kP, 1, "6,5,7"},
    {"Edit8", nullptr, "reflectivity finesse", nullptr, "reflectivity finesse", kPositive, 8, "", 0, "5,6"},
    {"Edit9", "ComboBox9", "throughput of confocal FPI", nullptr, nullptr, kFraction, 8, kP, 1, "11,8,9,10"},
    {"Edit10", "ComboBox10", "throughput of plano FPI", nullptr, nullptr, kFraction, 8, kP, 1, "11,8,9,10"},
    {"Edit11", "ComboBox11", "mirror reflectivity", nullptr, "mirror reflectivity", kFraction, 8, kP, 1,
     "10,11,8,9,10"},
    {"Edit12", "ComboBox12", "losses", nullptr, "losses", kFraction, 8, kP, 1, "11,8,9,10"},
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

void TFabryPerotField::Changed() {
  // A spacing whose free spectral ranges no double holds leaves the model as it was, and the
  // field shows its previous value again.
  if (!form_->Model.SetFromField(FieldIndex(), Value())) {
    Revert();
    return;
  }
  RecomputeDependents(form_->Fields);
}

void TFabryPerotField::Recompute() {
  if (const std::optional<double> x = form_->Model.FieldValue(FieldIndex())) {
    static_cast<void>(SetValue(*x / UnitFactor()));
  }
}

void TFabryPerotField::RecomputeOnly() { RecomputeDependents(form_->Fields); }

TFabryPerotForm::TFabryPerotForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context.link, parent) {
  setObjectName(QStringLiteral("FabryPerotForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  for (TFabryPerotField& field : Fields) field.Attach(*this);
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
  FixSize();
}

void TFabryPerotForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  // A field in a grid: its caption (or nothing), edit and unit list in one row.
  const auto place = [this](QGridLayout* grid, int row, int index) {
    if (QLabel* caption = FieldCaption(index)) grid->addWidget(caption, row, 0);
    QLineEdit* edit = FieldEdit(index);
    edit->setMinimumWidth(110);
    grid->addWidget(edit, row, 1);
    if (QComboBox* unitBox = FieldUnitBox(index)) grid->addWidget(unitBox, row, 2);
  };
  // A group box of one or two fields without captions of their own.
  const auto subgroup = [&](QWidget* parentBox, const char* title, std::initializer_list<int> indices) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parentBox);
    box->setAccessibleName(box->title());
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const int index : indices) place(grid, row++, index);
    return box;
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
  const auto start = [this](int index, double value) {
    TFabryPerotField& field = Fields[static_cast<std::size_t>(index)];
    static_cast<void>(field.SetValue(value));
    field.Changed();
  };
  start(kMirrorSpacing, 100);
  start(kReflectivityFinesse, 10);
  start(kMirrorReflectivity, 99);
  start(kMirrorLosses, 0.3);
}

TFabryPerotField* TFabryPerotForm::TakeThroughputText() {
  QLineEdit* edit = PopupComponent();
  if (edit == nullptr) return nullptr;
  for (const int index : {kConfocalThroughput, kPlanoThroughput}) {
    if (edit != FieldEdit(index)) continue;
    TFabryPerotField& field = Fields[static_cast<std::size_t>(index)];
    static_cast<void>(field.SetValue(PlainNumber(edit->text())));
    return &field;
  }
  return nullptr;
}

void TFabryPerotForm::calculatelosses1Click() {
  if (TFabryPerotField* field = TakeThroughputText()) field->Changed();
}

void TFabryPerotForm::calculatereflectivity1Click() {
  TFabryPerotField* field = TakeThroughputText();
  if (field == nullptr) return;
  // With R solved first, Changed finds the losses it would set already there. Where no
  // reflectivity gives this throughput, nothing changes and the throughputs show the model again.
  if (Model.SolveReflectivityForThroughput(field->FieldIndex(), field->Value())) {
    field->Changed();
  } else {
    field->RecomputeOnly();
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
