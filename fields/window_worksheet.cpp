// Writing an optics window's part of the worksheet.
#include "fields/window_worksheet.hpp"

#include <QFileInfo>

#include "fields/core/table_text.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_table.hpp"

namespace korvalin::fields {

QString WindowWorksheetSection(OpticsWindow& window, const QString& name, const QString& stem, QStringList& failures) {
  QString out = QStringLiteral("## %1\n\n").arg(window.windowTitle());
  out += QString::fromStdString(TableMarkdown(WindowTable(window), 3));
  for (const NamedText& text : window.OutputTexts()) {
    if (!text.text.isEmpty()) out += QStringLiteral("\n%1: %2\n").arg(text.name, text.text);
  }
  if (!window.Plots().empty()) {
    const QString svg = stem + QLatin1Char('-') + name + QStringLiteral(".svg");
    const QString csv = stem + QLatin1Char('-') + name + QStringLiteral(".csv");
    for (const QString& file : {svg, csv}) {
      if (const QString failure = window.WritePlot(file); !failure.isEmpty()) failures << failure;
    }
    out += QStringLiteral("\n![%1](%2)\n\nplot data: [%3](%3)\n")
               .arg(window.windowTitle(), QFileInfo(svg).fileName(), QFileInfo(csv).fileName());
  }
  return out + QLatin1Char('\n');
}

}  // namespace korvalin::fields
