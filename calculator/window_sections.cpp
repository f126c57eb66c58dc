// The optics windows' words made into the help's rich text.
#include "calculator/window_sections.hpp"

#include <QStringList>

namespace korvalin::calculator {
namespace {

using fields::ExampleInput;
using fields::ExampleResult;
using fields::ExampleText;

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "a, b and c".
QString Enumeration(const QStringList& items) {
  QString text;
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
    text += items[i];
  }
  return text;
}

// "symbol = value unit", the unit as its field's list shows it.
QString Quantity(std::string_view symbol, std::string_view value, std::string_view unit) {
  QString text = Latin1(symbol) + QStringLiteral(" = ") + Latin1(value);
  if (!unit.empty()) text += QLatin1Char(' ') + Utf8(unit).toHtmlEscaped();
  return text;
}

template <class Row, class Value>
QString Quantities(std::span<const Row> rows, Value Row::*value) {
  QStringList items;
  for (const Row& row : rows) items << Quantity(row.symbol, row.*value, row.unit);
  return Enumeration(items);
}

}  // namespace

QString WindowTopics(std::span<const fields::WindowHelp> windows) {
  QStringList topics;
  for (const fields::WindowHelp& window : windows) topics << Latin1(window.section->topic);
  return Enumeration(topics);
}

QString WindowTable(std::span<const fields::WindowHelp> windows) {
  QString html = QStringLiteral(
      "<table class=\"grid\" cellspacing=\"0\" cellpadding=\"3\"><tr><th width=\"25%\">window</th>"
      "<th width=\"74%\">what it relates</th></tr>");
  for (const fields::WindowHelp& window : windows) {
    html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                .arg(Latin1(window.caption).toHtmlEscaped(), Latin1(window.section->summary));
  }
  return html + QStringLiteral("</table>");
}

QString WindowSectionHtml(const fields::WindowHelp& window) {
  const fields::HelpSection& section = *window.section;
  QString html = QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>").arg(Latin1(window.name), Latin1(section.heading)) +
                 Latin1(section.body);
  html += QStringLiteral("<p><b>Example.</b> In the window as it opens, type ") +
          Quantities(section.inputs, &ExampleInput::typed) +
          (section.inputs.size() > 1 ? QStringLiteral(", in this order") : QString()) +
          QStringLiteral("; the window shows ") + Quantities(section.results, &ExampleResult::shown);
  for (const ExampleText& text : section.texts) html += QStringLiteral(", ") + Latin1(text.text);
  html += QStringLiteral(".</p>");
  return html;
}

}  // namespace korvalin::calculator
