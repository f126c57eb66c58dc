// Splitting the comma lists of field tables into their entries.
#include "fields/core/comma_text.hpp"

namespace korvalin::fields {
namespace {

bool IsBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && IsBlank(text[at])) ++at;
  };
  skipBlanks();
  while (at < text.size()) {
    std::string entry;
    if (text[at] == '"') {
      ++at;
      while (at < text.size()) {
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            entry.push_back('"');
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        entry.push_back(text[at++]);
      }
    } else {
      while (at < text.size() && text[at] != ',' && !IsBlank(text[at])) entry.push_back(text[at++]);
    }
    entries.push_back(std::move(entry));
    skipBlanks();
    if (at < text.size() && text[at] == ',') {
      ++at;
      if (at == text.size()) entries.emplace_back();
      skipBlanks();
    }
  }
  return entries;
}

}  // namespace korvalin::fields
