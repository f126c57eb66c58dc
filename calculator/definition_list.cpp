// The shared definition list window: a sorted view of one engine table with delete, edit, save and Ok.
#include "calculator/definition_list.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculator/accessible_views.hpp"
#include "calculator/help_key.hpp"
#include "calculator/qt_text.hpp"
#include "calculator/rechner.hpp"

namespace korvalin::calculator {

QStringList SortedAlphabetically(QStringList lines) {
  std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
  return lines;
}

QString DefinitionName(const QString& line, QChar nameEnd) {
  const qsizetype end = line.indexOf(nameEnd);
  return end < 0 ? line : line.left(end);
}

TDefinitionList::TDefinitionList(const DefinitionKind& kind, TRechner& rechner, QWidget* parent)
    : QWidget(parent, Qt::Window), kind_(kind), rechner_(rechner) {
  InstallAccessibleInterfaces();
  setObjectName(QString::fromLatin1(kind_.objectName));
  setWindowTitle(QString::fromLatin1(kind_.caption));
  createControls();
  AddHelpKey(*this, rechner_, kListsHelpHeading);
  resize(620, 480);
  RefreshList();  // the definition files have run by now, so the list starts complete
}

void TDefinitionList::createControls() {
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(windowTitle());
  NameScrollBars(*ListBox1);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);

  const auto button = [this](const char* name, const QString& caption, const QString& hint,
                             QStyle::StandardPixmap icon) {
    auto* b = new QPushButton(style()->standardIcon(icon), caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
  };
  BitBtn1 =
      button("BitBtn1", QStringLiteral("delete"), QStringLiteral("delete selected entries"), QStyle::SP_TrashIcon);
  BitBtn4 = button("BitBtn4", QStringLiteral("edit"), QStringLiteral("copy selected definition to command line"),
                   QStyle::SP_ArrowLeft);
  BitBtn3 = button("BitBtn3", QStringLiteral("save"), QString::fromLatin1(kind_.saveHint), QStyle::SP_DialogSaveButton);
  BitBtn2 = button("BitBtn2", QStringLiteral("Ok"), QString::fromLatin1(kind_.okHint), QStyle::SP_DialogOkButton);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn3}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(BitBtn2);

  auto* own = new QHBoxLayout;
  own->addWidget(ListBox1, 1);
  own->addLayout(buttons);

  builtinList_ = MakeRowList("builtins", kind_.builtinsCaption, kind_.builtinHeaders, builtinCaption_);
  if (kind_.provided != nullptr) {
    providedList_ = MakeRowList("provided", kind_.providedCaption, kind_.providedHeaders, providedCaption_);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(own, 2);
  layout->addWidget(builtinCaption_);
  layout->addWidget(builtinList_, 3);
  if (providedList_ != nullptr) {
    layout->addWidget(providedCaption_);
    layout->addWidget(providedList_, 2);
  }

  connect(BitBtn1, &QPushButton::clicked, this, &TDefinitionList::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TDefinitionList::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TDefinitionList::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TDefinitionList::BitBtn4Click);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TDefinitionList::BitBtn4Click);
}

void TDefinitionList::RefreshList() {
  QStringList lines;
  for (const std::string& line : kind_.lines()) lines << FromEngine(line);
  ListBox1->clear();
  ListBox1->addItems(SortedAlphabetically(lines));
  FillRows(*builtinList_, kind_.builtins());
  if (providedList_ != nullptr) {
    const std::vector<BuiltinListRow> provided = kind_.provided();
    FillRows(*providedList_, provided);
    providedCaption_->setHidden(provided.empty());
    providedList_->setHidden(provided.empty());
  }
}

QTreeWidget* TDefinitionList::MakeRowList(const char* objectName, const char* caption, const char* headers,
                                          QLabel*& label) {
  const QString captionText = QString::fromLatin1(caption);
  auto* list = new QTreeWidget(this);
  list->setObjectName(QString::fromLatin1(objectName));
  list->setAccessibleName(captionText);
  NameScrollBars(*list);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHeaderLabels(QString::fromLatin1(headers).split(QLatin1Char('|')));
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list->header()->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Header"));
  list->header()->setAccessibleName(captionText + QStringLiteral(", columns"));
  label = new QLabel(captionText, this);
  label->setBuddy(list);
  return list;
}

void TDefinitionList::FillRows(QTreeWidget& list, const std::vector<BuiltinListRow>& rows) const {
  list.clear();
  for (const BuiltinListRow& row : rows) {
    QStringList columns;
    for (const std::string& column : row.columns) columns << FromEngine(column);
    auto* item = new QTreeWidgetItem(&list, columns);
    // A hidden entry is greyed: the user's definition of that name is what expressions use.
    if (!row.Note().empty()) {
      for (int column = 0; column < item->columnCount(); ++column) {
        item->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
      }
    }
  }
}

void TDefinitionList::BitBtn1Click() {
  std::vector<std::string> names;
  for (int row = 0; row < ListBox1->count(); ++row) {
    const QListWidgetItem* item = ListBox1->item(row);
    if (item->isSelected()) names.push_back(DefinitionName(item->text(), kind_.nameEnd).toStdString());
  }
  for (const std::string& name : names) kind_.remove(name);
  RefreshList();
}

void TDefinitionList::BitBtn2Click() { close(); }

void TDefinitionList::BitBtn3Click() { (rechner_.*kind_.save)(); }

void TDefinitionList::BitBtn4Click() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (selected.size() == 1) {
    rechner_.SetInputLine(QString::fromLatin1(kind_.keyword) + selected.front()->text());
    return;
  }
  // With no line or several lines there is nothing to edit; the calculator still comes forward.
  rechner_.show();
  rechner_.raise();
  rechner_.activateWindow();
}

}  // namespace korvalin::calculator
