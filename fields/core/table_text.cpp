// Writing a window's table as tab-separated text and as Markdown.
#include "fields/core/table_text.hpp"

#include <string_view>

namespace korvalin::fields {
namespace {

std::string TsvCell(std::string_view text) {
  std::string cell(text);
  for (char& c : cell) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return cell;
}

std::string MarkdownCell(std::string_view text) {
  std::string cell;
  for (const char c : text) {
    if (c == '|') {
      cell += "\\|";
    } else if (c == '\n' || c == '\r' || c == '\t') {
      cell += ' ';
    } else {
      cell += c;
    }
  }
  return cell;
}

void AppendMarkdownTable(std::string& out, std::span<const TableRow> rows) {
  // The value column is right-aligned, so the numbers' digits line up in a viewer.
  out += "| caption | value | unit |\n|---|--:|---|\n";
  for (const TableRow& row : rows) {
    out += "| " + MarkdownCell(row.caption) + " | " + MarkdownCell(row.value) + " | " + MarkdownCell(row.unit) + " |\n";
  }
}

}  // namespace

std::string TableTsv(std::span<const TableRow> rows) {
  std::string out = "caption\tvalue\tunit\n";
  for (const TableRow& row : rows) {
    out += TsvCell(row.caption) + '\t' + TsvCell(row.value) + '\t' + TsvCell(row.unit) + '\n';
  }
  return out;
}

std::string TableMarkdown(std::span<const TableRow> rows, int headingLevel) {
  std::string out;
  std::size_t start = 0;
  while (start < rows.size()) {
    std::size_t end = start + 1;
    while (end < rows.size() && rows[end].group == rows[start].group) ++end;
    if (!out.empty()) out += '\n';
    if (!rows[start].group.empty()) {
      out += std::string(static_cast<std::size_t>(headingLevel), '#') + ' ' + MarkdownCell(rows[start].group) + "\n\n";
    }
    AppendMarkdownTable(out, rows.subspan(start, end - start));
    start = end;
  }
  return out;
}

}  // namespace korvalin::fields
