// A window's fields as a table of caption, value and unit: tab-separated for a spreadsheet, or
// Markdown for a notebook.
#pragma once

#include <span>
#include <string>

namespace korvalin::fields {

// One field as the window shows it; group is the title of the box it stands in, empty for none.
struct TableRow {
  std::string group;
  std::string caption;
  std::string value;
  std::string unit;
};

// A header line, then one line per row: caption, value and unit separated by tabs. A tab or line
// break inside a cell becomes a blank, so every field stays one row of three cells.
[[nodiscard]] std::string TableTsv(std::span<const TableRow> rows);

// One Markdown table per group, each under a heading of the group's title at headingLevel (1 for
// "#"), in the order the groups first appear; rows without a group stand in a table without a
// heading. A group's rows stand together even where other rows came between them. A "|" in a cell
// is escaped, so the cell stays one.
[[nodiscard]] std::string TableMarkdown(std::span<const TableRow> rows, int headingLevel);

}  // namespace korvalin::fields
