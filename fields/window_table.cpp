// Reading an optics window's fields into a table and writing it as a file.
#include "fields/window_table.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "fields/file_save.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"

namespace korvalin::fields {
namespace {

// A label's text as a reader sees it: no mnemonic marks, no trailing colon.
QString Plain(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

// The caption beside the field, else its symbol, else the hint every field has.
QString CaptionOf(const OpticsWindow& window, int index) {
  if (const QLabel* caption = window.FieldCaption(index); caption != nullptr && !Plain(caption->text()).isEmpty()) {
    return Plain(caption->text());
  }
  if (const QLabel* symbol = window.FieldLabel(index); symbol != nullptr && !Plain(symbol->text()).isEmpty()) {
    return Plain(symbol->text());
  }
  return window.FieldEdit(index)->accessibleName();
}

// The outermost box the widget stands in: nested boxes belong to the group of the box around them.
const QGroupBox* GroupOf(const QWidget* widget) {
  const QGroupBox* outer = nullptr;
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
    if (const auto* box = qobject_cast<const QGroupBox*>(parent)) outer = box;
  }
  return outer;
}

// A list's caption: the label that names it, else its accessible name.
QString ListCaption(const OpticsWindow& window, const QComboBox* box) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() == box && !Plain(label->text()).isEmpty()) return Plain(label->text());
  }
  return box->accessibleName();
}

// A row with its place on screen: the rank of its group, then its own rank, both in the order the
// window's widgets stand in (each box's contents follow the box, boxes follow one another as
// placed).
struct PlacedRow {
  qsizetype groupRank;
  qsizetype rank;
  TableRow row;
};

}  // namespace

std::vector<TableRow> WindowTable(const OpticsWindow& window) {
  const QList<QWidget*> order = window.findChildren<QWidget*>();
  std::vector<PlacedRow> placed;
  const auto add = [&](const QWidget* control, QString caption, const QString& value, const QString& unit) {
    const QGroupBox* group = GroupOf(control);
    const qsizetype rank = order.indexOf(control);
    placed.push_back({group != nullptr ? order.indexOf(group) : rank, rank,
                      TableRow{group != nullptr ? Plain(group->title()).toStdString() : std::string(),
                               caption.toStdString(), value.toStdString(), unit.toStdString()}});
  };
  // The medium belongs to the whole window: it comes first, outside every group.
  if (const MediumMenu* medium = window.Medium()) {
    placed.push_back(
        {-1, -1, TableRow{{}, Plain(medium->Title()).toStdString(), medium->ChosenText().toStdString(), {}}});
  }
  for (int index = 0; index < window.FieldCount(); ++index) {
    const QLineEdit* edit = window.FieldEdit(index);
    const QComboBox* unit = window.FieldUnitBox(index);
    add(edit, CaptionOf(window, index), edit->text(), unit != nullptr ? unit->currentText() : QString());
  }
  for (const std::string& name : window.ChoiceListNames()) {
    const QComboBox* box = window.ChoiceList(name);
    add(box, ListCaption(window, box), box->currentText(), {});
  }
  std::ranges::stable_sort(placed, [](const PlacedRow& a, const PlacedRow& b) {
    return std::pair(a.groupRank, a.rank) < std::pair(b.groupRank, b.rank);
  });
  std::vector<TableRow> rows;
  rows.reserve(placed.size());
  for (PlacedRow& row : placed) rows.push_back(std::move(row.row));
  // The laser window's fields are the laser; a window that follows it says so.
  if (window.FollowsLaser()) rows.push_back({"", "follow the laser", "on", ""});
  return rows;
}

QString WriteWindowTable(const OpticsWindow& window, const QString& path) {
  std::string text;
  if (path.endsWith(QLatin1String(".md"), Qt::CaseInsensitive)) {
    text = "# " + window.windowTitle().toStdString() + "\n\n" + TableMarkdown(WindowTable(window), 2);
  } else if (path.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive)) {
    text = TableTsv(WindowTable(window));
  } else {
    return QStringLiteral(
               "The table of %1 was not written: the name must end in .md (Markdown) or .tsv "
               "(tab-separated text).")
        .arg(path);
  }
  if (const std::optional<SaveFailure> failure = SaveWholeFile(path, QByteArray::fromStdString(text))) {
    return QStringLiteral("The table of %1 was not written: %2.").arg(path, failure->reason);
  }
  return {};
}

}  // namespace korvalin::fields
