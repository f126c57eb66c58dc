// Tree nodes for the functions and physical constants known by name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "expr_tree.hpp"
#include "named_functions.hpp"
#include "physical_constants.hpp"

namespace korvalin {

// A call of a named function with its one or two arguments; written back in the spelling it was
// typed in, "atan2(y;x)" or "ATAN2(y;x)".
class NamedFunctionNode final : public ExprNode {
 public:
  NamedFunctionNode(NamedFunction kind, Spelling spelling, NodePtr first, NodePtr second = nullptr);
  void AppendText(std::string& out) const override;
  [[nodiscard]] int Height() const override { return height_; }
  [[nodiscard]] NamedFunction Kind() const { return kind_; }

 private:
  [[nodiscard]] double Compute(EvalContext& context) const override;

  NamedFunction kind_;
  Spelling spelling_;
  std::array<NodePtr, 2> arguments_;
  int height_;
};

// A physical constant: its value, written back as its name.
class ConstantNode final : public NumberNode {
 public:
  explicit ConstantNode(const PhysicalConstant& constant) : NumberNode(constant.value), constant_(constant) {}
  void AppendText(std::string& out) const override;
  [[nodiscard]] std::uint8_t Rank() const override { return 0; }
  [[nodiscard]] int Height() const override { return 1; }

 private:
  const PhysicalConstant& constant_;
};

// The value of a named function for its arguments (second is ignored by the one-argument
// functions); a value outside a function's domain records the error the keyword functions record
// for theirs and gives 0.
[[nodiscard]] double ApplyNamedFunction(NamedFunction kind, double first, double second, EvalContext& context);

}  // namespace korvalin
