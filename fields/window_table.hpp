// An optics window as a table of its fields (caption, value, unit, grouped as on screen), for the
// clipboard, the scripted driver and the worksheet.
#pragma once

#include <QString>
#include <vector>

#include "fields/core/table_text.hpp"

namespace korvalin::fields {

class OpticsWindow;

// The fields in the window's order, each with the text and unit it shows now.
[[nodiscard]] std::vector<TableRow> WindowTable(const OpticsWindow& window);

// Writes the window's table to path: Markdown for ".md", tab-separated text for ".tsv". Empty on
// success, else the reason; any other ending is refused before anything is written.
[[nodiscard]] QString WriteWindowTable(const OpticsWindow& window, const QString& path);

}  // namespace korvalin::fields
