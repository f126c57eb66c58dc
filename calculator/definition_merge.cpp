// Names of definition lines, read the way the calculator reads a set or function statement.
#include "calculator/definition_merge.hpp"

#include <QList>
#include <algorithm>
#include <array>
#include <set>

namespace korvalin::calculator {
namespace {

constexpr std::size_t kSignificantLength = 10;
constexpr std::array<std::string_view, 6> kDefiningWords = {"set", "Set", "SET", "function", "Function", "FUNCTION"};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// A letter and the letters, digits and underscores after it; empty when text starts otherwise.
std::string_view TakeWord(std::string_view& text) {
  if (text.empty() || !IsLetter(text.front())) return {};
  const auto end = std::find_if_not(text.begin() + 1, text.end(), IsNameCharacter);
  const auto length = static_cast<std::size_t>(end - text.begin());
  const std::string_view word = text.substr(0, length);
  text.remove_prefix(length);
  return word;
}

}  // namespace

std::string DefinedName(std::string_view line) {
  SkipBlanks(line);
  const std::string_view keyword = TakeWord(line);
  if (std::find(kDefiningWords.begin(), kDefiningWords.end(), keyword) == kDefiningWords.end()) return {};
  SkipBlanks(line);
  return std::string(TakeWord(line).substr(0, kSignificantLength));
}

std::vector<std::string> FileLines(const QByteArray& bytes) {
  std::vector<std::string> lines;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.trimmed().isEmpty()) lines.push_back(line.toStdString());
  }
  return lines;
}

std::vector<std::string> LinesOnlyInFile(std::span<const std::string> ours, std::span<const std::string> onDisk) {
  std::set<std::string, std::less<>> ourNames;
  for (const std::string& line : ours) ourNames.insert(DefinedName(line));
  std::vector<std::string> theirs;
  for (const std::string& line : onDisk) {
    const std::string name = DefinedName(line);
    if (name.empty() || !ourNames.contains(name)) theirs.push_back(line);
  }
  return theirs;
}

}  // namespace korvalin::calculator
