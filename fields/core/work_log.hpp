// What the user last did to each part of a window (a field, its unit, a list, the medium), oldest
// first: done again in this order on a fresh window, it rebuilds the window's state exactly.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin::fields {

// target names the part ("field 3", "unit 3", "choice glass", "medium"); value is what it took.
struct WorkStep {
  std::string target;
  std::string value;
  friend bool operator==(const WorkStep&, const WorkStep&) = default;
};

class WorkLog {
 public:
  // The step replaces the earlier one of the same target and becomes the newest.
  void Note(std::string target, std::string value);
  [[nodiscard]] std::span<const WorkStep> Steps() const { return steps_; }

 private:
  std::vector<WorkStep> steps_;
};

// A pick in a list of the window's own is kept by the item's text ("choice glass", "BK7"), so that
// a list that gained or lost items picks the same one again. Files of earlier versions kept its
// place instead ("list glass", "3"), which is still read.
[[nodiscard]] std::string ChoiceTarget(std::string_view list);
inline constexpr std::string_view kChoicePrefix = "choice ";
inline constexpr std::string_view kListPlacePrefix = "list ";

// A committed field value: the unit it was typed in and the number, bit for bit ("2 1.8p+1").
[[nodiscard]] std::string FieldStepValue(int unit, double value);
struct FieldStep {
  int unit;
  double value;
};
// Nothing for a text FieldStepValue did not write.
[[nodiscard]] std::optional<FieldStep> ParseFieldStep(std::string_view text);

// A number bit for bit, as a hexadecimal floating-point text, and back; nothing for anything else.
[[nodiscard]] std::string ExactNumber(double value);
[[nodiscard]] std::optional<double> ParseExactNumber(std::string_view text);

}  // namespace korvalin::fields
