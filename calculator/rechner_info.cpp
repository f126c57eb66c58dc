// The About and help window: its head, the help text with its address links, and the address menu.
#include "calculator/rechner_info.hpp"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <array>

#include "calculator/accessible_views.hpp"
#include "calculator/help_text.hpp"
#include "calculator/maker_info.hpp"
#include "calculator/maker_logo.hpp"
#include "calculator/qt_text.hpp"
#include "calculator/settings_store.hpp"

namespace korvalin::calculator {
namespace {

QFont Scaled(QFont font, double factor, bool bold) {
  font.setPointSizeF(font.pointSizeF() * factor);
  font.setBold(bold);
  return font;
}

// Where the text anchored under name begins; -1 where no text is.
int AnchorPosition(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (fragment.fragment().charFormat().anchorNames().contains(name)) return fragment.fragment().position();
    }
  }
  return -1;
}

}  // namespace

HelpDesktop StandardHelpDesktop() {
  return {[](const QUrl& address) { QDesktopServices::openUrl(address); },
          [](QMenu& menu, const QPoint& globalPos) { menu.popup(globalPos); }};
}

TForm2::TForm2(std::span<const fields::WindowHelp> windows, HelpDesktop desktop, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(std::move(desktop)) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("About Korvalin"));
  setMinimumSize(592, 378);
  createActions();
  createHead();
  createHelpText(windows);
  resize(740, 580);
}

void TForm2::createActions() {
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  using Handler = void (TForm2::*)();
  struct Item {
    const char* name;
    Handler handler;
  };
  static constexpr std::array<Item, kMakerAddresses.size()> kItems = {{
      {"visitSite1", &TForm2::visitSite1Click},
      {"visitSite2", &TForm2::visitSite2Click},
      {"visitSite3", &TForm2::visitSite3Click},
      {"eMailTo1", &TForm2::eMailTo1Click},
      {"eMailTo2", &TForm2::eMailTo2Click},
      {"eMailTo3", &TForm2::eMailTo3Click},
      {"eMailTo4", &TForm2::eMailTo4Click},
  }};
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    QAction* item = PopupMenu2->addAction(FromLatin1(kMakerAddresses[i].caption));
    item->setObjectName(QString::fromLatin1(kItems[i].name));
    connect(item, &QAction::triggered, this, kItems[i].handler);
    if (i == 2) PopupMenu2->addSeparator();
  }
}

QLabel* TForm2::addLabel(const char* name, const QString& text) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::fromLatin1(name));
  label->installEventFilter(this);
  return label;
}

void TForm2::createHead() {
  Image1 = new MakerLogo(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setToolTip(QStringLiteral("click for more info"));
  Image1->setAccessibleName(Image1->toolTip());
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->installEventFilter(this);

  // The title reads "Scientific & Optics"; a label shows an ampersand as it stands.
  Label4 = addLabel("Label4", QStringLiteral("Scientific & Optics"));
  Label4->setFont(Scaled(font(), 1.3, true));
  Label1 = addLabel("Label1", QStringLiteral("Calculator"));
  Label1->setFont(Scaled(font(), 2.2, true));
  Label3 = addLabel("Label3", QString::fromLatin1(kVersionText));
  label2 = addLabel("label2", FromLatin1(kAuthorLine));
  for (QLabel* title : {Label4, Label1}) title->setStyleSheet(QStringLiteral("color: #1c3f6e;"));

  Label6 = addLabel("Label6", FromLatin1(kMakerCompany));
  Label6->setFont(Scaled(font(), 1.0, true));
  Label7 = addLabel("Label7", FromLatin1(kMakerStreet));
  Label8 = addLabel("Label8", FromLatin1(kMakerTown));
  Label5 = addLabel("Label5", FromLatin1(kMakerAddresses[0].shown));
  Label5->setForegroundRole(QPalette::Link);
  Label5->setCursor(Qt::PointingHandCursor);

  // The logo, the author, the version and the web address also offer the address menu.
  for (QWidget* widget : std::initializer_list<QWidget*>{Image1, label2, Label3, Label5}) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& at) { PopUpAddresses(widget->mapToGlobal(at)); });
  }

  auto* Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::StyledPanel);
  Bevel1->setFrameShadow(QFrame::Sunken);
  auto* titles = new QVBoxLayout(Bevel1);
  titles->setContentsMargins(12, 6, 12, 6);
  titles->setSpacing(0);
  titles->addWidget(Label4);
  titles->addWidget(Label1);
  titles->addSpacing(4);
  titles->addWidget(Label3);
  titles->addWidget(label2);

  auto* maker = new QVBoxLayout;
  maker->setSpacing(1);
  maker->addStretch(1);
  for (QLabel* label : {Label6, Label7, Label8, Label5}) maker->addWidget(label, 0, Qt::AlignRight);
  maker->addStretch(1);

  auto* head = new QHBoxLayout;
  head->setSpacing(12);
  head->addWidget(Image1, 0, Qt::AlignVCenter);
  head->addWidget(Bevel1);
  head->addStretch(1);
  head->addLayout(maker);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(head);
  // The text browser is added by createHelpText, below the head.
}

void TForm2::createHelpText(std::span<const fields::WindowHelp> windows) {
  RichEdit1 = new DocumentView(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setAccessibleName(QStringLiteral("help text"));
  NameScrollBars(*RichEdit1);
  // Every link opens the address menu; none is followed inside the text.
  RichEdit1->setOpenLinks(false);
  RichEdit1->setOpenExternalLinks(false);
  RichEdit1->document()->setUndoRedoEnabled(false);
  RichEdit1->setHtml(HelpHtml(windows));
  // A selection stays as visible as it was when the text loses the focus.
  QPalette keepSelection = RichEdit1->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
  }
  RichEdit1->setPalette(keepSelection);
  RichEdit1->installEventFilter(this);
  connect(RichEdit1, &QTextBrowser::anchorClicked, this, &TForm2::RichEdit1LinkAction);
  static_cast<QVBoxLayout*>(layout())->addWidget(RichEdit1, 1);
}

void TForm2::SetVersion(const QString& version) { Label3->setText(version); }

void TForm2::ScrollTo(const QString& place) {
  RichEdit1->setFocus();
  int at = AnchorPosition(*RichEdit1->document(), place);
  if (at < 0) {
    const QTextCursor found = RichEdit1->document()->find(place, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return;
    at = found.selectionStart();
  }
  QTextCursor caret = RichEdit1->textCursor();
  caret.setPosition(at);
  RichEdit1->setTextCursor(caret);
  // Making the caret visible scrolls only as far as needed; the line is meant to head the view,
  // as far as the text can scroll, with the text's margin above it.
  QScrollBar* bar = RichEdit1->verticalScrollBar();
  bar->setValue(bar->value() + RichEdit1->cursorRect().top() - qRound(RichEdit1->document()->documentMargin()));
}

void TForm2::SetLinks(const QString& text) {
  if (text.isEmpty()) return;
  QTextCharFormat link;
  link.setAnchor(true);
  link.setAnchorHref(text);
  link.setForeground(palette().link());
  link.setFontUnderline(true);
  const QTextDocument* document = RichEdit1->document();
  for (QTextCursor found = document->find(text, 0, QTextDocument::FindCaseSensitively); !found.isNull();
       found = document->find(text, found, QTextDocument::FindCaseSensitively)) {
    found.mergeCharFormat(link);
  }
}

void TForm2::FormActivate() {
  for (const MakerAddress& address : kMakerAddresses) SetLinks(FromLatin1(address.shown));
}

void TForm2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_ && screen() != nullptr) {
    placed_ = true;
    move(screen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  // Also on showing: a desktop without a window manager never activates the window.
  FormActivate();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == RichEdit1 && event->type() == QEvent::KeyPress &&
      RichEdit1KeyPress(static_cast<const QKeyEvent&>(*event))) {
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Image1 || watched == Label5 || watched == Label6 || watched == Label7 || watched == Label8) {
      Image1Click();
      return true;
    }
    if (watched == Label4 || watched == Label1 || watched == Label3 || watched == label2) {
      Label4Click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm2::RichEdit1KeyPress(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (key.key() != Qt::Key_C || held != Qt::NoModifier) return false;
  RichEdit1->selectAll();
  RichEdit1->copy();
  return true;
}

void TForm2::RichEdit1LinkAction() { PopUpAddresses(QCursor::pos()); }

void TForm2::Image1Click() {
  ScrollTo(QStringLiteral("About Zentrik"));
  PopUpAddresses(QCursor::pos());
}

void TForm2::Label4Click() { ScrollTo(QStringLiteral("GENERAL")); }

void TForm2::PopUpAddresses(const QPoint& globalPos) { desktop_.popup(*PopupMenu2, globalPos); }

void TForm2::visitSite1Click() { Open(0); }
void TForm2::visitSite2Click() { Open(1); }
void TForm2::visitSite3Click() { Open(2); }
void TForm2::eMailTo1Click() { Open(3); }
void TForm2::eMailTo2Click() { Open(4); }
void TForm2::eMailTo3Click() { Open(5); }
void TForm2::eMailTo4Click() { Open(6); }

void TForm2::Open(std::size_t address) { desktop_.openUrl(QUrl(FromLatin1(kMakerAddresses[address].url))); }

}  // namespace korvalin::calculator
