// Writing the worksheet's Markdown.
#include "calculator/worksheet.hpp"

#include <QDir>
#include <QStandardPaths>

namespace korvalin::calculator {
namespace {

// A cell stays one cell: its bars escaped, and a backtick pair around it so a viewer shows the
// text as typed (an asterisk stays an asterisk).
QString Cell(const QString& text) {
  if (text.isEmpty()) return {};
  QString cell = text;
  cell.replace(QLatin1Char('|'), QStringLiteral("\\|"));
  return QStringLiteral("`%1`").arg(cell);
}

void AppendDefinitions(QString& out, const QString& title, const QStringList& lines) {
  out += QStringLiteral("## %1\n\n").arg(title);
  if (lines.isEmpty()) {
    out += QStringLiteral("none\n\n");
    return;
  }
  out += QStringLiteral("```\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n```\n\n");
}

}  // namespace

QString WorksheetMarkdown(const WorksheetContent& content) {
  QString out = QStringLiteral("# Korvalin worksheet\n\n");
  out += QStringLiteral("%1, %2\n\n").arg(content.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), content.version);
  out += QStringLiteral("## History\n\n");
  if (content.history.empty()) {
    out += QStringLiteral("none\n\n");
  } else {
    out += QStringLiteral("| input | result |\n|---|---|\n");
    for (const HistoryRow& row : content.history) {
      out += QStringLiteral("| %1 | %2 |\n").arg(Cell(row.input), Cell(row.result));
    }
    out += QLatin1Char('\n');
  }
  AppendDefinitions(out, QStringLiteral("Variables"), content.variables);
  AppendDefinitions(out, QStringLiteral("Functions"), content.functions);
  out += content.windows;
  return out;
}

QString SuggestedWorksheetPath(const QDate& day) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(folder).filePath(QStringLiteral("korvalin-%1.md").arg(day.toString(QStringLiteral("yyyy-MM-dd"))));
}

}  // namespace korvalin::calculator
