// The quiet line under an input line that shows what Enter would give, while the user types.
#pragma once

#include <QLabel>
#include <functional>
#include <optional>

#include "engine/number_format.hpp"

class QLineEdit;
class QTimer;

namespace korvalin::calculator {

// The text the calculator's line starts with: a prompt, not a calculation, so it has no preview.
inline constexpr const char* kInputStartText = "enter calculations here...";

// Follows the line's text. The shown text changes at every key; what a screen reader is told (the
// accessible description, "result preview" being the name) changes only once typing pauses.
class ResultPreview final : public QLabel {
  Q_OBJECT

 public:
  // format gives the result format, or nothing while the preview is turned off.
  ResultPreview(QLineEdit& line, std::function<std::optional<NumberFormat>()> format, QWidget* parent);

  // Works the line out anew: after a change of the format, the angle unit or the option.
  void Refresh();

  static constexpr int kPauseMilliseconds = 500;

 private:
  void Announce();

  QLineEdit& line_;
  const std::function<std::optional<NumberFormat>()> format_;
  QTimer* pause_ = nullptr;
};

}  // namespace korvalin::calculator
