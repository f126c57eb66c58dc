// The log of a window's last steps, and the exact texts of its numbers.
#include "fields/core/work_log.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace korvalin::fields {

void WorkLog::Note(std::string target, std::string value) {
  std::erase_if(steps_, [&target](const WorkStep& step) { return step.target == target; });
  steps_.push_back({std::move(target), std::move(value)});
}

std::string ChoiceTarget(std::string_view list) { return std::string(kChoicePrefix) + std::string(list); }

std::string ExactNumber(double value) {
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::hex);
  if (ec != std::errc()) return {};
  return std::string(buffer.data(), end);
}

std::optional<double> ParseExactNumber(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string FieldStepValue(int unit, double value) { return std::to_string(unit) + ' ' + ExactNumber(value); }

std::optional<FieldStep> ParseFieldStep(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  int unit = 0;
  const std::string_view unitText = text.substr(0, blank);
  const auto [end, ec] = std::from_chars(unitText.data(), unitText.data() + unitText.size(), unit);
  if (unitText.empty() || ec != std::errc() || end != unitText.data() + unitText.size() || unit < 0) {
    return std::nullopt;
  }
  const std::optional<double> value = ParseExactNumber(text.substr(blank + 1));
  if (!value) return std::nullopt;
  return FieldStep{unit, *value};
}

}  // namespace korvalin::fields
