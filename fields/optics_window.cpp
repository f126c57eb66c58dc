// What every optics window shares: its fields' controls, commits, keys, menus, status line and plot pane.
#include "fields/optics_window.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/number_format.hpp"
#include "engine/service.hpp"
#include "fields/calculator_link.hpp"
#include "fields/core/field_table.hpp"
#include "fields/core/linked_field.hpp"
#include "fields/core/number_text.hpp"
#include "fields/core/shared_laser.hpp"
#include "fields/core/typed_unit.hpp"
#include "fields/material_catalog.hpp"
#include "fields/medium_menu.hpp"
#include "fields/name_completer.hpp"
#include "fields/plot_place.hpp"
#include "fields/plot_view.hpp"
#include "fields/window_table.hpp"

namespace korvalin::fields {
namespace {

// The general-purpose tag of a field's controls holds the field's index.
constexpr const char* kTag = "tag";
constexpr const char* kCommits = "korvalinCommits";
constexpr const char* kPopupMenu = "korvalinPopupMenu";
// Long enough to read a sentence, short enough to be gone before the next field.
constexpr int kNoteMilliseconds = 6000;

class LineEditView final : public EditView {
 public:
  LineEditView(QLineEdit* edit, std::function<void()> shown) : edit_(edit), shown_(std::move(shown)) {}
  void SetTag(int tag) override { edit_->setProperty(kTag, tag); }
  void SetText(const std::string& text) override {
    if (edit_) edit_->setText(QString::fromStdString(text));
    shown_();
  }

 private:
  QPointer<QLineEdit> edit_;
  const std::function<void()> shown_;
};

class ComboBoxView final : public UnitListView {
 public:
  explicit ComboBoxView(QComboBox* box) : box_(box) {}
  void SetTag(int tag) override { box_->setProperty(kTag, tag); }
  void SetItems(const std::vector<std::string>& names) override {
    box_->clear();
    for (const std::string& name : names) box_->addItem(QString::fromStdString(name));
  }
  void SetSelected(int index) override { box_->setCurrentIndex(index); }

 private:
  QPointer<QComboBox> box_;
};

int TagOf(const QObject* control) { return control->property(kTag).toInt(); }

// The menu of a field edit, as the window set it.
QMenu* PopupOf(const QLineEdit* edit) { return qobject_cast<QMenu*>(edit->property(kPopupMenu).value<QObject*>()); }

QAction* AddItem(QMenu* menu, const QString& objectName, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(objectName);
  return item;
}

}  // namespace

void OpticsField::Changed() { window_->FieldChanged(*this); }

void OpticsField::Recompute() { window_->ShowModel(*this); }

OpticsWindow::OpticsWindow(EvaluationFallback fallback, const WindowContext& context, QWidget* parent)
    : QMainWindow(parent),
      fallback_(fallback),
      engine_(context.engine != nullptr ? *context.engine : DefaultEngine()),
      link_(context.link) {
  createActions();
}

OpticsWindow::OpticsWindow(EvaluationFallback fallback, CalculatorLink* link, QWidget* parent)
    : OpticsWindow(fallback, WindowContext{.link = link}, parent) {}

OpticsWindow::~OpticsWindow() {
  if (laser_ != nullptr && laserListener_ >= 0) laser_->Forget(laserListener_);
}

void OpticsWindow::createActions() {
  PopupMenu1 = CreateFieldPopup("PopupMenu1", 1, {});

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  connect(AddItem(PopupMenu2, QStringLiteral("MenuItem1"), QStringLiteral("copy")), &QAction::triggered, this,
          &OpticsWindow::MenuItem1Click);
  connect(AddItem(PopupMenu2, QStringLiteral("MenuItem3"), QStringLiteral("copy to calculator")), &QAction::triggered,
          this, &OpticsWindow::MenuItem3Click);

  // Joins the menu bar beside the help item, after the window's own menus.
  copyTableItem_ = new QAction(QStringLiteral("copy table"), this);
  copyTableItem_->setObjectName(QStringLiteral("CopyTableItem"));
  copyTableItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyTableItem_->setToolTip(QStringLiteral("Copy every field as a table for a spreadsheet (Ctrl+Shift+C)"));
  connect(copyTableItem_, &QAction::triggered, this, &OpticsWindow::CopyTable);
}

QMenu* OpticsWindow::CreateFieldPopup(const char* menuName, int sharedNumber, const std::vector<PopupItem>& ownItems) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QLatin1String(menuName));
  for (const PopupItem& own : ownItems) {
    connect(AddItem(menu, QLatin1String(own.objectName), own.caption), &QAction::triggered, this, own.handler);
  }
  if (!ownItems.empty()) menu->addSeparator();
  const QString number = QString::number(sharedNumber);
  connect(AddItem(menu, QStringLiteral("copy") + number, QStringLiteral("copy")), &QAction::triggered, this,
          &OpticsWindow::copy1Click);
  QAction* paste = AddItem(menu, QStringLiteral("paste") + number, QStringLiteral("paste"));
  connect(paste, &QAction::triggered, this, &OpticsWindow::paste1Click);
  connect(AddItem(menu, QStringLiteral("copytocalculator") + number, QStringLiteral("copy to calculator")),
          &QAction::triggered, this, &OpticsWindow::copytocalculator1Click);
  pasteItems_.push_back(paste);
  connect(menu, &QMenu::aboutToShow, this, &OpticsWindow::PopupMenu1Popup);
  return menu;
}

void OpticsWindow::SetFieldPopup(int index, QMenu* menu) {
  if (QLineEdit* edit = FieldEdit(index)) edit->setProperty(kPopupMenu, QVariant::fromValue<QObject*>(menu));
}

QLineEdit* OpticsWindow::CreateFieldEdit(const FieldRow& row) {
  const FieldEditStyle& style = row.style;
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QLatin1String(row.edit));
  const QString hint = QString::fromUtf8(row.hint);
  edit->setToolTip(hint);
  edit->setAccessibleName(hint);
  edit->setReadOnly(style.readOnly);
  if (style.readOnly) edit->setCursor(Qt::ArrowCursor);
  if (!style.tabStop) edit->setFocusPolicy(Qt::ClickFocus);
  edit->setProperty(kCommits, style.commits);
  edit->setProperty(kPopupMenu,
                    QVariant::fromValue<QObject*>(style.popup == FieldPopup::CopyOnly ? PopupMenu2 : PopupMenu1));
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, this,
          [this, edit](const QPoint& at) { PopupFieldMenu(edit, edit->mapToGlobal(at)); });
  edit->installEventFilter(this);
  // Fields take expressions, so names complete as in the calculator's line; attached after the
  // window's filter, it sees the keys first.
  if (!style.readOnly) new NameCompleter(*edit, engine_);
  return edit;
}

QComboBox* OpticsWindow::CreateUnitBox(const FieldRow& row) {
  auto* box = new QComboBox(this);
  box->setObjectName(QLatin1String(row.unitBox));
  box->setAccessibleName(QString::fromUtf8(row.hint) + QStringLiteral(" unit"));
  box->setToolTip(box->accessibleName());
  // The drop-down list a screen reader enters is a view of its own; it goes by the box's name.
  box->view()->setAccessibleName(box->accessibleName());
  box->setCursor(Qt::PointingHandCursor);
  // activated, not currentIndexChanged: only the user's pick re-expresses the field; windows
  // that select a unit themselves call SelectUnit on their own.
  connect(box, &QComboBox::activated, this, [this, box] { ComboBox1Change(box); });
  return box;
}

void OpticsWindow::CreateFieldsFrom(std::string_view windowName, std::span<const FieldRow> rows,
                                    std::span<TLinkedField* const> fields) {
  controls_.clear();
  fields_.clear();
  AppendFieldsFrom(windowName, rows, fields);
}

void OpticsWindow::AppendFields(std::string_view windowName, std::span<const FieldRow> rows,
                                std::span<OpticsField* const> fields) {
  // A dependent of an appended row would name a field of its own table, not of the window.
  for (const FieldRow& row : rows) {
    if (!row.dependents.empty()) {
      throw std::logic_error(std::string(windowName) + " window: the appended field " + row.edit + " names dependents");
    }
  }
  std::vector<TLinkedField*> pointers;
  pointers.reserve(fields.size());
  for (OpticsField* field : fields) {
    field->window_ = this;
    pointers.push_back(field);
  }
  AppendFieldsFrom(windowName, rows, pointers);
}

void OpticsWindow::AppendFieldsFrom(std::string_view windowName, std::span<const FieldRow> rows,
                                    std::span<TLinkedField* const> fields) {
  if (const std::string fault = CheckFieldTable(windowName, rows); !fault.empty()) throw std::logic_error(fault);
  const std::size_t first = fields_.size();
  controls_.resize(first + rows.size(), FieldControls{});
  fields_.insert(fields_.end(), fields.begin(), fields.end());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow& row = rows[i];
    FieldControls& controls = controls_[first + i];
    controls.edit = CreateFieldEdit(row);
    if (row.unitBox != nullptr) controls.unitBox = CreateUnitBox(row);
    const QString hint = QString::fromUtf8(row.hint);
    if (row.label != nullptr) {
      controls.label = new QLabel(QString::fromUtf8(row.label), this);
      controls.label->setBuddy(controls.edit);
      controls.label->setAccessibleName(hint);
    }
    if (row.caption != nullptr) {
      controls.caption = new QLabel(QString::fromUtf8(row.caption), this);
      controls.caption->setBuddy(controls.edit);
      controls.caption->setAccessibleName(hint);
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow& row = rows[i];
    const FieldControls& controls = controls_[first + i];
    std::unique_ptr<UnitListView> unitView;
    if (controls.unitBox != nullptr) unitView = std::make_unique<ComboBoxView>(controls.unitBox);
    fields[i]->Init(static_cast<int>(first + i), std::make_unique<LineEditView>(controls.edit, [this] { PlotStale(); }),
                    std::move(unitView), row.range, row.digits, row.defaultUnit, row.units, row.dependents);
  }
}

void OpticsWindow::RemoveFieldsFrom(int first) {
  if (first < 0 || static_cast<std::size_t>(first) >= fields_.size()) return;
  for (std::size_t i = static_cast<std::size_t>(first); i < controls_.size(); ++i) {
    const FieldControls& controls = controls_[i];
    // The edit may be the one whose event is under way: it stops committing, and goes later.
    controls.edit->removeEventFilter(this);
    controls.edit->setProperty(kCommits, false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{controls.edit, controls.unitBox, controls.label, controls.caption}) {
      if (control == nullptr) continue;
      control->hide();
      control->deleteLater();
    }
  }
  controls_.resize(static_cast<std::size_t>(first));
  fields_.resize(static_cast<std::size_t>(first));
}

void OpticsWindow::CreateMediumMenu(MediumClient& client, SharedIndexDialog* dialog, const MediumMenuSetup& setup) {
  medium_ = new MediumMenu(*this, client, dialog, setup);
}

void OpticsWindow::CreatePlotPane() {
  // The pane and its charts are made the first time they are to be seen: most windows start
  // hidden, and the program's start should not pay for charts nobody looks at.
  QWidget* fieldsPart = takeCentralWidget();
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("PlotArea"));
  plotLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, central);
  plotLayout_->setContentsMargins(0, 0, 0, 0);
  plotLayout_->addWidget(fieldsPart, 0, Qt::AlignTop);
  setCentralWidget(central);

  plotItem_ = menuBar()->addAction(QStringLiteral("plot"));
  plotItem_->setObjectName(QStringLiteral("PlotItem"));
  plotItem_->setCheckable(true);
  plotItem_->setShortcut(QKeySequence(Qt::Key_F9));
  plotItem_->setToolTip(QStringLiteral("Show or hide the plot (F9)"));
  plotItem_->setChecked(link_ != nullptr && link_->PlotShown(objectName()));
  // Toggled, not triggered: the key, a click and the accessible toggle all change the state.
  connect(plotItem_, &QAction::toggled, this, [this](bool shown) {
    ShowPlot(shown);
    if (link_ != nullptr) link_->RememberPlotShown(objectName(), shown);
  });
}

void OpticsWindow::CreateHelpItem(const char* section) {
  menuBar()->addAction(copyTableItem_);
  // A top-level item of a menu bar shows no key of its own, so its caption names it.
  helpItem_ = menuBar()->addAction(QStringLiteral("help (F1)"));
  helpItem_->setObjectName(QStringLiteral("HelpItem"));
  helpItem_->setShortcut(QKeySequence(Qt::Key_F1));
  helpItem_->setToolTip(QStringLiteral("How this window calculates, with its sources and limits (F1)"));
  helpItem_->setEnabled(link_ != nullptr);
  connect(helpItem_, &QAction::triggered, this, [this, section = QString::fromUtf8(section)] {
    if (link_ != nullptr) link_->ShowHelpAt(section);
  });
}

PlotView* OpticsWindow::EnsurePlotPane() {
  if (plotPane_ != nullptr) return plotPane_;
  QString why;
  const PlotLibrary* charts = LoadPlotLibrary(why);
  if (charts == nullptr) {
    SetStatusText(QStringLiteral("The plot cannot be shown: %1").arg(why));
    return nullptr;
  }
  plotLayout_->setSpacing(kPlotSpacing);
  plotPane_ = charts->createPane(plotLayout_->parentWidget(), Qt::Vertical,
                                 [this](const QString& failure) { SetStatusText(failure); });
  plotPane_->Widget()->hide();
  plotLayout_->addWidget(plotPane_->Widget());

  plotTimer_ = new QTimer(this);
  plotTimer_->setSingleShot(true);
  plotTimer_->setInterval(0);
  connect(plotTimer_, &QTimer::timeout, this, &OpticsWindow::RedrawPlot);
  return plotPane_;
}

void OpticsWindow::ShowPlot(bool shown) {
  if (!shown) {
    if (plotPane_ != nullptr) plotPane_->Widget()->hide();
    return;
  }
  // A hidden window shows its plot when it is shown itself.
  if (!isVisible()) return;
  PlotView* pane = EnsurePlotPane();
  if (pane == nullptr) return;
  if (!pane->Widget()->isHidden()) {
    RedrawPlot();
    return;
  }
  std::vector<physics::Plot> plots = Plots();
  // Drawn before it shows, so that its charts show with it and the window knows its new size.
  ArrangePlot(static_cast<int>(plots.size()));
  plotTimer_->stop();
  pane->SetPlots(std::move(plots));
  pane->Widget()->show();
  KeepOnScreen();
}

void OpticsWindow::ArrangePlot(int charts) {
  // The room is what the screen has less what the window takes around its fields: its frame, the
  // menu bar and the status line.
  QWidget* fieldsPart = plotLayout_->itemAt(0)->widget();
  const QSize fields = fieldsPart->sizeHint();
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize around = sizeHint() - centralWidget()->sizeHint();
  const QSize room = screen()->availableGeometry().size() - frame - around;
  const PlotPlacement placement = PlacePlot(room, fields, charts);
  plotLayout_->setDirection(placement.below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  plotLayout_->setAlignment(fieldsPart, placement.below ? Qt::AlignLeft : Qt::AlignTop);
  plotPane_->Arrange(placement.charts, placement.chart);
}

void OpticsWindow::KeepOnScreen() {
  // The window is about to take the size of its contents (the platform may resize it later); it
  // moves back into the screen's free area where it would grow past an edge, and one larger than
  // that area keeps its top left corner inside.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  layout()->activate();
  const QRect area = screen()->availableGeometry();
  const QRect frame(frameGeometry().topLeft(), frameGeometry().size() - geometry().size() + sizeHint());
  QPoint corner = frame.topLeft();
  corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frame.width())));
  corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frame.height())));
  if (corner != frame.topLeft()) move(corner);
}

void OpticsWindow::PlotStale() {
  if (plotTimer_ != nullptr && plotPane_->Widget()->isVisible()) plotTimer_->start();
}

void OpticsWindow::RedrawPlot() {
  if (plotPane_ == nullptr || !plotPane_->Widget()->isVisible()) return;
  plotTimer_->stop();
  plotPane_->SetPlots(Plots());
}

QString OpticsWindow::WritePlot(const QString& path) {
  const std::vector<physics::Plot> plots = Plots();
  if (plots.empty()) return QStringLiteral("This window has no plot.");
  QString why;
  const PlotLibrary* charts = LoadPlotLibrary(why);
  if (charts == nullptr) return QStringLiteral("The file %1 was not saved: %2").arg(path, why);
  return charts->writeFile(plots, path, IsDark(palette()));
}

void OpticsWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (plotItem_ != nullptr && plotItem_->isChecked()) ShowPlot(true);
}

void OpticsWindow::FixSize() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

const OpticsWindow::FieldControls* OpticsWindow::Controls(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= controls_.size()) return nullptr;
  return &controls_[static_cast<std::size_t>(index)];
}

TLinkedField& OpticsWindow::FieldAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= fields_.size()) {
    throw std::out_of_range("no field " + std::to_string(index) + " in " + objectName().toStdString());
  }
  return *fields_[static_cast<std::size_t>(index)];
}

QLineEdit* OpticsWindow::FieldEdit(int index) const {
  const FieldControls* controls = Controls(index);
  return controls != nullptr ? controls->edit : nullptr;
}

QComboBox* OpticsWindow::FieldUnitBox(int index) const {
  const FieldControls* controls = Controls(index);
  return controls != nullptr ? controls->unitBox : nullptr;
}

QLabel* OpticsWindow::FieldLabel(int index) const {
  const FieldControls* controls = Controls(index);
  return controls != nullptr ? controls->label : nullptr;
}

QLabel* OpticsWindow::FieldCaption(int index) const {
  const FieldControls* controls = Controls(index);
  return controls != nullptr ? controls->caption : nullptr;
}

void OpticsWindow::SetFieldEnabled(int index, bool enabled) {
  const FieldControls* controls = Controls(index);
  if (controls == nullptr) return;
  for (QWidget* widget :
       std::initializer_list<QWidget*>{controls->edit, controls->unitBox, controls->label, controls->caption}) {
    if (widget != nullptr) widget->setEnabled(enabled);
  }
}

std::optional<double> OpticsWindow::ModelValue(int index) {
  return model_ != nullptr ? model_->FieldValue(index) : std::nullopt;
}

bool OpticsWindow::EveryFieldShowsModel() {
  for (int index = 0; index < FieldCount(); ++index) {
    if (!FollowsModel(index)) continue;
    const std::optional<double> value = model_->FieldValue(index);
    if (!value || !FieldAt(index).Accepts(*value)) return false;
  }
  return true;
}

bool OpticsWindow::TakeModelChange(const std::function<bool()>& change) {
  if (model_ == nullptr) return change();
  model_->Keep();
  if (change() && (starting_ || EveryFieldShowsModel())) return true;
  model_->Restore();
  return false;
}

void OpticsWindow::FieldChanged(TLinkedField& field) {
  const int index = field.FieldIndex();
  const double value = field.Value();
  if (!TakeModelChange([this, index, value] { return model_->Update(index, value); })) {
    // Nothing changes but the field, which shows its previous value again.
    field.Revert();
    return;
  }
  ModelTaken(index);
  RecomputeDependents(index);
  if (FollowsLaser()) GiveLaser();
}

void OpticsWindow::ShowModel(TLinkedField& field) {
  const int index = field.FieldIndex();
  if (const std::optional<double> value = ModelValue(index)) static_cast<void>(field.SetValue(field.FromSi(*value)));
  FieldShown(index);
}

void OpticsWindow::RecomputeDependents(int index) {
  // Recompute ends in SetValue, which never calls Changed: the propagation is one level deep.
  for (const int dependent : FieldAt(index).DependentIndices()) FieldAt(dependent).Recompute();
}

void OpticsWindow::SetStartValues(std::initializer_list<StartValue> starts) {
  starting_ = true;
  for (const StartValue& start : starts) {
    TLinkedField& field = FieldAt(start.field);
    static_cast<void>(field.SetValue(start.value));
    field.Changed();
  }
  starting_ = false;
  if (model_ != nullptr && !EveryFieldShowsModel()) {
    throw std::logic_error("the start values of " + objectName().toStdString() + " leave a field unable to show them");
  }
}

FieldGroup OpticsWindow::PlaceFieldGroup(QWidget* parent, const QString& title, std::initializer_list<int> indices,
                                         const FieldRowColumns& columns) {
  auto* box = new QGroupBox(title, parent);
  box->setAccessibleName(title);
  auto* grid = new QGridLayout(box);
  int row = 0;
  for (const int index : indices) PlaceFieldRow(*grid, row++, index, columns);
  return {box, grid};
}

void OpticsWindow::PlaceFieldRow(QGridLayout& grid, int row, int index, const FieldRowColumns& columns) {
  int column = columns.firstColumn;
  if (columns.captions) {
    if (QLabel* caption = FieldCaption(index)) grid.addWidget(caption, row, column);
    ++column;
  }
  if (columns.symbols) {
    if (QLabel* symbol = FieldLabel(index)) grid.addWidget(symbol, row, column);
    ++column;
  }
  QLineEdit* edit = FieldEdit(index);
  edit->setMinimumWidth(columns.editWidth);
  grid.addWidget(edit, row, column);
  if (QComboBox* unitBox = FieldUnitBox(index)) grid.addWidget(unitBox, row, column + 1);
}

void OpticsWindow::AddChoiceList(std::string_view name, QComboBox* box) {
  choiceLists_.emplace_back(name, box);
  connect(box, &QComboBox::activated, this,
          [this, box, target = ChoiceTarget(name)](int item) { NoteWork(target, box->itemText(item).toStdString()); });
  // The drop-down list a screen reader enters is named like the list itself.
  if (box->accessibleName().isEmpty())
    box->setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  box->view()->setAccessibleName(box->accessibleName());
}

QComboBox* OpticsWindow::ChoiceList(std::string_view name) const {
  for (const auto& [listName, box] : choiceLists_) {
    if (listName == name) return box;
  }
  return nullptr;
}

std::vector<std::string> OpticsWindow::ChoiceListNames() const {
  std::vector<std::string> names;
  for (const auto& entry : choiceLists_) names.push_back(entry.first);
  return names;
}

std::vector<NamedText> OpticsWindow::OutputTexts() const {
  std::vector<NamedText> texts;
  if (statusLabel_ != nullptr) texts.push_back({QStringLiteral("status"), statusLabel_->text()});
  if (!note_.isEmpty()) texts.push_back({QStringLiteral("note"), note_});
  return texts;
}

void OpticsWindow::ShowNote(QLineEdit* edit, const QString& note) {
  note_ = note;
  if (note.isEmpty()) return;
  // A tool tip at the field: it says what was taken, goes by itself, and leaves the status line
  // to the window.
  QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), note, edit, QRect(), kNoteMilliseconds);
}

void OpticsWindow::ShowFieldNote(int index, const QString& note) {
  if (QLineEdit* edit = FieldEdit(index)) ShowNote(edit, note);
}

QString OpticsWindow::StatusText() const { return statusLabel_ != nullptr ? statusLabel_->text() : QString(); }

void OpticsWindow::SetStatusText(const QString& text) {
  if (statusLabel_ == nullptr) {
    // A label of its own: the bar's temporary messages would give way to every menu hint.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusLabel_ = new QLabel(statusBar());
    statusLabel_->setObjectName(QStringLiteral("StatusText"));
    statusLabel_->setAccessibleName(QStringLiteral("status"));
    statusBar()->addWidget(statusLabel_, 1);
  }
  statusLabel_->setText(text);
}

QMenu* OpticsWindow::PopupFieldMenu(QLineEdit* edit, const QPoint& globalPos) {
  popupComponent_ = edit;
  QMenu* menu = PopupOf(edit);
  if (menu == nullptr) menu = PopupMenu1;
  menu->popup(globalPos);
  return menu;
}

void OpticsWindow::Edit1Change(QLineEdit* sender) {
  TLinkedField& field = FieldAt(TagOf(sender));
  const double fallback = fallback_ == EvaluationFallback::KeepValue ? field.Shown() : 0.0;
  const std::string text = sender->text().toStdString();
  const auto evaluate = [this](std::string_view expression) {
    const ValueOutcome outcome = engine_.EvaluateToValue(expression);
    return outcome.code == ErrorCode::Ok ? std::optional<double>(outcome.value) : std::nullopt;
  };
  const std::optional<double> value = ValueInSelectedUnit(text, field, evaluate, IsStatement);
  // Neither an error nor a rejected value is reported, but for a range the window explains: the
  // field shows what it keeps.
  const bool stored = field.SetValue(value.value_or(fallback));
  // A refused value, or a text that fails in a window keeping its value, changes nothing worth
  // redoing; kept, it would take the place of the field's last value that counts.
  if (stored && (value || fallback_ == EvaluationFallback::Zero)) {
    NoteWork("field " + std::to_string(field.FieldIndex()),
             FieldStepValue(field.SelectedUnit(), value.value_or(fallback)));
  }
  note_.clear();
  const QString why = value && !stored ? RefusalNote(field.FieldIndex()) : QString();
  if (!why.isEmpty()) {
    ShowNote(sender, why);
  } else if (value && !field.UnitNames().empty()) {
    const std::string unit = field.UnitNames()[static_cast<std::size_t>(field.SelectedUnit())];
    ShowNote(sender, QString::fromStdString(
                         EngineeringNumberNote(text, unit, field.UnitFactor(), FormatGeneral(*value, field.Digits()))));
  }
  field.Changed();
}

bool OpticsWindow::Edit1KeyPress(QLineEdit* sender, int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Edit1Change(sender);
    return true;
  }
  if (key == Qt::Key_Escape) {
    static_cast<void>(FieldAt(TagOf(sender)).SetValue(0));
    return true;
  }
  return false;
}

void OpticsWindow::ComboBox1Change(QComboBox* sender) {
  UnitChanged(TagOf(sender), sender->currentIndex());
  NoteWork("unit " + std::to_string(TagOf(sender)), std::to_string(sender->currentIndex()));
}

void OpticsWindow::UnitChanged(int index, int item) { FieldAt(index).SelectUnit(item); }

void OpticsWindow::PopupMenu1Popup() {
  const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
  for (QAction* paste : pasteItems_) paste->setEnabled(clipboardHasText);
}

void OpticsWindow::copy1Click() {
  if (QLineEdit* edit = PopupComponent()) QGuiApplication::clipboard()->setText(edit->text());
}

void OpticsWindow::paste1Click() {
  QLineEdit* edit = PopupComponent();
  if (edit == nullptr) return;
  edit->setText(QGuiApplication::clipboard()->text());
  Edit1Change(edit);
}

void OpticsWindow::copytocalculator1Click() {
  QLineEdit* edit = PopupComponent();
  if (edit == nullptr || link_ == nullptr) return;
  // The calculator does not read the ∞ a field shows: it gets the number it reads as that infinity.
  QString text = edit->text();
  for (const double infinity : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    if (text == QString::fromStdString(FieldText(infinity, 0))) text = QString::fromStdString(ValueAsInput(infinity));
  }
  link_->InsertIntoInputLine(text);
}

void OpticsWindow::MenuItem1Click() { copy1Click(); }

void OpticsWindow::MenuItem3Click() { copytocalculator1Click(); }

void OpticsWindow::NoteWork(std::string target, std::string value) {
  work_.Note(std::move(target), std::move(value));
  if (link_ != nullptr) link_->WorkChanged();
}

namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

QStringList OpticsWindow::ReplayWork(std::span<const WorkStep> steps) {
  QStringList skipped;
  for (const WorkStep& step : steps) {
    const std::string_view target = step.target;
    if (target.starts_with("field ")) {
      const std::optional<int> index = WholeNumber(target.substr(6));
      const std::optional<FieldStep> typed = ParseFieldStep(step.value);
      if (!index || !typed || *index >= FieldCount() || FieldEdit(*index)->isReadOnly()) continue;
      TLinkedField& field = FieldAt(*index);
      const bool hasUnit = typed->unit < static_cast<int>(field.UnitNames().size());
      if (typed->unit != 0 && !hasUnit) continue;
      // A value the field would refuse leaves it, and its unit, as they are.
      if (!field.Accepts(hasUnit ? field.ToSiIn(typed->unit, typed->value) : typed->value)) continue;
      // The unit it was typed in is picked as the user picked it: a window whose unit lists mean
      // more than a factor (decibel scales) does what it did then.
      if (hasUnit && field.SelectedUnit() != typed->unit) {
        if (QComboBox* box = FieldUnitBox(*index)) box->setCurrentIndex(typed->unit);
        UnitChanged(*index, typed->unit);
      }
      static_cast<void>(field.SetValue(typed->value));
      field.Changed();
      NoteWork(step.target, step.value);
    } else if (target.starts_with("unit ")) {
      const std::optional<int> index = WholeNumber(target.substr(5));
      const std::optional<int> item = WholeNumber(step.value);
      QComboBox* box = index && *index < FieldCount() ? FieldUnitBox(*index) : nullptr;
      if (box == nullptr || !item || *item >= box->count() || !box->isEnabled()) continue;
      box->setCurrentIndex(*item);
      ComboBox1Change(box);
    } else if (target.starts_with(kChoicePrefix)) {
      const std::string_view list = target.substr(kChoicePrefix.size());
      QComboBox* box = ChoiceList(list);
      if (box == nullptr || !box->isEnabled()) continue;
      const QString name = QString::fromStdString(step.value);
      const int item = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (item < 0 || !IsChoosable(box, item)) {
        skipped << QStringLiteral("the %1 \"%2\" in %3 is no longer in its list")
                       .arg(QString::fromUtf8(list.data(), static_cast<qsizetype>(list.size())), name, windowTitle());
        continue;
      }
      box->setCurrentIndex(item);
      Q_EMIT box->activated(item);
    } else if (target.starts_with(kListPlacePrefix)) {
      // Kept by its place by an earlier version.
      QComboBox* box = ChoiceList(target.substr(kListPlacePrefix.size()));
      const std::optional<int> item = WholeNumber(step.value);
      if (box == nullptr || !item || *item >= box->count() || !box->isEnabled()) continue;
      box->setCurrentIndex(*item);
      Q_EMIT box->activated(*item);
    } else if (target == "medium" && medium_ != nullptr) {
      medium_->Replay(step.value);
    } else if (target == "follow" && (step.value == "on" || step.value == "off")) {
      SetFollowLaser(step.value == "on");
    } else {
      skipped << ReplayOwnStep(step);
    }
  }
  WorkReplayed();
  return skipped;
}

void OpticsWindow::CopyTable() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(TableTsv(WindowTable(*this))));
}

bool OpticsWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit != nullptr && edit->property(kCommits).toBool()) {
    if (event->type() == QEvent::KeyPress && Edit1KeyPress(edit, static_cast<QKeyEvent*>(event)->key())) {
      return true;
    }
    if (event->type() == QEvent::FocusOut) {
      // Opening a pop-up menu or switching to another window does not leave the edit; the
      // commit comes when the focus moves on inside this window.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) Edit1Change(edit);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace korvalin::fields
