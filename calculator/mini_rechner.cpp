// The mini window: its input line feeds the calculator's calculation loop and shows the outcome.
#include "calculator/mini_rechner.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculator/accessible_views.hpp"
#include "calculator/help_key.hpp"
#include "calculator/input_rules.hpp"
#include "calculator/rechner.hpp"
#include "calculator/result_preview.hpp"
#include "fields/name_completer.hpp"

namespace korvalin::calculator {
namespace {

// A small window with an arrow out of its corner: back to the full-size calculator. Drawn large,
// so it stays sharp when the screen scales it up.
QIcon ReturnIcon() {
  constexpr int kSize = 64;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kSize / 24.0, kSize / 24.0);
  const QColor ink(0x3a, 0x3f, 0x47);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xdd, 0xe8, 0xf4));
  p.drawRoundedRect(QRectF(3, 9, 12, 12), 1.5, 1.5);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(3, 12.5), QPointF(15, 12.5));
  p.setPen(QPen(QColor(0x3d, 0x7a, 0xb8), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(10.5, 13.5), QPointF(20.5, 3.5));
  QPainterPath head;
  head.moveTo(14, 3.5);
  head.lineTo(20.5, 3.5);
  head.lineTo(20.5, 10);
  p.drawPath(head);
  return QIcon(pixmap);
}

}  // namespace

TForm5::TForm5(TRechner& rechner, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      rechner_(rechner) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Korvalin mini"));
  createControls();
  AddHelpKey(*this, rechner_, kCalculatorHelpHeading);
  resize(320, sizeHint().height());
}

void TForm5::createControls() {
  BitBtn1 = new QPushButton(ReturnIcon(), QString(), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setToolTip(QStringLiteral("return to regular window"));
  BitBtn1->setAccessibleName(BitBtn1->toolTip());
  BitBtn1->setFocusPolicy(Qt::NoFocus);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(windowTitle());
  Edit1->installEventFilter(this);
  // After the window's filter: the open completion list sees the keys first.
  new fields::NameCompleter(*Edit1);

  BitBtn4 = new QPushButton(QStringLiteral("C"), this);
  BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
  BitBtn4->setToolTip(QStringLiteral("new expression"));
  BitBtn4->setFocusPolicy(Qt::NoFocus);
  // As narrow as its letter: the whole window is hardly more than the input line.
  BitBtn4->setFixedWidth(BitBtn4->sizeHint().height() + 4);
  BitBtn1->setFixedWidth(BitBtn4->width());

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(3, 3, 3, 3);
  column->setSpacing(1);
  auto* layout = new QHBoxLayout;
  layout->setSpacing(3);
  layout->addWidget(BitBtn1);
  layout->addWidget(Edit1, 1);
  layout->addWidget(BitBtn4);
  column->addLayout(layout);
  // The same preview as under the calculator's line, turned on and off with it.
  column->addWidget(new ResultPreview(
      *Edit1, [this] { return rechner_.PreviewFormat(); }, this));

  connect(Edit1, &QLineEdit::textChanged, this, &TForm5::Edit1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm5::BitBtn4Click);
}

void TForm5::TakeInput(const QString& text) {
  Edit1->setText(text);
  Edit1Change();  // also when the text was already there
  Edit1->end(false);
  Edit1->setFocus();
}

void TForm5::Edit1Change() { rechner_.CurrentExpression = Edit1->text(); }

bool TForm5::Edit1Complete(const QKeyEvent& key) {
  switch (InputKeyCommand(key.key(), key.modifiers())) {
    case InputCommand::Calculate:
      rechner_.DoCalculation();
      Edit1->setText(rechner_.InputText());
      // Unlike the calculator's own line, the caret always goes to the end.
      Edit1->end(false);
      return true;
    case InputCommand::Clear:
      Edit1->clear();
      Edit1->setFocus();
      return true;
    case InputCommand::DefineVariable:
      StartVariableDefinition(*Edit1, Edit1->text());
      return true;
    case InputCommand::None:
      return false;
  }
  return false;
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress && Edit1Complete(static_cast<const QKeyEvent&>(*event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm5::BitBtn4Click() {
  Edit1->clear();
  Edit1->setFocus();
}

void TForm5::BitBtn1Click() { close(); }

void TForm5::closeEvent(QCloseEvent* event) {
  // However the mini window goes (its return button, or a window manager's shortcut, since it has
  // no close box), the calculator comes back: it is hidden while this window is open.
  QWidget::closeEvent(event);
  rechner_.show();
  rechner_.raise();
  rechner_.activateWindow();
}

}  // namespace korvalin::calculator
