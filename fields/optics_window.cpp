#include "fields/optics_window.hpp"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <memory>

#include "engine/service.hpp"
#include "fields/calculator_link.hpp"
#include "fields/linked_field.hpp"
#include "fields/medium_menu.hpp"

namespace korvalin::fields {
namespace {

// The general-purpose tag of a field's controls holds the field's index.
constexpr const char* kTag = "tag";
constexpr const char* kCommits = "korvalinCommits";
constexpr const char* kPopup = "korvalinPopup";

class LineEditView final : public EditView {
 public:
  explicit LineEditView(QLineEdit* edit) : edit_(edit) {}
  void SetTag(int tag) override { edit_->setProperty(kTag, tag); }
  void SetText(const std::string& text) override {
    if (edit_) edit_->setText(QString::fromStdString(text));
  }

 private:
  QPointer<QLineEdit> edit_;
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

}  // namespace

OpticsWindow::OpticsWindow(EvaluationFallback fallback, CalculatorLink* link, QWidget* parent)
    : QMainWindow(parent), fallback_(fallback), link_(link) {
  createActions();
}

OpticsWindow::~OpticsWindow() = default;

void OpticsWindow::createActions() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  copy1 = PopupMenu1->addAction(QStringLiteral("copy"));
  copy1->setObjectName(QStringLiteral("copy1"));
  paste1 = PopupMenu1->addAction(QStringLiteral("paste"));
  paste1->setObjectName(QStringLiteral("paste1"));
  copytocalculator1 = PopupMenu1->addAction(QStringLiteral("copy to calculator"));
  copytocalculator1->setObjectName(QStringLiteral("copytocalculator1"));
  connect(PopupMenu1, &QMenu::aboutToShow, this, &OpticsWindow::PopupMenu1Popup);
  connect(copy1, &QAction::triggered, this, &OpticsWindow::copy1Click);
  connect(paste1, &QAction::triggered, this, &OpticsWindow::paste1Click);
  connect(copytocalculator1, &QAction::triggered, this, &OpticsWindow::copytocalculator1Click);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  MenuItem1 = PopupMenu2->addAction(QStringLiteral("copy"));
  MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
  MenuItem3 = PopupMenu2->addAction(QStringLiteral("copy to calculator"));
  MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
  connect(MenuItem1, &QAction::triggered, this, &OpticsWindow::MenuItem1Click);
  connect(MenuItem3, &QAction::triggered, this, &OpticsWindow::MenuItem3Click);
}

QLineEdit* OpticsWindow::CreateFieldEdit(const char* objectName, const QString& hint, const FieldEditStyle& style) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QLatin1String(objectName));
  edit->setToolTip(hint);
  edit->setAccessibleName(hint);
  edit->setReadOnly(style.readOnly);
  if (style.readOnly) edit->setCursor(Qt::ArrowCursor);
  if (!style.tabStop) edit->setFocusPolicy(Qt::ClickFocus);
  edit->setProperty(kCommits, style.commits);
  edit->setProperty(kPopup, static_cast<int>(style.popup));
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, this,
          [this, edit](const QPoint& at) { PopupFieldMenu(edit, edit->mapToGlobal(at)); });
  edit->installEventFilter(this);
  return edit;
}

QComboBox* OpticsWindow::CreateUnitBox(const char* objectName, const QString& hint, bool sharedHandler) {
  auto* box = new QComboBox(this);
  box->setObjectName(QLatin1String(objectName));
  box->setAccessibleName(hint + QStringLiteral(" unit"));
  box->setCursor(Qt::PointingHandCursor);
  // activated, not currentIndexChanged: only the user's pick re-expresses the field; windows
  // that select a unit themselves call SelectUnit on their own.
  if (sharedHandler) connect(box, &QComboBox::activated, this, [this, box] { ComboBox1Change(box); });
  return box;
}

void OpticsWindow::InitField(TLinkedField& field, int index, QLineEdit* edit, QComboBox* unitBox,
                             std::string_view rangeText, int digits, int defaultUnit, std::string_view unitTableText,
                             std::string_view dependentsText) {
  std::unique_ptr<UnitListView> unitView;
  if (unitBox != nullptr) unitView = std::make_unique<ComboBoxView>(unitBox);
  field.Init(index, std::make_unique<LineEditView>(edit), std::move(unitView), rangeText, digits, defaultUnit,
             unitTableText, dependentsText);
  const auto slot = static_cast<std::size_t>(index);
  if (edits_.size() <= slot) {
    edits_.resize(slot + 1, nullptr);
    unitBoxes_.resize(slot + 1, nullptr);
  }
  edits_[slot] = edit;
  unitBoxes_[slot] = unitBox;
}

void OpticsWindow::CreateMediumMenu(MediumClient& client, TIndexForm& dialog, const MediumMenuSetup& setup) {
  medium_ = new MediumMenu(*this, client, dialog, setup);
}

void OpticsWindow::FixSize() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* OpticsWindow::FieldEdit(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= edits_.size()) return nullptr;
  return edits_[static_cast<std::size_t>(index)];
}

QComboBox* OpticsWindow::FieldUnitBox(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= unitBoxes_.size()) return nullptr;
  return unitBoxes_[static_cast<std::size_t>(index)];
}

QComboBox* OpticsWindow::ChoiceList(std::string_view) const { return nullptr; }

std::vector<NamedText> OpticsWindow::OutputTexts() const {
  if (statusLabel_ == nullptr) return {};
  return {{QStringLiteral("status"), statusLabel_->text()}};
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
  QMenu* menu =
      static_cast<FieldPopup>(edit->property(kPopup).toInt()) == FieldPopup::CopyOnly ? PopupMenu2 : PopupMenu1;
  menu->popup(globalPos);
  return menu;
}

void OpticsWindow::Edit1Change(QLineEdit* sender) {
  TLinkedField& field = FieldAt(TagOf(sender));
  const double fallback = fallback_ == EvaluationFallback::KeepValue ? field.Value() / field.UnitFactor() : 0.0;
  const ValueOutcome outcome = EvaluateToValue(sender->text().toStdString());
  // Neither an error nor a rejected value is reported: the field shows what it keeps.
  static_cast<void>(field.SetValue(outcome.code == ErrorCode::Ok ? outcome.value : fallback));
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

void OpticsWindow::ComboBox1Change(QComboBox* sender) { FieldAt(TagOf(sender)).SelectUnit(sender->currentIndex()); }

void OpticsWindow::PopupMenu1Popup() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  paste1->setEnabled(!clipboard->text().isEmpty());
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
  if (edit != nullptr && link_ != nullptr) link_->InsertIntoInputLine(edit->text());
}

void OpticsWindow::MenuItem1Click() { copy1Click(); }

void OpticsWindow::MenuItem3Click() { copytocalculator1Click(); }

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
