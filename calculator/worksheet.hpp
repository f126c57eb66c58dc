// The worksheet for the lab notebook: one Markdown file of the history, the user's definitions and
// whatever the open windows add, readable as plain text and in Markdown viewers.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace korvalin::calculator {

// A step of the history: what was typed and what came of it (empty for a line without a result).
struct HistoryRow {
  QString input;
  QString result;
};

struct WorksheetContent {
  QDateTime at;
  // The program's name and version as "korvalin --version" prints them.
  QString version;
  std::vector<HistoryRow> history;
  QStringList variables;
  QStringList functions;
  // The windows' sections, already Markdown.
  QString windows;
};

[[nodiscard]] QString WorksheetMarkdown(const WorksheetContent& content);

// "korvalin-YYYY-MM-DD.md" in the documents folder.
[[nodiscard]] QString SuggestedWorksheetPath(const QDate& day);

}  // namespace korvalin::calculator
