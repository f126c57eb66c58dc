// An optics window's section of the worksheet: its caption, its fields grouped as on screen, its
// status and notes, and its plot as an SVG picture and CSV data beside the worksheet.
#pragma once

#include <QString>
#include <QStringList>

namespace korvalin::fields {

class OpticsWindow;

// stem is the worksheet's path without ".md"; the plot files are stem-NAME.svg and stem-NAME.csv,
// linked by their file names. A file that could not be written is added to failures.
[[nodiscard]] QString WindowWorksheetSection(OpticsWindow& window, const QString& name, const QString& stem,
                                             QStringList& failures);

}  // namespace korvalin::fields
