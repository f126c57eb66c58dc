// The index dialog: an edit that takes a refractive index of at least 1, Ok and Cancel.
#include "fields/index_dialog.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "fields/core/number_text.hpp"
#include "physics/air_index.hpp"

namespace korvalin::fields {
namespace {

QString IndexText(double n) { return QString::fromStdString(FormatGeneral(n, 15, ExponentLetter::Upper)); }

}  // namespace

std::optional<double> AcceptableIndex(std::string_view text) {
  const std::optional<double> n = ParseStandardNumber(text);
  // An infinite index would make the speed of light 0 and every wavelength vanish.
  if (!n || !physics::IsPhysicalIndex(*n)) return std::nullopt;
  return n;
}

TIndexForm::TIndexForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IndexForm"));
  setWindowTitle(QStringLiteral("Enter new index of refraction ..."));
  // A title but no title-bar buttons: the dialog ends only through Ok or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(QStringLiteral("index of refraction"));
  Edit1->installEventFilter(this);
  OKButton = new QPushButton(QStringLiteral("Ok"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  // Enter belongs to the edit's own handling, never to a default button.
  OKButton->setAutoDefault(false);
  CancelButton->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Edit1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Edit1->setMinimumWidth(260);

  connect(Edit1, &QLineEdit::textChanged, this, &TIndexForm::Edit1Change);
  connect(OKButton, &QPushButton::clicked, this, &TIndexForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TIndexForm::CancelButtonClick);
  Edit1Change();
}

void TIndexForm::TellIndex(double n) {
  index_ = n;
  if (Edit1->text().isEmpty()) Edit1->setText(IndexText(index_));
}

void TIndexForm::reject() { CancelButtonClick(); }

void TIndexForm::Edit1Change() { OKButton->setEnabled(AcceptableIndex(Edit1->text().toStdString()).has_value()); }

void TIndexForm::OKButtonClick() {
  const std::optional<double> n = AcceptableIndex(Edit1->text().toStdString());
  if (!OKButton->isEnabled() || !n) return;
  index_ = *n;
  Edit1->setText(IndexText(index_));
  accept();
}

void TIndexForm::CancelButtonClick() {
  Edit1->setText(IndexText(index_));
  QDialog::reject();
}

bool TIndexForm::Edit1KeyPress(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    OKButtonClick();
    return true;
  }
  if (key == Qt::Key_Escape) {
    CancelButtonClick();
    return true;
  }
  return false;
}

bool TIndexForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress && Edit1KeyPress(static_cast<QKeyEvent*>(event)->key())) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

SharedIndexDialog::SharedIndexDialog() = default;
SharedIndexDialog::~SharedIndexDialog() = default;

TIndexForm& SharedIndexDialog::Get() {
  if (!dialog_) dialog_ = std::make_unique<TIndexForm>();
  return *dialog_;
}

}  // namespace korvalin::fields
