// An optics window as a table of its medium, lists and fields (caption, value, unit, grouped as on
// screen), for the clipboard, the scripted driver and the worksheet.
#pragma once

#include <QString>
#include <vector>

#include "fields/core/table_text.hpp"

namespace korvalin::fields {

class OpticsWindow;

// The medium first (by the menu's title and the checked item), then the fields, each with the text
// and unit it shows now, and the window's lists, each by its caption and chosen item: grouped by the
// outermost box they stand in, boxes and rows in the order they stand on screen.
[[nodiscard]] std::vector<TableRow> WindowTable(const OpticsWindow& window);

// Writes the window's table to path: Markdown for ".md", tab-separated text for ".tsv". Empty on
// success, else the reason; any other ending is refused before anything is written.
[[nodiscard]] QString WriteWindowTable(const OpticsWindow& window, const QString& path);

}  // namespace korvalin::fields
