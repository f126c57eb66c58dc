// The short-pulse window: its field table, layout, glasses and pulse shapes.
#include "optics/short_pulse_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string_view>

#include "fields/core/number_text.hpp"
#include "fields/core/unit_tables.hpp"
#include "fields/material_catalog.hpp"
#include "physics/laser_model.hpp"
#include "physics/short_pulse_curves.hpp"

namespace korvalin::optics {

using physics::kAutocorrelationWidth;
using physics::kCentralWavelength;
using physics::kChirpedAutocorrelationWidth;
using physics::kChirpedDuration;
using physics::kChirpedTimeBandwidth;
using physics::kGroupDelay;
using physics::kGroupDelayDispersion;
using physics::kGroupVelocity;
using physics::kGroupVelocityDispersion;
using physics::kOpticalPath;
using physics::kPulseDuration;
using physics::kPulseGlassIndex;
using physics::kSech2Shape;
using physics::kSpectralWidthField;
using physics::kThickness;

namespace {

using fields::kAnyValue;
using fields::kGlassWavelengths;
using fields::kLengthsToFm;
using fields::kPositive;
using fields::kTimesToFs;

constexpr std::string_view kLk = "km=1e3,m=1,cm=1e-2,mm=0.001,um=1e-6";
constexpr std::string_view kV = "c0=299792458,km/h=0.27777777777778,km/s=1e3,m/s=1,mm/ns=1e6";
constexpr std::string_view kGvd = "s^2/m=1,s/m/Hz=1,fs^2/mm=1e-27";
constexpr std::string_view kGdd = "s^2=1,s/Hz=1,fs/Hz=1e-15,fs^2=1e-30";

constexpr std::string_view kAfterPulse = "5,6,7,8,9,10,11,12,13";

using fields::FieldEditStyle;
using fields::FieldRow;
using fields::kResultStyle;

// The thickness is typed, but the tab key passes it by.
constexpr FieldEditStyle kOffTabStyle{.tabStop = false};

constexpr std::array<FieldRow, kPulseFieldCount> kRows = {{
    {"Edit6", "ComboBox6", "central wavelength", nullptr, "central wavelength", kGlassWavelengths, 8, kLengthsToFm, 4,
     "1,2,3,5,6,7,8,9,10,11,12,13"},
    {"Edit3", "ComboBox3", "spectral FWHM", nullptr, "spectral FWHM", kPositive, 8, kLengthsToFm, 4,
     "2,3,5,6,7,8,9,10,11,12,13"},
    {"Edit2", "ComboBox2", "FWHM pulse duration", nullptr, "FWHM pulse duration", kPositive, 8, kTimesToFs, 5,
     "1,3,5,6,7,8,9,10,11,12,13"},
    {"Edit8", "ComboBox8", "intensity autocorrelation width", nullptr, "intensity autocorrelation width", kPositive, 8,
     kTimesToFs, 5, "1,2,5,6,7,8,9,10,11,12,13"},
    {"Edit10", "ComboBox10", "thickness L", nullptr, "thickness L", kPositive, 8, kLk, 2, kAfterPulse, kOffTabStyle},
    {"Edit9", nullptr, "index of refraction n", nullptr, "index of refraction n", "]1,+inf[", 8, "", 0, "0",
     kResultStyle},
    {"Edit5", "ComboBox5", "group velocity GV", nullptr, "group velocity GV", kAnyValue, 8, kV, 3, "0", kResultStyle},
    {"Edit12", "ComboBox12", "g.v. dispersion GVD", nullptr, "g.v. dispersion GVD", kAnyValue, 8, kGvd, 2, "0",
     kResultStyle},
    {"Edit7", "ComboBox7", "optical path OP", nullptr, "optical path OP", kAnyValue, 8, kLk, 3,
     "4,3,5,6,7,9,10,11,12,13"},
    {"Edit4", "ComboBox4", "group delay GD", nullptr, "group delay GD", kAnyValue, 8, kTimesToFs, 4, "0", kResultStyle},
    {"Edit11", "ComboBox11", "g.d. dispersion GDD", nullptr, "g.d. dispersion GDD", kAnyValue, 8, kGdd, 3, "0",
     kResultStyle},
    {"Edit13", "ComboBox13", "chirped FWHM pulse duration", nullptr, "FWHM pulse duration", kPositive, 5, kTimesToFs, 5,
     "", kResultStyle},
    {"Edit14", "ComboBox14", "chirped intensity autocorrelation width", nullptr, "intensity autocorrelation width",
     kPositive, 5, kTimesToFs, 5, "", kResultStyle},
    {"Edit15", nullptr, "chirped time bandwidth product", nullptr, "time bandwidth\nproduct", kPositive, 5, "", 0, "",
     kResultStyle},
}};

constexpr std::array<const char*, 2> kShapeItems = {"gaussian", "sech^2"};
constexpr std::array<const char*, physics::kPulseGlassCount> kGlassItems = {"BK7",  "fused silica", "F2",
                                                                            "SF10", "SF11",         "air"};

template <std::size_t N>
QComboBox* ChoiceBox(const char* objectName, const char* hint, const std::array<const char*, N>& items,
                     QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(objectName));
  box->setToolTip(QString::fromUtf8(hint));
  box->setAccessibleName(QString::fromUtf8(hint));
  box->setCursor(Qt::PointingHandCursor);
  for (const char* item : items) box->addItem(QString::fromUtf8(item));
  return box;
}

// The laser's vacuum wavelength and pulse duration; the pulse shape follows through the shape list.
constexpr std::array<fields::LaserLink, 2> kLaserLinks = {{
    {physics::kCentralWavelength, physics::kLaserWavelength},
    {physics::kPulseDuration, physics::kLaserPulseDuration},
}};

}  // namespace

TPulseWidthForm::TPulseWidthForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("PulseWidthForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateFields("short-pulses", kRows, Fields);
  createWidgets();
  CreatePlotPane();
  FormCreate();
  CreateFollowItem(context.laser, kLaserLinks);
  CreateHelpItem(kName);
  FixSize();
}

void TPulseWidthForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  const auto place = [this](QGridLayout* grid, int row, int index) {
    PlaceFieldRow(*grid, row, index, {.editWidth = 110});
  };
  const auto caption = [](const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(buddy);
    return label;
  };

  auto* pulse = new QGroupBox(QStringLiteral("fourier limited pulse properties"), central);
  pulse->setObjectName(QStringLiteral("GroupBox1"));
  auto* pulseGrid = new QGridLayout(pulse);
  ComboBox1 = ChoiceBox("ComboBox1", "pulse shape", kShapeItems, pulse);
  connect(ComboBox1, &QComboBox::activated, this, &TPulseWidthForm::ComboBox1Change);
  AddChoiceList("shape", ComboBox1);
  Edit1 = new QLineEdit(pulse);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setReadOnly(true);
  Edit1->setFocusPolicy(Qt::ClickFocus);
  Edit1->setCursor(Qt::ArrowCursor);
  Edit1->setToolTip(QStringLiteral("time bandwidth product"));
  Edit1->setAccessibleName(QStringLiteral("time bandwidth product"));
  pulseGrid->addWidget(caption("pulse shape", ComboBox1, pulse), 0, 0);
  pulseGrid->addWidget(ComboBox1, 0, 1, 1, 2);
  pulseGrid->addWidget(caption("time bandwidth product", Edit1, pulse), 1, 0);
  pulseGrid->addWidget(Edit1, 1, 1);
  int row = 2;
  for (const int index : {kCentralWavelength, kSpectralWidthField, kPulseDuration, kAutocorrelationWidth}) {
    place(pulseGrid, row++, index);
  }

  auto* glass = new QGroupBox(QStringLiteral("glass properties"), central);
  glass->setObjectName(QStringLiteral("GroupBox2"));
  auto* glassGrid = new QGridLayout(glass);
  ComboBox9 = ChoiceBox("ComboBox9", "glass type", kGlassItems, glass);
  fields::AddMaterialItems(ComboBox9);
  connect(ComboBox9, &QComboBox::activated, this, &TPulseWidthForm::ComboBox9Change);
  AddChoiceList("glass", ComboBox9);
  glassGrid->addWidget(caption("glass type", ComboBox9, glass), 0, 0);
  glassGrid->addWidget(ComboBox9, 0, 1, 1, 2);
  row = 1;
  for (const int index : {kPulseGlassIndex, kGroupVelocity, kGroupVelocityDispersion, kThickness, kOpticalPath,
                          kGroupDelay, kGroupDelayDispersion}) {
    place(glassGrid, row++, index);
  }
  FieldEdit(kThickness)->setCursor(Qt::ArrowCursor);
  MaterialLabel = new QLabel(glass);
  MaterialLabel->setObjectName(QStringLiteral("MaterialLabel"));
  MaterialLabel->setAccessibleName(QStringLiteral("material source and range"));
  MaterialLabel->setWordWrap(true);
  MaterialLabel->hide();
  glassGrid->addWidget(MaterialLabel, row, 0, 1, 3);

  GroupBox3 = new QGroupBox(QStringLiteral("chirped pulse properties (estimated from GDD)"), central);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* chirpedGrid = new QGridLayout(GroupBox3);
  row = 0;
  for (const int index : {kChirpedDuration, kChirpedAutocorrelationWidth, kChirpedTimeBandwidth}) {
    place(chirpedGrid, row++, index);
  }

  auto* grid = new QGridLayout(central);
  grid->addWidget(pulse, 0, 0);
  grid->addWidget(GroupBox3, 1, 0);
  grid->addWidget(glass, 0, 1, 2, 1);
}

void TPulseWidthForm::FormCreate() {
  Edit1->setText(QString::fromStdString(fields::FormatGeneral(Model.TimeBandwidthProduct, 4)));
  SetStartValues({{kCentralWavelength, 800}, {kPulseDuration, 10}, {kThickness, 1}});
}

void TPulseWidthForm::ComboBox1Change(int item) {
  // The shape's constants, then the model follows the wavelength as it stands: a shape whose
  // pulse some field could not show is refused, and the list shows the shape before.
  const double wavelength = Fields[kCentralWavelength].Value();
  if (!TakeModelChange([this, item, wavelength] {
        Model.SelectShape(item);
        return Model.SetFromField(kCentralWavelength, wavelength);
      })) {
    ShowShape();
    return;
  }
  ShowShape();
  RecomputeDependents(kCentralWavelength);
  ChangedHere();
}

std::optional<physics::LaserShape> TPulseWidthForm::ModelLaserShape() const {
  return physics::LaserShapeOf(Model.Shape);
}

bool TPulseWidthForm::SetModelLaserShape(physics::LaserShape shape) {
  // A shape of the laser's that the list lacks leaves the window its own.
  const std::optional<physics::PulseShape> own = physics::PulseShapeOf(shape);
  for (std::size_t item = 0; item < physics::kPulseShapes.size(); ++item) {
    if (own == physics::kPulseShapes[item].shape) Model.SelectShape(static_cast<int>(item));
  }
  return true;
}

void TPulseWidthForm::LaserShapeShown() { ShowShape(); }

void TPulseWidthForm::ShowShape() {
  int item = physics::kGaussianShape;
  for (std::size_t i = 0; i < physics::kPulseShapes.size(); ++i) {
    if (physics::kPulseShapes[i].shape == Model.Shape) item = static_cast<int>(i);
  }
  ComboBox1->setCurrentIndex(item);
  // The estimate holds for a gaussian pulse; for sech² it is shown greyed.
  QPalette palette;
  if (item == kSech2Shape) {
    const QColor grey = palette.color(QPalette::Disabled, QPalette::WindowText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
      palette.setColor(QPalette::Active, role, grey);
      palette.setColor(QPalette::Inactive, role, grey);
    }
  }
  GroupBox3->setPalette(palette);
  Edit1->setText(QString::fromStdString(fields::FormatGeneral(Model.TimeBandwidthProduct, 4)));
}

void TPulseWidthForm::ComboBox9Change(int item) {
  // A heading is no glass; a glass whose formula has no index around the wavelength (below its
  // ultraviolet pole, or outside a material's range), or one whose dispersion some field could not
  // show, is refused.
  const double wavelength = Fields[kCentralWavelength].Value();
  const physics::Material* material = fields::MaterialOfItem(ComboBox9, item);
  const fields::FieldRange before = Fields[kCentralWavelength].Range();
  if (fields::IsChoosable(ComboBox9, item)) {
    // The whole fit around the wavelength must lie where a material's formula holds.
    Fields[kCentralWavelength].SetRange(material != nullptr
                                            ? fields::MaterialWavelengths(*material, physics::kDispersionFitHalfWidth)
                                            : fields::ParseRange(kGlassWavelengths));
  }
  // The wavelength must lie in the new range: a built-in glass's formula ends at 3000 nm.
  if (!fields::IsChoosable(ComboBox9, item) || !Fields[kCentralWavelength].InRange(wavelength) ||
      !TakeModelChange([this, item, material, wavelength] {
        const bool selected = material != nullptr ? Model.SelectMaterial(item, *material) : Model.SelectGlass(item);
        return selected && Model.SetFromField(kCentralWavelength, wavelength);
      })) {
    Fields[kCentralWavelength].SetRange(before);
    ComboBox9->setCurrentIndex(Model.Glass);
    if (material != nullptr) {
      ShowFieldNote(kCentralWavelength, QString::fromStdString(physics::WavelengthNote(
                                            *material, wavelength, physics::kDispersionFitHalfWidth)));
    }
    return;
  }
  RecomputeDependents(kCentralWavelength);
  MaterialLabel->setText(material != nullptr ? QString::fromStdString(physics::SourceLine(*material)) : QString());
  MaterialLabel->setVisible(material != nullptr);
}

QString TPulseWidthForm::RefusalNote(int index) const {
  if (index != kCentralWavelength || Model.ChosenMaterial == nullptr) return {};
  return QString::fromStdString(physics::RangeNote(*Model.ChosenMaterial));
}

bool TPulseWidthForm::FollowsModel(int index) const { return index != kThickness || Model.Thickness > 0; }

std::vector<fields::NamedText> TPulseWidthForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back({QStringLiteral("tbp"), Edit1->text()});
  if (Model.ChosenMaterial != nullptr) {
    texts.push_back({QStringLiteral("material"), QString::fromStdString(physics::SourceLine(*Model.ChosenMaterial))});
  }
  return texts;
}

std::vector<physics::Plot> TPulseWidthForm::Plots() {
  return {physics::PulseIntensities(Model), physics::DispersionCurve(Model)};
}

}  // namespace korvalin::optics
