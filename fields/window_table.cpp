// Reading an optics window's fields into a table and writing it as a file.
#include "fields/window_table.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "fields/file_save.hpp"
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

QString GroupOf(const QWidget* edit) {
  for (const QWidget* parent = edit->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
    if (const auto* box = qobject_cast<const QGroupBox*>(parent)) return Plain(box->title());
  }
  return {};
}

}  // namespace

std::vector<TableRow> WindowTable(const OpticsWindow& window) {
  std::vector<TableRow> rows;
  for (int index = 0; index < window.FieldCount(); ++index) {
    const QLineEdit* edit = window.FieldEdit(index);
    const QComboBox* unit = window.FieldUnitBox(index);
    rows.push_back({GroupOf(edit).toStdString(), CaptionOf(window, index).toStdString(), edit->text().toStdString(),
                    unit != nullptr ? unit->currentText().toStdString() : std::string()});
  }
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
