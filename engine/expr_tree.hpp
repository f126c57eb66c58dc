// The expression tree: node kinds that evaluate, format and write themselves back as source text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "error_code.hpp"
#include "number_format.hpp"

namespace korvalin {

enum class AngleMode { Radian, Degree };

// Error code and position of a parse or an evaluation; the first recorded error wins.
struct Status {
  ErrorCode code = ErrorCode::Ok;
  std::int32_t position = 0;
};

// What an evaluation reads and records besides the tree: the angle unit of the trigonometric
// functions and the first error. Each engine has its own.
struct EvalContext {
  AngleMode angle = AngleMode::Radian;
  Status status;
  void Clear() { status = Status{}; }
  // Records code with position 0 unless an error is already recorded.
  void Record(ErrorCode code) {
    if (status.code == ErrorCode::Ok) status = Status{code, 0};
  }
};

class ExprNode;

// Operands are released only if they belong to the tree: a function's parameters appear in its
// body as shared nodes that the function's parameter list alone owns.
struct NodeDeleter {
  void operator()(ExprNode* node) const noexcept;
};
using NodePtr = std::unique_ptr<ExprNode, NodeDeleter>;

template <class Node, class... Args>
NodePtr MakeNode(Args&&... args) {
  return NodePtr(new Node(std::forward<Args>(args)...));
}

class ExprNode {
 public:
  ExprNode() = default;
  ExprNode(const ExprNode&) = delete;
  ExprNode& operator=(const ExprNode&) = delete;
  virtual ~ExprNode() = default;

  // The node's value; 0 at once when an error is already recorded, so the first error stands
  // and nothing computes with an undefined value.
  [[nodiscard]] double Evaluate(EvalContext& context) const;
  // The text of Evaluate() in format; the five format nodes choose their own notation.
  [[nodiscard]] virtual std::string FormatResult(NumberFormat format, EvalContext& context) const;
  [[nodiscard]] virtual bool IsOwnedByTree() const { return true; }
  // Appends the subtree as source text that parses back into a tree of the same shape, so a saved
  // function computes exactly what it did, with brackets only where the grammar needs them, so
  // the text nests no deeper than the typed definition did.
  virtual void AppendText(std::string& out) const;
  // Binding rank for bracketing: 0 leaves, functions and negation (a prefix takes exactly one
  // factor, so it binds tighter than any operator), 1 power, 2 product and quotient, 3 sum and
  // difference. A lower rank binds tighter.
  [[nodiscard]] virtual std::uint8_t Rank() const { return 0; }
  // Nodes on the longest path down from here, counted as the tree's text reads back; the parser
  // refuses trees too deep to walk safely.
  [[nodiscard]] virtual int Height() const { return 1; }

  [[nodiscard]] std::string Text() const;

 private:
  // The value itself, asked for only while no error is recorded.
  [[nodiscard]] virtual double Compute(EvalContext& context) const = 0;
};

class UnaryNode : public ExprNode {
 public:
  explicit UnaryNode(NodePtr operand);
  [[nodiscard]] int Height() const override { return height_; }

 protected:
  NodePtr operand_;

 private:
  int height_;
};

class BinaryNode : public ExprNode {
 public:
  BinaryNode(NodePtr left, NodePtr right);
  [[nodiscard]] int Height() const override { return height_; }

 protected:
  // Writes "L op R" with each side bracketed when its rank asks for it; "?op?" when one is absent.
  void TextWithBrackets(std::string& out, char op, bool bracketLeft, bool bracketRight) const;
  NodePtr left_;
  NodePtr right_;

 private:
  int height_;
};

class SumNode final : public BinaryNode {
 public:
  using BinaryNode::BinaryNode;
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] std::uint8_t Rank() const override { return 3; }
};

class DifferenceNode final : public BinaryNode {
 public:
  using BinaryNode::BinaryNode;
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] std::uint8_t Rank() const override { return 3; }
};

class ProductNode final : public BinaryNode {
 public:
  using BinaryNode::BinaryNode;
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] std::uint8_t Rank() const override { return 2; }
};

class QuotientNode final : public BinaryNode {
 public:
  using BinaryNode::BinaryNode;
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] std::uint8_t Rank() const override { return 2; }
};

class PowerNode final : public BinaryNode {
 public:
  using BinaryNode::BinaryNode;
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] std::uint8_t Rank() const override { return 1; }
};

class NegationNode final : public UnaryNode {
 public:
  using UnaryNode::UnaryNode;
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
};

// The built-in functions that take one factor as their argument.
enum class Builtin { Sin, Cos, Tan, Sqrt, ArcSin, ArcCos, ArcTan, Exp, Ln, Log, Hex, Bin, Oct, Eng, Std };

// One built-in function applied to its operand; written "Name(operand)".
class BuiltinNode : public UnaryNode {
 public:
  BuiltinNode(Builtin kind, NodePtr operand);
  [[nodiscard]] double Compute(EvalContext& context) const override;
  [[nodiscard]] std::string FormatResult(NumberFormat format, EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] Builtin Kind() const { return kind_; }

 private:
  Builtin kind_;
};

template <Builtin K>
class BuiltinKindNode final : public BuiltinNode {
 public:
  explicit BuiltinKindNode(NodePtr operand) : BuiltinNode(K, std::move(operand)) {}
};

using SinNode = BuiltinKindNode<Builtin::Sin>;
using CosNode = BuiltinKindNode<Builtin::Cos>;
using TanNode = BuiltinKindNode<Builtin::Tan>;
using SqrtNode = BuiltinKindNode<Builtin::Sqrt>;
using ArcSinNode = BuiltinKindNode<Builtin::ArcSin>;
using ArcCosNode = BuiltinKindNode<Builtin::ArcCos>;
using ArcTanNode = BuiltinKindNode<Builtin::ArcTan>;
using ExpNode = BuiltinKindNode<Builtin::Exp>;
using LnNode = BuiltinKindNode<Builtin::Ln>;
using LogNode = BuiltinKindNode<Builtin::Log>;
using HexNode = BuiltinKindNode<Builtin::Hex>;
using BinNode = BuiltinKindNode<Builtin::Bin>;
using OctNode = BuiltinKindNode<Builtin::Oct>;
using EngNode = BuiltinKindNode<Builtin::Eng>;
using StdNode = BuiltinKindNode<Builtin::Std>;

// A constant. Its text is ValueAsInput of the value, which for a negative number or a nan is an
// expression of two nodes; rank and height are those of what the text reads back as.
class NumberNode : public ExprNode {
 public:
  explicit NumberNode(double value) : value_(value) {}
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] std::uint8_t Rank() const override;
  [[nodiscard]] int Height() const override;
  [[nodiscard]] double Value() const { return value_; }

 private:
  double value_;
};

class PiNode final : public NumberNode {
 public:
  PiNode();
  void AppendText(std::string& out) const override;
};

// Names are significant to this many characters; longer ones are cut when stored or looked up.
inline constexpr std::size_t kNameLength = 10;
[[nodiscard]] std::string CutName(std::string_view name);

// A user variable, as kept in the variable table.
class VariableRecord final : public ExprNode {
 public:
  explicit VariableRecord(std::string_view name) : name_(CutName(name)) {}
  [[nodiscard]] double Compute(EvalContext& context) const override;
  void AppendText(std::string& out) const override;
  [[nodiscard]] const std::string& Name() const { return name_; }
  // The stored value, whatever error the last evaluation left behind; lists and saves read this,
  // since Evaluate() answers 0 while an error is recorded.
  [[nodiscard]] double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }

 private:
  std::string name_;
  double value_ = -1;
};

// A formal parameter of a user function; stands in the function's body as a shared node.
class ParameterNode final : public ExprNode {
 public:
  explicit ParameterNode(std::string_view name) : name_(CutName(name)) {}
  [[nodiscard]] double Compute(EvalContext& context) const override;  // the bound argument; none bound records 106
  [[nodiscard]] bool IsOwnedByTree() const override { return false; }
  void AppendText(std::string& out) const override;
  [[nodiscard]] const std::string& Name() const { return name_; }
  // The argument of the call being evaluated; not owned.
  void Bind(const ExprNode* argument) { argument_ = argument; }

 private:
  std::string name_;
  const ExprNode* argument_ = nullptr;
};

}  // namespace korvalin
