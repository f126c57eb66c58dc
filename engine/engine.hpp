// One calculator engine: its variables, functions, angle mode and evaluation state, and what it evaluates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "error_code.hpp"
#include "expr_tree.hpp"
#include "number_format.hpp"
#include "provided_values.hpp"
#include "symbols.hpp"

namespace korvalin {

struct ValueOutcome {
  double value = -1;  // meaningful only when code is Ok
  ErrorCode code = ErrorCode::Ok;
  std::int16_t position = 0;
};

struct TextOutcome {
  // The value in the format asked for. "error" when a syntax error left a tree behind; empty
  // when there is nothing to show (a definition, or a syntax error that left no tree). After a
  // domain error it holds 0 in the format and the code says to ignore it.
  std::string text;
  ErrorCode code = ErrorCode::Ok;
  std::int16_t position = 0;
};

// Engines are independent: what one defines, or the angle mode it is set to, no other sees.
// Only the compiled token table is shared by all, and it is compiled by StartEngine (service.hpp)
// before any engine scans a line. An engine is used by one thread at a time.
class Engine {
 public:
  Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Evaluates one statement or expression. On a syntax error or a definition the value is -1.
  [[nodiscard]] ValueOutcome EvaluateToValue(std::string_view text);
  // Evaluates one statement or expression and writes its value in format.
  [[nodiscard]] TextOutcome EvaluateToText(std::string_view text, NumberFormat format);

  void SetAngleMode(AngleMode mode) { evaluation_.angle = mode; }
  [[nodiscard]] AngleMode Angle() const { return evaluation_.angle; }

  [[nodiscard]] VariableTable& Variables() { return variables_; }
  [[nodiscard]] const VariableTable& Variables() const { return variables_; }
  [[nodiscard]] FunctionTable& Functions() { return functions_; }
  [[nodiscard]] const FunctionTable& Functions() const { return functions_; }

  // The values the program offers by name (provided_values.hpp). Provide adds or changes one and
  // is false, changing nothing, for a name no expression could read; ClearProvided removes every
  // name that starts with prefix. Expressions read them like variables, but a user's variable or
  // function of the same name wins, and definition files never hold them.
  [[nodiscard]] bool Provide(std::string_view name, std::optional<double> value, std::string_view quantity,
                             std::string_view unit = {}) {
    return provided_.Set(name, value, quantity, unit);
  }
  void ClearProvided(std::string_view prefix = {}) { provided_.ClearPrefix(prefix); }
  [[nodiscard]] ProvidedValues& Provided() { return provided_; }
  [[nodiscard]] const ProvidedValues& Provided() const { return provided_; }

  // The angle mode and the error state of the evaluation under way (or the last one).
  [[nodiscard]] EvalContext& Evaluation() { return evaluation_; }

  // Forgets every definition, every provided value and the evaluation state and sets Radian.
  void Reset();

 private:
  VariableTable variables_;
  FunctionTable functions_;
  ProvidedValues provided_;
  EvalContext evaluation_;
};

// The process's default engine: the one the calculator window, the lists, the optics windows that
// are given none and the free functions of service.hpp use.
[[nodiscard]] Engine& DefaultEngine();

}  // namespace korvalin
