// The reading of materials.lst, line by line.
#include "physics/user_glasses.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <variant>

#include "physics/formula_check.hpp"

namespace korvalin::physics {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// The mark some editors put before a UTF-8 file's first line; no part of the line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// B1 C1 B2 C2 B3 C3, then the range's two ends.
constexpr int kNumbers = 8;

std::string_view TrimmedFront(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

std::string_view Trimmed(std::string_view text) {
  text = TrimmedFront(text);
  const std::size_t end = text.find_last_not_of(kBlanks);
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// The next blank-separated word, removed from rest.
std::string_view NextWord(std::string_view& rest) {
  rest = TrimmedFront(rest);
  const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

std::optional<double> Number(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

using LineResult = std::variant<Material, std::string>;

// The name at the line's start, removed from rest; empty with the reason set when there is none.
std::string Name(std::string_view& rest, std::string& reason) {
  rest = TrimmedFront(rest);
  if (rest.front() != '"') return std::string(NextWord(rest));
  const std::size_t close = rest.find('"', 1);
  if (close == std::string_view::npos) {
    reason = "the name's closing quote is missing";
    return {};
  }
  const std::string_view name = Trimmed(rest.substr(1, close - 1));
  rest.remove_prefix(close + 1);
  if (name.empty()) reason = "the name is empty";
  return std::string(name);
}

std::string Micrometres(double value) { return MicrometreText(value) + " µm"; }

LineResult ParseLine(std::string_view line) {
  std::string_view rest = line;
  std::string reason;
  std::string name = Name(rest, reason);
  if (!reason.empty()) return reason;
  std::array<double, kNumbers> numbers{};
  constexpr std::array<const char*, kNumbers> kWhat = {
      "B1", "C1", "B2", "C2", "B3", "C3", "the range's start", "the range's end"};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string_view word = NextWord(rest);
    if (word.empty()) return std::string(kWhat[i]) + " is missing";
    const std::optional<double> value = Number(word);
    if (!value) return std::string(kWhat[i]) + " is no number: \"" + std::string(word) + "\"";
    numbers[i] = *value;
  }
  Material glass;
  glass.name = std::move(name);
  glass.group = MaterialGroup::User;
  glass.formula.kind = FormulaKind::Sellmeier;
  for (std::size_t i = 0; i < 6; ++i) glass.formula.c[i + 1] = numbers[i];
  glass.shortest = numbers[6];
  glass.longest = numbers[7];
  glass.source = std::string(Trimmed(rest));
  if (!(0 < glass.shortest && glass.shortest < glass.longest)) {
    return "the range from " + Micrometres(glass.shortest) + " to " + Micrometres(glass.longest) + " is empty";
  }
  // Checked across the range as the windows take it, its ends' rounding included.
  if (const std::optional<FormulaFault> fault =
          FindFormulaFault(glass.formula, glass.ShortestMetres() * 1e6, glass.LongestMetres() * 1e6)) {
    return FormulaFaultText(*fault) + (fault->fault == IndexFault::Pole ? ", inside its range" : "");
  }
  return glass;
}

}  // namespace

UserGlasses ParseUserGlasses(std::string_view text, const std::vector<std::string>& takenNames) {
  UserGlasses result;
  // Every name taken so far, looked up in constant time: a file of many lines reads in linear time.
  std::unordered_set<std::string> taken(takenNames.begin(), takenNames.end());
  int number = 0;
  std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line.front() == '#') continue;
    LineResult parsed = ParseLine(line);
    if (auto* glass = std::get_if<Material>(&parsed)) {
      if (taken.insert(glass->name).second) {
        result.glasses.push_back(std::move(*glass));
        continue;
      }
      parsed = "the name \"" + glass->name + "\" is taken already";
    }
    result.faults.push_back({number, std::get<std::string>(parsed)});
  }
  return result;
}

}  // namespace korvalin::physics
