// Writing a window's table as tab-separated text and as Markdown.
#include "fields/core/table_text.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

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
  // Each group once, where its first row stands, with every row of it in their order.
  std::vector<std::string_view> groups;
  for (const TableRow& row : rows) {
    if (std::ranges::find(groups, row.group) == groups.end()) groups.push_back(row.group);
  }
  std::string out;
  for (const std::string_view group : groups) {
    std::vector<TableRow> members;
    for (const TableRow& row : rows) {
      if (row.group == group) members.push_back(row);
    }
    if (!out.empty()) out += '\n';
    if (!group.empty()) {
      out += std::string(static_cast<std::size_t>(headingLevel), '#') + ' ' + MarkdownCell(group) + "\n\n";
    }
    AppendMarkdownTable(out, members);
  }
  return out;
}

}  // namespace korvalin::fields
