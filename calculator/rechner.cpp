// The main calculator window: its controls, menus and tool bar, and the items of the windows it opens.
#include "calculator/rechner.hpp"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>

#include "calculator/accessible_views.hpp"
#include "calculator/constants_menus.hpp"
#include "calculator/input_rules.hpp"
#include "calculator/qt_text.hpp"
#include "calculator/result_preview.hpp"
#include "calculator/settings_store.hpp"
#include "calculator/tool_icons.hpp"
#include "fields/name_completer.hpp"

namespace korvalin::calculator {
namespace {

// The "numerical format" items; an item's Tag is the NumberFormat it selects.
struct FormatItem {
  const char* name;
  const char* caption;
};
constexpr std::array<FormatItem, 5> kFormatItems = {{
    {"standard1", "standard"},
    {"scientific1", "engineering"},
    {"hexadecimal1", "hexadecimal"},
    {"octal1", "octal"},
    {"binary1", "binary"},
}};

// The "conv." items; an item's name is the format function it wraps around the input.
constexpr std::array<FormatItem, 4> kConvItems = {{
    {"hex", "hexadecimal"},
    {"oct", "octal"},
    {"bin", "binary"},
    {"eng", "engineering"},
}};

// What a history line is, for the worksheet: the start's greeting, the result of the line before
// it, or anything else (an input, a single-line step).
constexpr int kHistoryRole = Qt::UserRole;
constexpr int kStartLine = 1;
constexpr int kResultLine = 2;

const QStringList kStartLines = {QStringLiteral("Welcome to Korvalin !"), QString(),
                                 QStringLiteral("press the Korvalin button for help and more info..."), QString()};

QString Text(const char* text) { return QString::fromLatin1(text); }

// A tool bar button that draws its image at its own size; a plain one in a tool bar takes the
// bar's, which would squeeze the wide help image into a square.
class SpeedButton final : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void initStyleOption(QStyleOptionToolButton* option) const override {
    QToolButton::initStyleOption(option);
    option->iconSize = iconSize();
  }
};

}  // namespace

std::vector<HistoryRow> TRechner::HistoryRows() const {
  std::vector<HistoryRow> rows;
  for (int row = 0; row < ListBox1->count(); ++row) {
    const QListWidgetItem* item = ListBox1->item(row);
    const int role = item->data(kHistoryRole).toInt();
    if (role == kStartLine) continue;
    if (role == kResultLine && !rows.empty() && rows.back().result.isEmpty()) {
      rows.back().result = item->text();
    } else {
      rows.push_back({item->text(), QString()});
    }
  }
  return rows;
}

void TRechner::AppendHistory(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* item = new QListWidgetItem(FromEngine(lines[i]), ListBox1);
    // A step of two lines is an input and its result; one of one line has no result.
    if (lines.size() == 2 && i == 1) item->setData(kHistoryRole, kResultLine);
  }
}

TRechner::TRechner(SettingsOpener openSettings, Dialogs dialogs, QWidget* parent)
    : QMainWindow(parent), openSettings_(std::move(openSettings)), dialogs_(std::move(dialogs)) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Rechner"));
  setWindowTitle(QStringLiteral("Korvalin"));
  setMinimumSize(535, 180);
  resize(535, 360);

  createCentralWidgets();
  createActions();
  createMenus();
  createToolBar();

  ReloadFunctions();
  ReadSettings();
  Edit1->setFocus();
}

TRechner::~TRechner() = default;

void TRechner::createCentralWidgets() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(4);

  ListBox1 = new QListWidget(central);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("history"));
  NameScrollBars(*ListBox1);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListBox1->addItems(kStartLines);
  for (int row = 0; row < ListBox1->count(); ++row) ListBox1->item(row)->setData(kHistoryRole, kStartLine);
  layout->addWidget(ListBox1, 1);

  Edit1 = new QLineEdit(central);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(QStringLiteral("enter calculations here"));
  Edit1->setText(QLatin1String(kInputStartText));
  CurrentExpression = Edit1->text();
  layout->addWidget(Edit1);
  preview_ = new ResultPreview(
      *Edit1, [this] { return PreviewFormat(); }, central);
  layout->addWidget(preview_);
  setCentralWidget(central);

  // The window sees the keys of its controls before they do, and the open completion list before the window.
  Edit1->installEventFilter(this);
  ListBox1->installEventFilter(this);
  new fields::NameCompleter(*Edit1);
  connect(Edit1, &QLineEdit::textChanged, this, &TRechner::Edit1Change);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TRechner::ListBox1Click);
}

void TRechner::createActions() {
  formatGroup_ = new QActionGroup(this);
  // A stored format outside 0..4 checks no item.
  formatGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (std::size_t tag = 0; tag < kFormatItems.size(); ++tag) {
    QAction* item = formatGroup_->addAction(Text(kFormatItems[tag].caption));
    item->setObjectName(Text(kFormatItems[tag].name));
    item->setCheckable(true);
    item->setData(static_cast<int>(tag));
    formatItems_[tag] = item;
    // A trigger of the checked item unchecks it first, so every choice arrives here.
    connect(item, &QAction::toggled, this, [this, item](bool checked) { FormatToggled(item, checked); });
  }

  for (std::size_t i = 0; i < kConvItems.size(); ++i) {
    convItems_[i] = new QAction(Text(kConvItems[i].caption), this);
    convItems_[i]->setObjectName(Text(kConvItems[i].name));
  }

  AutoMarker1 = new QAction(QStringLiteral("autoselect"), this);
  AutoMarker1->setObjectName(QStringLiteral("AutoMarker1"));
  AutoMarker1->setCheckable(true);

  RememberWork1 = new QAction(QStringLiteral("remember my work"), this);
  RememberWork1->setObjectName(QStringLiteral("RememberWork1"));
  RememberWork1->setCheckable(true);
  RememberWork1->setToolTip(QStringLiteral("Keep the history, the open windows and their fields for the next start"));
  connect(RememberWork1, &QAction::triggered, this, &TRechner::RememberWork1Click);

  ExportWorksheet1 = new QAction(QStringLiteral("export worksheet…"), this);
  ExportWorksheet1->setObjectName(QStringLiteral("ExportWorksheet1"));
  ExportWorksheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  ExportWorksheet1->setToolTip(
      QStringLiteral("Write the history, the definitions and the open windows to a Markdown file (Ctrl+Shift+S)"));
  connect(ExportWorksheet1, &QAction::triggered, this, &TRechner::ExportWorksheet1Click);

  Mini1 = new QAction(QStringLiteral("mini"), this);
  Mini1->setObjectName(QStringLiteral("Mini1"));
  Mini1->setEnabled(false);
  connect(Mini1, &QAction::triggered, this, &TRechner::Mini1Click);

  Preview1 = new QAction(QStringLiteral("result preview"), this);
  Preview1->setObjectName(QStringLiteral("preview1"));
  Preview1->setCheckable(true);
  Preview1->setChecked(true);
  connect(Preview1, &QAction::toggled, this, &TRechner::PreviewToggled);

  Info1 = new QAction(QStringLiteral("&help"), this);
  Info1->setObjectName(QStringLiteral("Info1"));
  // The same key as in every other window of the program, each opening its own part of the help.
  Info1->setShortcut(QKeySequence(Qt::Key_F1));
  Info1->setEnabled(false);
  connect(Info1, &QAction::triggered, this, &TRechner::Info1Click);

  windowItems_.resize(kCompanionRows.size());
  for (const CompanionRow& row : kCompanionRows) {
    QAction* item = new QAction(FromLatin1(row.menuCaption), this);
    item->setObjectName(FromLatin1(row.menuName));
    item->setCheckable(true);
    item->setEnabled(false);
    connect(item, &QAction::toggled, this,
            [this, slot = static_cast<std::size_t>(row.which)](bool checked) { CompanionToggled(slot, checked); });
    Item(row.which).item = item;
  }

  copyalltoclipboard1 = new QAction(QStringLiteral("copy all to clipboard"), this);
  copyalltoclipboard1->setObjectName(QStringLiteral("copyalltoclipboard1"));
  connect(copyalltoclipboard1, &QAction::triggered, this, &TRechner::copyalltoclipboard1Click);
  copyselectedtoclipboard1 = new QAction(QStringLiteral("copy selected to clipboard (CTRL+C)"), this);
  copyselectedtoclipboard1->setObjectName(QStringLiteral("copyselectedtoclipboard1"));
  connect(copyselectedtoclipboard1, &QAction::triggered, this, &TRechner::copyselectedtoclipboard1Click);
  defineasvariableCTRLX1 = new QAction(QStringLiteral("define as variable (CTRL+X)"), this);
  defineasvariableCTRLX1->setObjectName(QStringLiteral("defineasvariableCTRLX1"));
  connect(defineasvariableCTRLX1, &QAction::triggered, this, &TRechner::defineasvariableCTRLX1Click);
}

void TRechner::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  QMenu* format = bar->addMenu(QStringLiteral("numerical format"));
  format->setObjectName(QStringLiteral("numericalformat1"));
  format->addActions(formatGroup_->actions());

  conv1 = bar->addMenu(QStringLiteral("conv."));
  conv1->setObjectName(QStringLiteral("conv1"));
  for (QAction* item : convItems_) conv1->addAction(item);
  connect(conv1, &QMenu::triggered, this, &TRechner::convClick);

  // The constants menus are built from their tables; an item's Tag is its row.
  const auto buildConstants = [bar](const QString& title, const char* name, const QString& hint, const auto& rows) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(Text(name));
    menu->menuAction()->setToolTip(hint);
    menu->menuAction()->setStatusTip(hint);
    menu->setAccessibleDescription(hint);
    for (std::size_t tag = 0; tag < rows.size(); ++tag) {
      menu->addAction(FromLatin1(rows[tag].caption))->setData(static_cast<int>(tag));
    }
    return menu;
  };
  KonstanenSi1 = buildConstants(QStringLiteral("const. [&SI]"), "KonstanenSi1",
                                QStringLiteral("Konstanten in SI-Einheiten"), kSiConstants);
  connect(KonstanenSi1, &QMenu::triggered, this, &TRechner::SIconstClick);
  Konstantenbequem1 = buildConstants(QStringLiteral("const [&lab]"), "Konstantenbequem1",
                                     QStringLiteral("Konstanten in bequemen Einheiten"), kLabConstants);
  connect(Konstantenbequem1, &QMenu::triggered, this, &TRechner::labConstClick);

  QMenu* options = bar->addMenu(QStringLiteral("options"));
  options->setObjectName(QStringLiteral("options1"));
  options->addAction(AutoMarker1);
  options->addAction(RememberWork1);
  options->addAction(ExportWorksheet1);
  options->addAction(Mini1);
  options->addAction(Preview1);

  windowsMenu_ = bar->addMenu(QStringLiteral("windows"));
  windowsMenu_->setObjectName(QStringLiteral("windows1"));
  for (const CompanionRow& row : kCompanionRows) windowsMenu_->addAction(Item(row.which).item);
  windowsMenu_->addSeparator();
  windowsMenu_->addAction(Info1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addAction(copyalltoclipboard1);
  PopupMenu1->addAction(copyselectedtoclipboard1);
  PopupMenu1->addAction(defineasvariableCTRLX1);
  connect(ListBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(at)); });
}

QToolButton* TRechner::addToolButton(const char* name, const QString& hint, const QString& caption, ToolImage image) {
  return addToolButton(Text(name), hint, caption, ToolIcon(image), ToolImageSize(image));
}

QToolButton* TRechner::addToolButton(const QString& name, const QString& hint, const QString& caption,
                                     const QIcon& icon, QSize iconSize, QAction* before) {
  // Created without a parent: a button born inside a tool bar follows the bar's icon size and
  // style whenever they change, and the wide help image and the captions must keep their own.
  // addWidget below hands it to the tool bar.
  auto* button = new SpeedButton;
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setAccessibleName(hint.isEmpty() ? caption.trimmed() : hint);
  // Like speed buttons, they never take the focus away from the input line.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(true);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  if (caption.isEmpty()) {
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(icon);
    button->setIconSize(iconSize);
  } else {
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setText(caption);
  }
  if (before != nullptr) {
    ToolBar1->insertWidget(before, button);
  } else {
    ToolBar1->addWidget(button);
  }
  return button;
}

void TRechner::createToolBar() {
  ToolBar1 = addToolBar(QStringLiteral("tool bar"));
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);

  connect(addToolButton("SpeedButton10", QStringLiteral("store result (variable \"T\")"), QStringLiteral(" M "),
                        ToolImage::None),
          &QToolButton::clicked, this, &TRechner::SpeedButton10Click);
  connect(addToolButton("SpeedButton11", QStringLiteral("recall result (variable \"T\")"), QStringLiteral(" R "),
                        ToolImage::None),
          &QToolButton::clicked, this, &TRechner::SpeedButton11Click);
  connect(addToolButton("SpeedButton12", QStringLiteral("new expression (ESC)"), QStringLiteral("C"), ToolImage::None),
          &QToolButton::clicked, this, &TRechner::C1Click);
  SpeedButton9 =
      addToolButton("SpeedButton9", QStringLiteral("clear history list"), QString(), ToolImage::ClearHistory);
  connect(SpeedButton9, &QToolButton::clicked, this, &TRechner::BitBtn3Click);
  ToolBar1->addSeparator();

  SpeedButton7 = addToolButton("SpeedButton7", QStringLiteral("angles in degree"), QString(), ToolImage::Degree);
  SpeedButton8 = addToolButton("SpeedButton8", QStringLiteral("angles in radian"), QString(), ToolImage::Radian);
  angleGroup_ = new QButtonGroup(this);
  for (QToolButton* button : {SpeedButton7, SpeedButton8}) {
    button->setCheckable(true);
    angleGroup_->addButton(button);
  }
  // Checked by any means, the button sets its unit; so the radian button, checked here, sets the
  // engine to the unit it shows.
  connect(SpeedButton7, &QToolButton::toggled, this, [this](bool checked) {
    if (checked) RadioButton1Click();
  });
  connect(SpeedButton8, &QToolButton::toggled, this, [this](bool checked) {
    if (checked) RadioButton2Click();
  });
  SpeedButton8->setChecked(true);
  // The keys of the commands that have no menu item show in their tool tips.
  for (const auto& [button, command] :
       {std::pair{SpeedButton9, WindowCommand::ClearHistory}, std::pair{SpeedButton7, WindowCommand::Degree},
        std::pair{SpeedButton8, WindowCommand::Radian}}) {
    button->setToolTip(QStringLiteral("%1 (%2)").arg(button->accessibleName(), WindowKeyText(command)));
  }
  ToolBar1->addSeparator();

  for (const CompanionRow& row : kCompanionRows) {
    const std::string name(row.buttonName);
    QToolButton* button =
        addToolButton(name.c_str(), FromLatin1(row.buttonHint), FromLatin1(row.buttonCaption), ToolImage::None);
    // Each is a toggle of its own; any number may be down.
    button->setCheckable(true);
    button->setEnabled(false);
    connect(button, &QToolButton::toggled, this,
            [this, slot = static_cast<std::size_t>(row.which)](bool checked) { CompanionToggled(slot, checked); });
    Item(row.which).button = button;
  }
  ToolBar1->addSeparator();
  // The buttons of the windows handed over go in front of this one.
  windowButtonsEnd_ = ToolBar1->addSeparator();

  SpeedButton13 = addToolButton("SpeedButton13", QStringLiteral("help"), QString(), ToolImage::Help);
  SpeedButton13->setEnabled(false);
  connect(SpeedButton13, &QToolButton::clicked, this, &TRechner::Info1Click);
}

QMenu* TRechner::createPopupMenu() {
  // The tool bar is part of the window, not something to hide.
  return nullptr;
}

// ---- The items of the windows around the calculator ----

TRechner::WindowItem& TRechner::Item(Companion which) { return windowItems_[static_cast<std::size_t>(which)]; }

std::size_t TRechner::AddWindowItem(const WindowEntry& entry) {
  const std::size_t index = windowItems_.size();
  WindowItem added;
  added.menuPosition = entry.menuPosition;
  added.item = new QAction(entry.menuCaption, this);
  added.item->setObjectName(entry.menuName);
  added.item->setCheckable(true);
  connect(added.item, &QAction::toggled, this, [this, index](bool checked) { CompanionToggled(index, checked); });
  // In front of the first item placed after it, else in front of the lists' items.
  QAction* before = Item(Companion::Functions).item;
  for (std::size_t i = kCompanionRows.size(); i < windowItems_.size(); ++i) {
    const WindowItem& other = windowItems_[i];
    if (other.menuPosition > added.menuPosition &&
        windowsMenu_->actions().indexOf(other.item) < windowsMenu_->actions().indexOf(before)) {
      before = other.item;
    }
  }
  windowsMenu_->insertAction(before, added.item);
  if (!entry.buttonName.isEmpty()) {
    added.button = addToolButton(entry.buttonName, entry.buttonHint, QString(), entry.icon,
                                 ToolImageSize(ToolImage::Degree), windowButtonsEnd_);
    added.button->setCheckable(true);
    connect(added.button, &QToolButton::toggled, this,
            [this, index](bool checked) { CompanionToggled(index, checked); });
  }
  windowItems_.push_back(added);
  return index;
}

void TRechner::EnableWindowItem(std::size_t handle, bool enabled) {
  const WindowItem& shown = windowItems_.at(handle);
  shown.item->setEnabled(enabled);
  if (shown.button != nullptr) shown.button->setEnabled(enabled);
}

void TRechner::ShowWindowOpen(std::size_t handle, bool open) {
  const WindowItem& shown = windowItems_.at(handle);
  shown.item->setChecked(open);
  if (shown.button != nullptr) shown.button->setChecked(open);
}

QString TRechner::WindowItemName(std::size_t handle) const { return windowItems_.at(handle).item->objectName(); }

void TRechner::EnableHelp(bool enabled) {
  Info1->setEnabled(enabled);
  SpeedButton13->setEnabled(enabled);
}

void TRechner::EnableMini(bool enabled) { Mini1->setEnabled(enabled); }

QString TRechner::HelpItemName() const { return Info1->objectName(); }

bool TRechner::RemembersWork() const { return RememberWork1->isChecked(); }

}  // namespace korvalin::calculator
