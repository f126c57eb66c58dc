// The dispersion-budget window: its fixed fields, the element rows, their buttons and the
// window's own commands.
#include "optics/dispersion_budget_window.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <charconv>
#include <sstream>

#include "fields/core/number_text.hpp"
#include "fields/core/unit_tables.hpp"
#include "fields/material_catalog.hpp"
#include "physics/budget_materials.hpp"
#include "physics/dispersion_budget_curves.hpp"
#include "physics/laser_model.hpp"

namespace korvalin::optics {

using physics::BudgetElement;
using physics::ElementKind;
using physics::ElementQuantity;

namespace {

using fields::FieldRow;
using fields::kAnyValue;
using fields::kPositive;
using fields::kResultStyle;
using fields::kTimesToFs;

constexpr std::string_view kLengths = "m=1,cm=1e-2,mm=1e-3,um=1e-6";
constexpr std::string_view kGdd = "fs^2=1e-30,ps^2=1e-24,s^2=1";
constexpr std::string_view kTod = "fs^3=1e-45,ps^3=1e-36,s^3=1";
constexpr std::string_view kFod = "fs^4=1e-60,ps^4=1e-48,s^4=1";
constexpr std::string_view kAngles = "deg=0.0174532925199433,rad=1";
constexpr std::string_view kLineDensities = "1/mm=1e3,1/um=1e6,1/m=1";

constexpr std::array<FieldRow, physics::kBudgetFixedCount> kRows = {{
    {"Edit1", "ComboBox2", "central wavelength", nullptr, "central wavelength", fields::kGlassWavelengths, 8,
     fields::kLengthsToFm, 4, ""},
    {"Edit2", "ComboBox3", "spectral FWHM", nullptr, "spectral FWHM", kPositive, 8, fields::kLengthsToFm, 4, ""},
    {"Edit3", "ComboBox4", "FWHM pulse duration", nullptr, "FWHM pulse duration (transform-limited)", kPositive, 8,
     kTimesToFs, 5, ""},
    {"Edit4", "ComboBox5", "initial GDD", nullptr, "initial GDD", kAnyValue, 8, kGdd, 0, ""},
    {"Edit5", "ComboBox6", "total group delay", nullptr, "group delay GD", kAnyValue, 8, kTimesToFs, 4, "",
     kResultStyle},
    {"Edit6", "ComboBox7", "total GDD", nullptr, "GDD", kAnyValue, 8, kGdd, 0, "", kResultStyle},
    {"Edit7", "ComboBox8", "total TOD", nullptr, "TOD", kAnyValue, 8, kTod, 0, "", kResultStyle},
    {"Edit8", "ComboBox9", "total FOD", nullptr, "FOD", kAnyValue, 8, kFod, 0, "", kResultStyle},
    {"Edit9", "ComboBox10", "input FWHM", nullptr, "input FWHM (with the initial GDD)", kPositive, 6, kTimesToFs, 5, "",
     kResultStyle},
    {"Edit10", "ComboBox11", "output FWHM", nullptr, "output FWHM", kPositive, 6, kTimesToFs, 5, "", kResultStyle},
    {"Edit11", nullptr, "peak power ratio", nullptr, "peak power, output over input", kPositive, 6, "", 0, "",
     kResultStyle},
    {"Edit12", nullptr, "output time-bandwidth product", nullptr, "time-bandwidth product", kPositive, 6, "", 0, "",
     kResultStyle},
}};

// An element field: its name part, caption, range, digits, units and default unit.
struct QuantityRow {
  const char* key;
  const char* caption;
  std::string_view range;
  int digits;
  std::string_view units;
  int defaultUnit;
};

QuantityRow RowOf(ElementQuantity q) {
  switch (q) {
    case ElementQuantity::Thickness:
      return {"Thickness", "thickness", kPositive, 8, kLengths, 2};
    case ElementQuantity::Passes:
      return {"Passes", "passes", "[1,1000]", 4, "", 0};
    case ElementQuantity::Bounces:
      return {"Bounces", "bounces", "[0,100000]", 6, "", 0};
    case ElementQuantity::Gdd:
      return {"Gdd", "GDD", kAnyValue, 8, kGdd, 0};
    case ElementQuantity::Tod:
      return {"Tod", "TOD", kAnyValue, 8, kTod, 0};
    case ElementQuantity::Fod:
      return {"Fod", "FOD", kAnyValue, 8, kFod, 0};
    case ElementQuantity::LineDensity:
      return {"Lines", "lines", kPositive, 8, kLineDensities, 0};
    case ElementQuantity::Incidence:
      return {"Incidence", "incidence", "]-1.5707963267949,1.5707963267949[", 8, kAngles, 0};
    case ElementQuantity::Separation:
      return {"Separation", "separation", kPositive, 8, kLengths, 2};
    case ElementQuantity::ApexAngle:
      return {"Apex", "apex angle (0: Brewster)", "[0,3.14159265358979[", 8, kAngles, 0};
    case ElementQuantity::Insertion:
      return {"Insertion", "insertion", "[0,+inf[", 8, kLengths, 2};
  }
  return {"", "", kAnyValue, 8, "", 0};
}

constexpr std::array<QuantityRow, physics::kElementResults> kResults = {{
    {"Gd", "GD", kAnyValue, 8, kTimesToFs, 4},
    {"ResultGdd", "GDD", kAnyValue, 8, kGdd, 0},
    {"ResultTod", "TOD", kAnyValue, 8, kTod, 0},
    {"ResultFod", "FOD", kAnyValue, 8, kFod, 0},
}};

constexpr std::array<const char*, 2> kShapeItems = {"gaussian", "sech^2"};

// The laser's vacuum wavelength and pulse duration enter the budget; its gaussian or sech² shape
// too, through the shape list.
constexpr std::array<fields::LaserLink, 2> kLaserLinks = {{
    {physics::kBudgetWavelength, physics::kLaserWavelength},
    {physics::kBudgetDuration, physics::kLaserPulseDuration},
}};

std::string_view KindName(ElementKind kind) { return physics::kElementKindNames[static_cast<std::size_t>(kind)]; }

std::optional<ElementKind> KindOf(std::string_view word) {
  for (std::size_t i = 0; i < physics::kElementKindNames.size(); ++i) {
    if (physics::kElementKindNames[i] == word) return static_cast<ElementKind>(i);
  }
  return std::nullopt;
}

bool HasMaterial(ElementKind kind) { return kind == ElementKind::Material || kind == ElementKind::PrismPair; }

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > i) words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

std::optional<std::size_t> ElementNumber(std::string_view word, std::size_t count) {
  std::size_t k = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), k);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || k < 1 || k > count) return std::nullopt;
  return k - 1;
}

// A word that starts a value: a digit, a sign, a point or a bracket; the words after it that
// do not are its unit.
bool StartsValue(std::string_view word) {
  const char c = word.front();
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == '(';
}

// The material named by the longest run of words from `at` on (names have blanks: "fused silica").
std::optional<int> MaterialAt(const std::vector<std::string_view>& words, std::size_t& at) {
  for (std::size_t n = std::min<std::size_t>(4, words.size() - at); n >= 1; --n) {
    std::string name(words[at]);
    for (std::size_t i = 1; i < n; ++i) name.append(" ").append(words[at + i]);
    if (const std::optional<int> m = physics::FindBudgetMaterial(name)) {
      at += n;
      return m;
    }
  }
  return std::nullopt;
}

// The budget's material an item of an element's list shows: the five built-in glasses first,
// then the catalogue (the library and the user's glasses) under its headings; nothing for a heading.
std::optional<int> MaterialOfRowItem(const QComboBox* box, int item) {
  if (item < 0) return std::nullopt;
  if (item < physics::kBudgetBuiltInCount) return item;
  const physics::Material* material = fields::MaterialOfItem(box, item);
  if (material == nullptr) return std::nullopt;
  return physics::kBudgetBuiltInCount + static_cast<int>(material - fields::Materials().materials.data());
}

// The item of an element's list that shows the material; -1 for none.
int RowItemOf(const QComboBox* box, int material) {
  if (material < physics::kBudgetBuiltInCount) return material;
  for (int item = physics::kBudgetBuiltInCount; item < box->count(); ++item) {
    if (MaterialOfRowItem(box, item) == material) return item;
  }
  return -1;
}

// The budget's materials after the library: the user's glasses of the catalogue.
void TakeUserGlasses() {
  const std::vector<physics::Material>& catalogue = fields::Materials().materials;
  const auto library = static_cast<std::ptrdiff_t>(physics::BudgetUserGlassesStart() - physics::kBudgetBuiltInCount);
  physics::SetBudgetUserGlasses(library < static_cast<std::ptrdiff_t>(catalogue.size())
                                    ? std::vector<physics::Material>(catalogue.begin() + library, catalogue.end())
                                    : std::vector<physics::Material>());
}

}  // namespace

struct TDispersionBudgetForm::ElementRow {
  QFrame* frame = nullptr;
  QCheckBox* on = nullptr;
  QComboBox* material = nullptr;
};

TDispersionBudgetForm::TDispersionBudgetForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::Zero, context, parent) {
  setObjectName(QStringLiteral("DispersionBudgetForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  TakeUserGlasses();
  BindModel(Model);
  CreateFields("dispersion-budget", kRows, Fields);
  createWidgets();
  CreatePlotPane();
  CreateUndoItems();
  SetStartValues({{physics::kBudgetWavelength, 800}, {physics::kBudgetDuration, 10}, {physics::kBudgetChirp, 0}});
  ShowAll();
  CreateFollowItem(context.laser, kLaserLinks);
  CreateHelpItem(kName);
  history_.Reset(Model.budget);
  EnableUndoItems();
}

TDispersionBudgetForm::~TDispersionBudgetForm() = default;

void TDispersionBudgetForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  const fields::FieldRowColumns columns{.editWidth = 110};

  auto* top = new QHBoxLayout;
  fields::FieldGroup pulse = PlaceFieldGroup(
      central, QStringLiteral("entering pulse"),
      {physics::kBudgetWavelength, physics::kBudgetSpectralWidth, physics::kBudgetDuration, physics::kBudgetChirp},
      columns);
  ComboBox1 = new QComboBox(pulse.box);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setAccessibleName(QStringLiteral("pulse shape"));
  ComboBox1->setToolTip(QStringLiteral("pulse shape"));
  ComboBox1->view()->setAccessibleName(QStringLiteral("pulse shape"));
  for (const char* item : kShapeItems) ComboBox1->addItem(QString::fromUtf8(item));
  connect(ComboBox1, &QComboBox::activated, this, &TDispersionBudgetForm::ComboBox1Change);
  AddChoiceList("shape", ComboBox1);
  auto* shapeLabel = new QLabel(QStringLiteral("pulse shape"), pulse.box);
  shapeLabel->setBuddy(ComboBox1);
  pulse.grid->addWidget(shapeLabel, 4, 0);
  pulse.grid->addWidget(ComboBox1, 4, 1, 1, 2);
  top->addWidget(pulse.box);
  fields::FieldGroup totals =
      PlaceFieldGroup(central, QStringLiteral("all elements"),
                      {physics::kTotalGd, physics::kTotalGdd, physics::kTotalTod, physics::kTotalFod}, columns);
  top->addWidget(totals.box);
  fields::FieldGroup out = PlaceFieldGroup(
      central, QStringLiteral("pulse that comes out (exact)"),
      {physics::kInputFwhm, physics::kOutputFwhm, physics::kPeakRatio, physics::kOutputTimeBandwidth}, columns);
  top->addWidget(out.box);
  layout->addLayout(top);

  auto* adding = new QHBoxLayout;
  KindList = new QComboBox(central);
  KindList->setObjectName(QStringLiteral("KindList"));
  KindList->setAccessibleName(QStringLiteral("kind of element to add"));
  KindList->setToolTip(KindList->accessibleName());
  KindList->view()->setAccessibleName(KindList->accessibleName());
  for (const std::string_view kind : physics::kElementKindNames) KindList->addItem(QString::fromUtf8(kind));
  auto* add = new QPushButton(QStringLiteral("&add element"), central);
  add->setObjectName(QStringLiteral("AddButton"));
  add->setAccessibleName(QStringLiteral("add element"));
  connect(add, &QPushButton::clicked, this, [this] {
    BudgetElement element;
    element.kind = static_cast<ElementKind>(KindList->currentIndex());
    if (element.kind == ElementKind::Mirrors) element.gdd = -50e-30;
    if (element.kind == ElementKind::PrismPair) {
      element.material = *physics::FindBudgetMaterial("fused silica");
      element.separation = 0.5;
      element.insertion = 0.005;
    }
    static_cast<void>(AddElement(element));
  });
  adding->addWidget(KindList);
  adding->addWidget(add);
  adding->addStretch();
  layout->addLayout(adding);

  rowArea_ = new QWidget(central);
  rowArea_->setObjectName(QStringLiteral("ElementRows"));
  rowLayout_ = new QVBoxLayout(rowArea_);
  rowLayout_->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rowArea_);
  faultLabel_ = new QLabel(central);
  faultLabel_->setObjectName(QStringLiteral("FaultLabel"));
  faultLabel_->setAccessibleName(QStringLiteral("element faults"));
  faultLabel_->setWordWrap(true);
  layout->addWidget(faultLabel_);
  layout->addStretch();
}

namespace {

const QList<QKeySequence> kUndoKeys = {QKeySequence(Qt::CTRL | Qt::Key_Z)};
const QList<QKeySequence> kRedoKeys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::Key_Y)};

bool IsHistoryKey(const QKeyEvent& key) {
  const QKeySequence pressed(key.keyCombination());
  return kUndoKeys.contains(pressed) || kRedoKeys.contains(pressed);
}

}  // namespace

void TDispersionBudgetForm::CreateUndoItems() {
  // A top-level item of a menu bar shows no key of its own, so its caption names it.
  undoItem_ = menuBar()->addAction(QStringLiteral("undo (Ctrl+Z)"));
  undoItem_->setObjectName(QStringLiteral("UndoItem"));
  undoItem_->setShortcuts(kUndoKeys);
  undoItem_->setToolTip(QStringLiteral("Take back the last change of the budget (Ctrl+Z)"));
  connect(undoItem_, &QAction::triggered, this, [this] { static_cast<void>(Undo()); });
  redoItem_ = menuBar()->addAction(QStringLiteral("redo (Ctrl+Shift+Z)"));
  redoItem_->setObjectName(QStringLiteral("RedoItem"));
  redoItem_->setShortcuts(kRedoKeys);
  redoItem_->setToolTip(QStringLiteral("Make the change taken back again (Ctrl+Shift+Z or Ctrl+Y)"));
  connect(redoItem_, &QAction::triggered, this, [this] { static_cast<void>(Redo()); });
}

bool TDispersionBudgetForm::eventFilter(QObject* watched, QEvent* event) {
  // A field edit keeps Ctrl+Z for its own text while that has changes not yet committed; once
  // committed the key goes to the window's items.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && !edit->isModified() && IsHistoryKey(*static_cast<QKeyEvent*>(event))) return true;
  }
  return OpticsWindow::eventFilter(watched, event);
}

void TDispersionBudgetForm::Record() {
  if (grouping_) return;
  if (history_.Commit(Model.budget)) EnableUndoItems();
}

void TDispersionBudgetForm::EnableUndoItems() {
  undoItem_->setEnabled(history_.CanUndo());
  redoItem_->setEnabled(history_.CanRedo());
}

void TDispersionBudgetForm::Restore(const physics::DispersionBudget& state) {
  const physics::EnteringPulse before = Model.budget.pulse;
  Model.budget = state;
  Model.Compute();
  ComboBox1->setCurrentIndex(state.pulse.shape == physics::PulseShape::Sech2 ? 1 : 0);
  RebuildRows();
  // The remembered work follows: the entering pulse's fields that changed, the shape, the list.
  const std::array<std::pair<int, bool>, 3> inputs = {{
      {physics::kBudgetWavelength, before.wavelength != state.pulse.wavelength},
      {physics::kBudgetDuration, before.duration != state.pulse.duration},
      {physics::kBudgetChirp, before.chirp != state.pulse.chirp},
  }};
  for (const auto& [index, changed] : inputs) {
    if (!changed) continue;
    const fields::TLinkedField& field = FieldAt(index);
    NoteWork("field " + std::to_string(index), fields::FieldStepValue(field.SelectedUnit(), field.Value()));
  }
  if (before.shape != state.pulse.shape)
    NoteWork(fields::ChoiceTarget("shape"), ComboBox1->currentText().toStdString());
  NoteElements();
  solved_ = false;
  solvedText_.clear();
  EnableUndoItems();
}

bool TDispersionBudgetForm::Undo() {
  const std::optional<physics::DispersionBudget> state = history_.Undo();
  if (state) Restore(*state);
  return state.has_value();
}

bool TDispersionBudgetForm::Redo() {
  const std::optional<physics::DispersionBudget> state = history_.Redo();
  if (state) Restore(*state);
  return state.has_value();
}

void TDispersionBudgetForm::WorkReplayed() {
  history_.Reset(Model.budget);
  EnableUndoItems();
}

void TDispersionBudgetForm::RebuildRows() {
  RemoveFieldsFrom(physics::kBudgetFixedCount);
  elementFields_.clear();
  rows_.clear();
  if (rowsHolder_ != nullptr) {
    rowsHolder_->hide();
    rowsHolder_->deleteLater();
  }
  // The rows are made in a holder of their own, shown once they are all in it.
  rowsHolder_ = new QWidget(rowArea_);
  rowsHolder_->hide();
  auto* holderLayout = new QVBoxLayout(rowsHolder_);
  holderLayout->setContentsMargins(0, 0, 0, 0);

  const std::vector<BudgetElement>& elements = Model.budget.elements;
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const BudgetElement& e = elements[k];
    const std::string number = std::to_string(k + 1);
    const std::span<const ElementQuantity> inputs = physics::ElementInputs(e.kind);
    // The texts the rows point into, kept while the fields are made.
    rowTexts_.clear();
    rowTexts_.reserve(3 * (inputs.size() + kResults.size()));
    std::vector<FieldRow> table;
    const auto addRow = [&](const QuantityRow& q, bool result) {
      const std::string& edit = rowTexts_.emplace_back("Element" + number + q.key);
      const std::string& unit = rowTexts_.emplace_back("Element" + number + q.key + "Unit");
      const std::string& hint = rowTexts_.emplace_back("element " + number + " " + q.caption);
      FieldRow row{edit.c_str(),  q.units.empty() ? nullptr : unit.c_str(),
                   hint.c_str(),  nullptr,
                   q.caption,     q.range,
                   q.digits,      q.units,
                   q.defaultUnit, ""};
      if (result) row.style = kResultStyle;
      table.push_back(row);
    };
    for (const ElementQuantity q : inputs) addRow(RowOf(q), false);
    for (const QuantityRow& q : kResults) addRow(q, true);
    std::vector<fields::OpticsField*> pointers;
    for (std::size_t i = 0; i < table.size(); ++i) {
      pointers.push_back(elementFields_.emplace_back(std::make_unique<fields::OpticsField>()).get());
    }
    const int first = FieldCount();
    AppendFields("dispersion-budget", table, pointers);

    auto row = std::make_unique<ElementRow>();
    row->frame = new QFrame(rowsHolder_);
    row->frame->setObjectName(QString::fromStdString("Element" + number));
    row->frame->setFrameShape(QFrame::StyledPanel);
    const QString title = QString::fromStdString(number + " " + std::string(KindName(e.kind)));
    row->frame->setAccessibleName(QStringLiteral("element ") + title);
    // The row's head (its name, switch, material and buttons) above its fields.
    auto* frameLayout = new QVBoxLayout(row->frame);
    auto* head = new QHBoxLayout;
    auto* grid = new QGridLayout;
    frameLayout->addLayout(head);
    frameLayout->addLayout(grid);
    auto* label =
        new QLabel(title + (e.kind == ElementKind::Mirrors ? QStringLiteral(" (per bounce)") : QString()), row->frame);
    head->addWidget(label);
    row->on = new QCheckBox(QStringLiteral("on"), row->frame);
    row->on->setObjectName(QString::fromStdString("Element" + number + "On"));
    row->on->setAccessibleName(QString::fromStdString("element " + number + " on"));
    row->on->setChecked(e.on);
    connect(row->on, &QCheckBox::toggled, this, [this, k](bool on) { static_cast<void>(SwitchElement(k, on)); });
    head->addWidget(row->on);
    if (HasMaterial(e.kind)) {
      row->material = new QComboBox(row->frame);
      row->material->setObjectName(QString::fromStdString("Element" + number + "Material"));
      row->material->setAccessibleName(QString::fromStdString("element " + number + " material"));
      row->material->view()->setAccessibleName(row->material->accessibleName());
      for (int m = 0; m < physics::kBudgetBuiltInCount; ++m) {
        row->material->addItem(QString::fromUtf8(physics::BudgetMaterialName(m)));
      }
      fields::AddMaterialItems(row->material);
      row->material->setCurrentIndex(RowItemOf(row->material, e.material));
      connect(row->material, &QComboBox::activated, this, [this, k, list = row->material](int item) {
        const std::optional<int> material = MaterialOfRowItem(list, item);
        // A heading is no material: the list shows the element's own again.
        if (!material) {
          list->setCurrentIndex(RowItemOf(list, Model.budget.elements[k].material));
        } else {
          static_cast<void>(ChooseMaterial(k, *material));
        }
      });
      head->addWidget(row->material);
    }
    const auto button = [&](const char* text, const std::string& what, auto action) {
      auto* b = new QToolButton(row->frame);
      b->setText(QString::fromUtf8(text));
      b->setObjectName(QString::fromStdString("Element" + number + what));
      b->setAccessibleName(QString::fromStdString(what + " element " + number));
      b->setToolTip(b->accessibleName());
      b->setFocusPolicy(Qt::StrongFocus);
      connect(b, &QToolButton::clicked, this, action);
      head->addWidget(b);
    };
    button("up", "Up", [this, k] { static_cast<void>(MoveElement(k, k == 0 ? 0 : k - 1)); });
    button("down", "Down", [this, k] { static_cast<void>(MoveElement(k, k + 1)); });
    button("remove", "Remove", [this, k] { static_cast<void>(RemoveElement(k)); });
    if (e.kind == ElementKind::GratingPair || e.kind == ElementKind::PrismPair) {
      button("solve", "Solve", [this, k] { static_cast<void>(SolveElement(k, physics::SolveFor::Separation)); });
    }
    head->addStretch();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      PlaceFieldRow(*grid, 0, first + static_cast<int>(i), {.editWidth = 90, .firstColumn = 3 * static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < kResults.size(); ++i) {
      PlaceFieldRow(*grid, 1, first + static_cast<int>(inputs.size() + i),
                    {.editWidth = 90, .firstColumn = 3 * static_cast<int>(i)});
    }
    holderLayout->addWidget(row->frame);
    rows_.push_back(std::move(row));
  }
  rowTexts_.clear();
  rowLayout_->addWidget(rowsHolder_);
  rowsHolder_->show();
  ShowAll();
}

void TDispersionBudgetForm::ShowAll() {
  for (int i = 0; i < FieldCount(); ++i) FieldAt(i).Recompute();
  QStringList faults;
  for (std::size_t k = 0; k < Model.outcome.elements.size(); ++k) {
    const physics::ElementFault fault = Model.outcome.elements[k].fault;
    if (fault != physics::ElementFault::None) {
      faults << QStringLiteral("element %1: %2").arg(k + 1).arg(QString::fromUtf8(physics::FaultText(fault)));
    }
  }
  if (faults.isEmpty() && !Model.outcome.pulse) {
    faults << QStringLiteral("the pulse that comes out is too long to compute");
  }
  faultLabel_->setText(faults.join(QLatin1Char('\n')));
  faultLabel_->setVisible(!faults.isEmpty());
  RedrawPlot();
}

void TDispersionBudgetForm::ModelTaken(int index) {
  // Every total and the pulse follow any field; an element's own fields note the list anew.
  for (int i = 0; i < FieldCount(); ++i) {
    if (i != index) FieldAt(i).Recompute();
  }
  if (index >= physics::kBudgetFixedCount) NoteElements();
  solved_ = false;
  solvedText_.clear();
  FieldEdit(index)->setModified(false);
  Record();
}

QString TDispersionBudgetForm::RefusalNote(int index) const {
  if (index < physics::kBudgetFixedCount) return {};
  return QStringLiteral("the element would have no phase at the centre wavelength, or the pulse would be too long");
}

bool TDispersionBudgetForm::AddElement(const BudgetElement& element) {
  if (!TakeModelChange([this, &element] { return Model.Add(element) && Model.Sound(); })) return false;
  RebuildRows();
  NoteElements();
  Record();
  return true;
}

bool TDispersionBudgetForm::TakeListChange(const std::function<bool()>& change) {
  // The rows are made again for the new list, so the fields of the old one are not asked.
  const physics::BudgetFieldModel before = Model;
  if (!change() || !Model.Sound()) {
    Model = before;
    return false;
  }
  RebuildRows();
  NoteElements();
  Record();
  return true;
}

bool TDispersionBudgetForm::RemoveElement(std::size_t k) {
  return TakeListChange([this, k] { return Model.Remove(k); });
}

bool TDispersionBudgetForm::MoveElement(std::size_t from, std::size_t to) {
  return from != to && TakeListChange([this, from, to] { return Model.Move(from, to); });
}

bool TDispersionBudgetForm::SwitchElement(std::size_t k, bool on) {
  if (!TakeModelChange([this, k, on] { return Model.SwitchOn(k, on) && Model.Sound(); })) {
    if (k < rows_.size()) {
      const QSignalBlocker block(rows_[k]->on);
      rows_[k]->on->setChecked(!on);
    }
    return false;
  }
  ShowAll();
  NoteElements();
  Record();
  return true;
}

bool TDispersionBudgetForm::ChooseMaterial(std::size_t k, int material) {
  if (!TakeModelChange([this, k, material] { return Model.SetMaterial(k, material) && Model.Sound(); })) {
    if (k < rows_.size() && rows_[k]->material != nullptr) {
      rows_[k]->material->setCurrentIndex(RowItemOf(rows_[k]->material, Model.budget.elements[k].material));
    }
    return false;
  }
  ShowAll();
  NoteElements();
  Record();
  return true;
}

std::string TDispersionBudgetForm::SolveElement(std::size_t k, physics::SolveFor target) {
  const std::optional<physics::SolvedBudget> solved = physics::SolveCompressor(Model.budget, k, target);
  if (!solved) return "no setting of element " + std::to_string(k + 1) + " brings the total GDD to zero";
  if (!TakeModelChange([this, k, target, &solved] {
        BudgetElement& e = Model.budget.elements[k];
        (target == physics::SolveFor::Separation ? e.separation : e.insertion) = solved->value;
        e.on = true;
        Model.Compute();
        return Model.Sound();
      })) {
    return "the solved setting of element " + std::to_string(k + 1) + " leaves the pulse too long to compute";
  }
  RebuildRows();
  NoteElements();
  Record();
  solved_ = true;
  // What the solve reached, until the next change: the setting, the TOD left and the duration.
  solvedText_ =
      QStringLiteral("element %1: %2 %3 mm, TOD left %4 fs^3, FWHM %5 fs")
          .arg(k + 1)
          .arg(target == physics::SolveFor::Separation ? QStringLiteral("separation") : QStringLiteral("insertion"))
          .arg(QString::fromStdString(fields::FormatGeneral(solved->value * 1e3, 8)))
          .arg(QString::fromStdString(fields::FormatGeneral(solved->tod / 1e-45, 6)))
          .arg(QString::fromStdString(fields::FormatGeneral(solved->duration / 1e-15, 6)));
  return {};
}

void TDispersionBudgetForm::ComboBox1Change(int item) {
  const physics::PulseShape shape = item == 1 ? physics::PulseShape::Sech2 : physics::PulseShape::Gaussian;
  if (!TakeModelChange([this, shape] {
        Model.SelectShape(shape);
        return Model.Sound();
      })) {
    ComboBox1->setCurrentIndex(Model.budget.pulse.shape == physics::PulseShape::Sech2 ? 1 : 0);
    return;
  }
  ShowAll();
  Record();
  ChangedHere();
}

std::optional<physics::LaserShape> TDispersionBudgetForm::ModelLaserShape() const {
  return physics::LaserShapeOf(Model.budget.pulse.shape);
}

bool TDispersionBudgetForm::SetModelLaserShape(physics::LaserShape shape) {
  // A rectangular pulse or a continuous wave leaves the budget its own shape.
  const std::optional<physics::PulseShape> own = physics::PulseShapeOf(shape);
  if (own == physics::PulseShape::Gaussian || own == physics::PulseShape::Sech2) Model.SelectShape(*own);
  return true;
}

void TDispersionBudgetForm::LaserShapeShown() {
  ComboBox1->setCurrentIndex(Model.budget.pulse.shape == physics::PulseShape::Sech2 ? 1 : 0);
  ShowAll();
}

namespace {

// A material in a step of work: "=" and its name, with the blanks, semicolons and percent signs a
// name may hold written %20, %3B and %25, so that a longer list still finds the same material.
// Work kept before names were written holds the material's place in the list, a whole number.
std::string MaterialWord(int material) {
  std::string word = "=";
  for (const char c : physics::BudgetMaterialName(material)) {
    if (c == ' ') {
      word += "%20";
    } else if (c == ';') {
      word += "%3B";
    } else if (c == '%') {
      word += "%25";
    } else {
      word += c;
    }
  }
  return word;
}

std::string MaterialNameOfWord(std::string_view word) {
  if (!word.starts_with('=')) return std::string(word);
  std::string name;
  for (std::size_t i = 1; i < word.size(); ++i) {
    const std::string_view rest = word.substr(i);
    if (rest.starts_with("%20")) {
      name += ' ';
    } else if (rest.starts_with("%3B")) {
      name += ';';
    } else if (rest.starts_with("%25")) {
      name += '%';
    } else {
      name += word[i];
      continue;
    }
    i += 2;
  }
  return name;
}

std::optional<int> MaterialOfWord(std::string_view word) {
  if (!word.starts_with('=')) {
    int place = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), place);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (place >= 0 && place < physics::BudgetMaterialCount()) return place;
    return std::nullopt;
  }
  const std::string name = MaterialNameOfWord(word);
  // Exactly the name the list shows: the search by name forgives letter case and aliases.
  for (int material = 0; material < physics::BudgetMaterialCount(); ++material) {
    if (physics::BudgetMaterialName(material) == name) return material;
  }
  return std::nullopt;
}

}  // namespace

// The list as one step of work: per element its kind, switch, material by name and every input,
// exact.
void TDispersionBudgetForm::NoteElements() {
  solvedText_.clear();
  std::string text;
  for (std::size_t k = 0; k < Model.budget.elements.size(); ++k) {
    const BudgetElement& e = Model.budget.elements[k];
    text += std::string(KindName(e.kind)) + " " + (e.on ? "1" : "0") + " " + MaterialWord(e.material);
    const int first = Model.FirstField(k);
    for (std::size_t i = 0; i < physics::ElementInputs(e.kind).size(); ++i) {
      text += " " + fields::ExactNumber(Model.FieldValue(first + static_cast<int>(i)).value_or(0));
    }
    text += ";";
  }
  NoteWork("elements", text);
}

QStringList TDispersionBudgetForm::ReplayOwnStep(const fields::WorkStep& step) {
  if (step.target != "elements") return {};
  QStringList skipped;
  physics::BudgetFieldModel replayed = Model;
  replayed.budget.elements.clear();
  std::stringstream list(step.value);
  std::string entry;
  while (std::getline(list, entry, ';')) {
    const std::vector<std::string_view> words = Words(entry);
    if (words.size() < 3) return skipped;
    const std::optional<ElementKind> kind = KindOf(words[0]);
    if (!kind) return skipped;
    BudgetElement e;
    e.kind = *kind;
    e.on = words[1] == "1";
    // A material no longer in the list leaves the element its kind's own, and says so.
    if (const std::optional<int> material = MaterialOfWord(words[2])) {
      e.material = *material;
    } else {
      skipped << QStringLiteral("the material \"%1\" of element %2 in the dispersion budget is no longer in its list")
                     .arg(QString::fromStdString(MaterialNameOfWord(words[2])))
                     .arg(replayed.budget.elements.size() + 1);
    }
    replayed.budget.elements.push_back(e);
    const std::span<const ElementQuantity> inputs = physics::ElementInputs(e.kind);
    if (words.size() != 3 + inputs.size()) return skipped;
    const int first = replayed.FirstField(replayed.budget.elements.size() - 1);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const std::optional<double> v = fields::ParseExactNumber(words[3 + i]);
      if (!v || !replayed.SetFromField(first + static_cast<int>(i), *v)) return skipped;
    }
  }
  replayed.Compute();
  static_cast<void>(TakeListChange([this, &replayed] {
    Model = replayed;
    return true;
  }));
  return skipped;
}

std::string TDispersionBudgetForm::AddFromWords(std::string_view rest) {
  const std::vector<std::string_view> words = Words(rest);
  if (words.empty()) return "add needs a kind: glass, mirrors, grating-pair, prism-pair or fixed";
  const std::optional<ElementKind> kind = KindOf(words[0]);
  if (!kind) return "unknown kind '" + std::string(words[0]) + "' (glass, mirrors, grating-pair, prism-pair, fixed)";
  BudgetElement element;
  element.kind = *kind;
  if (*kind == ElementKind::PrismPair) {
    element.separation = 0.5;
    element.insertion = 0.005;
  }
  std::size_t at = 1;
  if (HasMaterial(*kind)) {
    if (at >= words.size()) return "add " + std::string(words[0]) + " needs a material";
    const std::optional<int> material = MaterialAt(words, at);
    if (!material) return "unknown material '" + std::string(words[at]) + "'";
    element.material = *material;
  }
  // The values, each a number or expression with the unit words after it; the words single,
  // double and brewster set what they say.
  std::vector<std::string> values;
  for (; at < words.size(); ++at) {
    const std::string_view w = words[at];
    if (w == "single" || w == "double") {
      element.passes = w == "single" ? 1 : 2;
    } else if (w == "brewster" && *kind == ElementKind::PrismPair) {
      values.emplace_back("0");
    } else if (StartsValue(w) || values.empty()) {
      values.emplace_back(w);
    } else {
      values.back().append(" ").append(w);
    }
  }
  // A prism pair without "brewster" or an apex angle takes the Brewster cut.
  if (*kind == ElementKind::PrismPair && (values.size() == 2 || values.empty())) values.insert(values.begin(), "0");
  const std::span<const ElementQuantity> inputs = physics::ElementInputs(*kind);
  // Passes are given as single or double for the pairs, not as a value.
  const std::size_t typed = inputs.size() - (*kind == ElementKind::GratingPair || *kind == ElementKind::PrismPair);
  if (values.size() > typed) return "too many values for " + std::string(words[0]);
  // The element and its values are one step of the history.
  grouping_ = true;
  const bool added = AddElement(element);
  if (added) {
    const int first = Model.FirstField(Model.budget.elements.size() - 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
      QLineEdit* edit = FieldEdit(first + static_cast<int>(i));
      edit->setText(QString::fromStdString(values[i]));
      Edit1Change(edit);
    }
  }
  grouping_ = false;
  if (!added) return "the budget refuses this element";
  Record();
  return {};
}

std::optional<std::string> TDispersionBudgetForm::RunOwnCommand(std::string_view verb, std::string_view rest) {
  const std::vector<std::string_view> words = Words(rest);
  const std::size_t count = Model.budget.elements.size();
  const auto element = [&](std::size_t i) -> std::optional<std::size_t> {
    return i < words.size() ? ElementNumber(words[i], count) : std::nullopt;
  };
  const auto noElement = [&](std::size_t i) {
    return "no element " + (i < words.size() ? "'" + std::string(words[i]) + "'" : std::string("given")) +
           (count == 0 ? std::string(" (the list is empty)") : " (1 to " + std::to_string(count) + ")");
  };
  if (verb == "add") return AddFromWords(rest);
  if (verb == "remove" || verb == "off" || verb == "on") {
    const std::optional<std::size_t> k = element(0);
    if (!k || words.size() != 1) return noElement(0);
    const bool done = verb == "remove" ? RemoveElement(*k) : SwitchElement(*k, verb == "on");
    return done ? std::string() : "the budget refuses to " + std::string(verb) + " element " + std::to_string(*k + 1);
  }
  if (verb == "move") {
    const std::optional<std::size_t> from = element(0);
    const std::optional<std::size_t> to = element(1);
    if (!from) return noElement(0);
    if (!to || words.size() != 2) return noElement(1);
    static_cast<void>(MoveElement(*from, *to));
    return std::string();
  }
  if (verb == "solve") {
    const std::optional<std::size_t> k = element(0);
    if (!k) return noElement(0);
    const bool insertion = words.size() == 2 && words[1] == "insertion";
    if (words.size() > 2 || (words.size() == 2 && !insertion)) return std::string("solve K [insertion]");
    return SolveElement(*k, insertion ? physics::SolveFor::Insertion : physics::SolveFor::Separation);
  }
  if (verb == "material") {
    const std::optional<std::size_t> k = element(0);
    if (!k) return noElement(0);
    std::size_t at = 1;
    const std::optional<int> m = at < words.size() ? MaterialAt(words, at) : std::nullopt;
    if (!m || at != words.size()) return std::string("unknown material");
    if (!HasMaterial(Model.budget.elements[*k].kind)) return "element " + std::to_string(*k + 1) + " has no material";
    if (!ChooseMaterial(*k, *m)) return "the budget refuses this material for element " + std::to_string(*k + 1);
    RebuildRows();
    return std::string();
  }
  if (verb == "undo") return Undo() ? std::string() : std::string("nothing to undo");
  if (verb == "redo") return Redo() ? std::string() : std::string("nothing to redo");
  return std::nullopt;
}

std::vector<fields::NamedText> TDispersionBudgetForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  QStringList lines;
  for (std::size_t k = 0; k < Model.budget.elements.size(); ++k) {
    const BudgetElement& e = Model.budget.elements[k];
    QString line = QStringLiteral("%1 %2").arg(k + 1).arg(QString::fromUtf8(KindName(e.kind)));
    if (HasMaterial(e.kind)) line += QLatin1Char(' ') + QString::fromUtf8(physics::BudgetMaterialName(e.material));
    if (!e.on) line += QStringLiteral(" off");
    lines << line;
  }
  texts.push_back({QStringLiteral("shape"), ComboBox1->currentText()});
  texts.push_back({QStringLiteral("elements"), lines.join(QStringLiteral(", "))});
  if (!faultLabel_->text().isEmpty()) texts.push_back({QStringLiteral("faults"), faultLabel_->text()});
  if (!solvedText_.isEmpty()) texts.push_back({QStringLiteral("solved"), solvedText_});
  return texts;
}

std::vector<physics::Plot> TDispersionBudgetForm::Plots() {
  return {physics::BudgetPulses(Model.outcome), physics::BudgetGroupDelay(Model.budget),
          physics::BudgetGdd(Model.budget)};
}

}  // namespace korvalin::optics
