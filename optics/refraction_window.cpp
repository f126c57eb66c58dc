// The refraction window: its field table, layout, glasses and total reflection.
#include "optics/refraction_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <functional>
#include <string_view>

#include "fields/core/number_text.hpp"
#include "fields/core/unit_tables.hpp"
#include "fields/material_catalog.hpp"
#include "physics/refraction_curves.hpp"

namespace korvalin::optics {

using physics::kBrewsterAngle;
using physics::kGlassAngle;
using physics::kReflectionP;
using physics::kReflectionS;
using physics::kRefractionWavelength;
using physics::kRefractiveIndex;
using physics::kTransmissionP;
using physics::kTransmissionS;
using physics::kUserDefinedGlass;
using physics::kVacuumAngle;

namespace {

constexpr std::string_view kA = "rad=1,°=0.017453292519943";
constexpr std::string_view kAngle = "[0,1.5707963267949[";
constexpr std::string_view kEverything = "0,1,2,3,4,5,6,7,8";

using fields::FieldRow;
using fields::kFraction;
using fields::kGlassWavelengths;
using fields::kLengthsToFm;
using fields::kPercent;
using fields::kPositive;
using fields::kRatio;
using fields::kResultStyle;

constexpr std::array<FieldRow, kRefractionFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "wavelength", "λ", "wavelength", kGlassWavelengths, 6, kLengthsToFm, 4, "1,2,3,4,5,6,7,8"},
    {"Edit2", nullptr, "index of refraction", nullptr, "refractive index n", "[1,+inf[", 8, "", 0, kEverything},
    {"Edit3", "ComboBox3", "angle of incidence or refraction", "α", "angle of incidence", kAngle, 5, kA, 1,
     "3,4,5,6,7"},
    {"Edit4", "ComboBox4", "angle of refraction or incidence", "β", "angle of refraction", kAngle, 5, kA, 1,
     "2,4,5,6,7"},
    {"Edit5", "ComboBox5", "reflectivity of p-polarization", nullptr, "reflection", kFraction, 4, kRatio, kPercent, "",
     kResultStyle},
    {"Edit6", "ComboBox6", "transmission of p-polarization", nullptr, "transmission", kFraction, 4, kRatio, kPercent,
     "", kResultStyle},
    {"Edit7", "ComboBox7", "reflectivity for s-polarization", nullptr, "reflection", kFraction, 4, kRatio, kPercent, "",
     kResultStyle},
    {"Edit8", "ComboBox8", "transmission of s-polarization", nullptr, "transmission", kFraction, 4, kRatio, kPercent,
     "", kResultStyle},
    {"Edit9", "ComboBox9", "Brewsters angle", "α<sub>B</sub>", "Brewsters angle", kPositive, 5, kA, 1, kEverything},
}};

// The glass list, in the order of the model's glass items.
constexpr std::array<const char*, kUserDefinedGlass + 1> kGlassItems = {"BK7",  "fused silica", "F2",
                                                                        "SF10", "SF11",         "user defined"};

// A panel laid over part of the window; a click on it runs onClick.
class CoverPanel final : public QLabel {
 public:
  CoverPanel(const char* objectName, const QString& caption, const QString& accessibleName, QWidget* parent)
      : QLabel(caption, parent) {
    setObjectName(QLatin1String(objectName));
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    hide();
  }
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A hidden panel covers nothing and takes no click.
    if (onClick && !isHidden() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      onClick();
    }
    QLabel::mouseReleaseEvent(event);
  }
};

QLabel* Greyed(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setEnabled(false);
  return label;
}

QLabel* Heading(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

TRefractionForm::TRefractionForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("RefractionForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateFields("refraction", kRows, Fields);
  createWidgets();
  CreatePlotPane();
  FormCreate();
  CreateHelpItem(kName);
  FixSize();
}

void TRefractionForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  const auto place = [this](QGridLayout* grid, int row, int index) {
    PlaceFieldRow(*grid, row, index, {.editWidth = 100, .symbols = true});
  };

  auto* parameters = new QGroupBox(QStringLiteral("refraction parameters"), central);
  auto* parametersGrid = new QGridLayout(parameters);
  place(parametersGrid, 0, kRefractiveIndex);
  place(parametersGrid, 1, kBrewsterAngle);

  auto* indexCalculation = new QGroupBox(QStringLiteral("index calculation"), central);
  auto* indexGrid = new QGridLayout(indexCalculation);
  ComboBox2 = new QComboBox(indexCalculation);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setToolTip(QStringLiteral("choose glass"));
  ComboBox2->setAccessibleName(QStringLiteral("choose glass"));
  ComboBox2->setCursor(Qt::PointingHandCursor);
  for (const char* item : kGlassItems) ComboBox2->addItem(QString::fromUtf8(item));
  fields::AddMaterialItems(ComboBox2);
  connect(ComboBox2, &QComboBox::activated, this, &TRefractionForm::ComboBox2Change);
  AddChoiceList("glass", ComboBox2);
  auto* glassCaption = new QLabel(QStringLiteral("glass type"), indexCalculation);
  glassCaption->setBuddy(ComboBox2);
  indexGrid->addWidget(glassCaption, 0, 0);
  indexGrid->addWidget(ComboBox2, 0, 1, 1, 3);
  place(indexGrid, 1, kRefractionWavelength);
  MaterialLabel = new QLabel(indexCalculation);
  MaterialLabel->setObjectName(QStringLiteral("MaterialLabel"));
  MaterialLabel->setAccessibleName(QStringLiteral("material source and range"));
  MaterialLabel->setWordWrap(true);
  MaterialLabel->hide();
  indexGrid->addWidget(MaterialLabel, 2, 0, 1, 4);

  auto* vacuum = new QGroupBox(QStringLiteral("lightpath in vacuum"), central);
  auto* vacuumGrid = new QGridLayout(vacuum);
  place(vacuumGrid, 0, kVacuumAngle);
  vacuumGrid->addWidget(Greyed("(angle of refraction)", vacuum), 1, 0);

  auto* glass = new QGroupBox(QStringLiteral("lightpath in glass"), central);
  auto* glassGrid = new QGridLayout(glass);
  place(glassGrid, 0, kGlassAngle);
  glassGrid->addWidget(Greyed("(angle of incidence)", glass), 1, 0);

  auto* intensities = new QWidget(central);
  auto* intensitiesRow = new QHBoxLayout(intensities);
  intensitiesRow->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* title;
    int reflection;
    int transmission;
  } polarisations[] = {{"p-polarisation", kReflectionP, kTransmissionP},
                       {"s-polarization", kReflectionS, kTransmissionS}};
  for (const auto& polarisation : polarisations) {
    auto* group = new QGroupBox(QString::fromUtf8(polarisation.title), intensities);
    auto* grid = new QGridLayout(group);
    place(grid, 0, polarisation.reflection);
    place(grid, 1, polarisation.transmission);
    intensitiesRow->addWidget(group);
  }

  auto* panel1 = new CoverPanel("Panel1", QStringLiteral("total internal reflection"),
                                QStringLiteral("total internal reflection"), central);
  panel1->setToolTip(QStringLiteral("click for normal incidence"));
  panel1->setFrameShape(QFrame::Box);
  panel1->setCursor(Qt::PointingHandCursor);
  panel1->onClick = [this] { Panel1Click(); };
  Panel1 = panel1;
  Panel2 = new CoverPanel("Panel2", QString(), QStringLiteral("intensity splitting under total internal reflection"),
                          central);

  auto* grid = new QGridLayout(central);
  grid->addWidget(parameters, 0, 0);
  grid->addWidget(indexCalculation, 0, 1);
  grid->addWidget(Heading("ray tracing", central), 1, 0, 1, 2);
  grid->addWidget(vacuum, 2, 0);
  grid->addWidget(glass, 2, 1);
  grid->addWidget(Heading("intensity splitting", central), 3, 0, 1, 2);
  grid->addWidget(intensities, 4, 0, 1, 2);
  // The panels share the cells of what they cover and lie on top of it.
  grid->addWidget(Panel1, 2, 0);
  grid->addWidget(Panel2, 4, 0, 1, 2);
}

void TRefractionForm::FormCreate() {
  // Empty while the glass reaches the index.
  SetStatusText(QString());
  Model.Glass = 0;
  SetStartValues({{kRefractionWavelength, 800}, {kVacuumAngle, 0}});
  ComboBox2->setCurrentIndex(0);
}

void TRefractionForm::ComboBox2Change(int item) {
  // A heading is no glass; a glass without an index at the wavelength shown (below its
  // ultraviolet pole, or outside a material's range) is refused, and the list shows the glass before.
  const double wavelength = Fields[kRefractionWavelength].Value();
  const physics::Material* material = fields::MaterialOfItem(ComboBox2, item);
  const fields::FieldRange before = Fields[kRefractionWavelength].Range();
  if (fields::IsChoosable(ComboBox2, item)) {
    Fields[kRefractionWavelength].SetRange(material != nullptr ? fields::MaterialWavelengths(*material, 0)
                                                               : fields::ParseRange(kGlassWavelengths));
  }
  // The wavelength must lie in the new range: a built-in glass's formula ends at 3000 nm.
  if (!fields::IsChoosable(ComboBox2, item) || !Fields[kRefractionWavelength].InRange(wavelength) ||
      !TakeModelChange([this, item, material, wavelength] {
        const bool selected = material != nullptr ? Model.SelectMaterial(item, *material, wavelength)
                                                  : Model.SelectGlass(item, wavelength);
        return selected && Model.SetFromField(kRefractionWavelength, wavelength);
      })) {
    Fields[kRefractionWavelength].SetRange(before);
    ComboBox2->setCurrentIndex(Model.Glass);
    if (material != nullptr)
      ShowFieldNote(kRefractionWavelength, QString::fromStdString(physics::WavelengthNote(*material, wavelength)));
    return;
  }
  RecomputeDependents(kRefractionWavelength);
  // The user's index holds for every wavelength: the wavelength means nothing then.
  SetFieldEnabled(kRefractionWavelength, item != kUserDefinedGlass);
  MaterialLabel->setText(material != nullptr ? QString::fromStdString(physics::SourceLine(*material)) : QString());
  MaterialLabel->setVisible(material != nullptr);
}

QString TRefractionForm::RefusalNote(int index) const {
  if (index != kRefractionWavelength || Model.ChosenMaterial == nullptr) return {};
  return QString::fromStdString(physics::RangeNote(*Model.ChosenMaterial));
}

void TRefractionForm::Panel1Click() {
  static_cast<void>(Fields[kVacuumAngle].SetValue(0));
  Fields[kVacuumAngle].Changed();
}

void TRefractionForm::FieldShown(int) {
  for (QLabel* panel : {Panel1, Panel2}) {
    if (panel == nullptr) continue;
    panel->setVisible(Model.TotalReflection);
    panel->raise();
  }
  ShowIndexReach();
}

void TRefractionForm::ShowIndexReach() {
  if (!Model.IndexOutOfReach()) {
    SetStatusText(QString());
    return;
  }
  const physics::WavelengthSpan span = Model.IndexSpan();
  const std::string glass = Model.ChosenMaterial != nullptr ? Model.ChosenMaterial->name
                                                            : kGlassItems.at(static_cast<std::size_t>(Model.Glass));
  SetStatusText(QString::fromStdString(
      "n = " + fields::FormatGeneral(Model.RefractiveIndex, kRows[kRefractiveIndex].digits) + " lies outside what " +
      glass + " reaches from " + physics::MicrometreText(span.shortest * 1e6) + " to " +
      physics::MicrometreText(span.longest * 1e6) + " µm"));
}

std::vector<fields::NamedText> TRefractionForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back(
      {QStringLiteral("panels"), Panel1->isHidden() ? QStringLiteral("hidden") : QStringLiteral("visible")});
  if (Model.ChosenMaterial != nullptr) {
    texts.push_back({QStringLiteral("material"), QString::fromStdString(physics::SourceLine(*Model.ChosenMaterial))});
  }
  return texts;
}

std::vector<physics::Plot> TRefractionForm::Plots() {
  return {physics::FresnelFromVacuum(Model), physics::FresnelFromGlass(Model)};
}

}  // namespace korvalin::optics
