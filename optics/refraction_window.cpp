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

constexpr std::string_view kL = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
constexpr std::string_view kA = "rad=1,°=0.017453292519943";
// The bare ratio and percent.
constexpr std::string_view kP = " =1,%=0.01";

constexpr std::string_view kAngle = "[0,1.5707963267949[";
constexpr std::string_view kFraction = "[0,1]";
constexpr std::string_view kEverything = "0,1,2,3,4,5,6,7,8";

using fields::FieldRow;
using fields::kResultStyle;

constexpr std::array<FieldRow, kRefractionFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "wavelength", "λ", "wavelength", "[200e-9,3000e-9]", 6, kL, 4, "1,2,3,4,5,6,7,8"},
    {"Edit2", nullptr, "index of refraction", nullptr, "refractive index n", "[1,+inf[", 8, "", 0, kEverything},
    {"Edit3", "ComboBox3", "angle of incidence or refraction", "α", "angle of incidence", kAngle, 5, kA, 1,
     "3,4,5,6,7"},
    {"Edit4", "ComboBox4", "angle of refraction or incidence", "β", "angle of refraction", kAngle, 5, kA, 1,
     "2,4,5,6,7"},
    {"Edit5", "ComboBox5", "reflectivity of p-polarization", nullptr, "reflection", kFraction, 4, kP, 1, "",
     kResultStyle},
    {"Edit6", "ComboBox6", "transmission of p-polarization", nullptr, "transmission", kFraction, 4, kP, 1, "",
     kResultStyle},
    {"Edit7", "ComboBox7", "reflectivity for s-polarization", nullptr, "reflection", kFraction, 4, kP, 1, "",
     kResultStyle},
    {"Edit8", "ComboBox8", "transmission of s-polarization", nullptr, "transmission", kFraction, 4, kP, 1, "",
     kResultStyle},
    {"Edit9", "ComboBox9", "Brewsters angle", "α<sub>B</sub>", "Brewsters angle", "]0,+inf[", 5, kA, 1, kEverything},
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

void TRefractionField::Changed() {
  // A wavelength at which the glass has no index (below its ultraviolet pole) leaves the model and the other fields as
  // they were, and the field shows its previous value again.
  if (!form_->Model.SetFromField(FieldIndex(), Value())) {
    Revert();
    return;
  }
  RecomputeDependents(form_->Fields);
}

void TRefractionField::Recompute() {
  if (const std::optional<double> x = form_->Model.FieldValue(FieldIndex())) {
    static_cast<void>(SetValue(*x / UnitFactor()));
  }
  form_->ShowTotalReflection();
}

TRefractionForm::TRefractionForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context.link, parent) {
  setObjectName(QStringLiteral("RefractionForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  for (TRefractionField& field : Fields) field.Attach(*this);
  CreateFields("refraction", kRows, Fields);
  createWidgets();
  CreatePlotPane();
  FormCreate();
  FixSize();
}

void TRefractionForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  // Caption, symbol, edit and unit list of a field in one row of a grid.
  const auto place = [this](QGridLayout* grid, int row, int index) {
    if (QLabel* caption = FieldCaption(index)) grid->addWidget(caption, row, 0);
    if (QLabel* label = FieldLabel(index)) grid->addWidget(label, row, 1);
    FieldEdit(index)->setMinimumWidth(100);
    grid->addWidget(FieldEdit(index), row, 2);
    if (QComboBox* unitBox = FieldUnitBox(index)) grid->addWidget(unitBox, row, 3);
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
  connect(ComboBox2, &QComboBox::activated, this, &TRefractionForm::ComboBox2Change);
  AddChoiceList("glass", ComboBox2);
  auto* glassCaption = new QLabel(QStringLiteral("glass type"), indexCalculation);
  glassCaption->setBuddy(ComboBox2);
  indexGrid->addWidget(glassCaption, 0, 0);
  indexGrid->addWidget(ComboBox2, 0, 1, 1, 3);
  place(indexGrid, 1, kRefractionWavelength);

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
  Model.Glass = 0;
  static_cast<void>(Fields[kRefractionWavelength].SetValue(800));
  Fields[kRefractionWavelength].Changed();
  static_cast<void>(Fields[kVacuumAngle].SetValue(0));
  for (const int index : {kReflectionP, kTransmissionP, kReflectionS, kTransmissionS}) {
    Fields[static_cast<std::size_t>(index)].Recompute();
  }
  ComboBox2->setCurrentIndex(0);
}

void TRefractionForm::ComboBox2Change(int item) {
  // A glass without an index at the wavelength shown (below its ultraviolet pole) is refused.
  if (!Model.SelectGlass(item, Fields[kRefractionWavelength].Value())) {
    ComboBox2->setCurrentIndex(Model.Glass);
    return;
  }
  Fields[kRefractionWavelength].Changed();
  // The user's index holds for every wavelength: the wavelength means nothing then.
  SetFieldEnabled(kRefractionWavelength, item != kUserDefinedGlass);
}

void TRefractionForm::Panel1Click() {
  static_cast<void>(Fields[kVacuumAngle].SetValue(0));
  Fields[kVacuumAngle].Changed();
}

void TRefractionForm::ShowTotalReflection() {
  for (QLabel* panel : {Panel1, Panel2}) {
    if (panel == nullptr) continue;
    panel->setVisible(Model.TotalReflection);
    panel->raise();
  }
}

std::vector<fields::NamedText> TRefractionForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back(
      {QStringLiteral("panels"), Panel1->isHidden() ? QStringLiteral("hidden") : QStringLiteral("visible")});
  return texts;
}

std::vector<physics::Plot> TRefractionForm::Plots() {
  return {physics::FresnelFromVacuum(Model), physics::FresnelFromGlass(Model)};
}

}  // namespace korvalin::optics
