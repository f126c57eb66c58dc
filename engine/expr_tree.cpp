// Evaluation, result formatting and source text of the expression tree's node kinds.
#include "expr_tree.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvalin {
namespace {

constexpr double kLn10 = 2.302585092994046;

// Angles in degree mode are converted dividing first, as the sines of round angles depend on it.
double ToRadians(double angle, AngleMode mode) {
  return mode == AngleMode::Degree ? (angle / 180) * std::numbers::pi : angle;
}

std::string FormatIn(NumberFormat format, double value) {
  switch (format) {
    case NumberFormat::Engineering:
      return FormatEngineering(value);
    case NumberFormat::Hexadecimal:
      return FormatBase(value, 16, "0x");
    case NumberFormat::Octal:
      return FormatBase(value, 8, "0o");
    case NumberFormat::Binary:
      return FormatBase(value, 2, "0b");
    default:
      return FormatStandard(value);
  }
}

double Missing(EvalContext& context) {
  context.Record(ErrorCode::MissingParameter);
  return 0;
}

double DomainError(EvalContext& context, ErrorCode code) {
  context.Record(code);
  return 0;
}

double ApplyBuiltin(Builtin kind, double e, EvalContext& context) {
  const AngleMode angleMode = context.angle;
  switch (kind) {
    case Builtin::Sin:
      return std::sin(ToRadians(e, angleMode));
    case Builtin::Cos:
      return std::cos(ToRadians(e, angleMode));
    case Builtin::Tan: {
      const double a = ToRadians(e, angleMode);
      const double c = std::cos(a);
      return c == 0 ? DomainError(context, ErrorCode::DivisionByZero) : std::sin(a) / c;
    }
    case Builtin::Sqrt:
      return (e < 0 || std::isnan(e)) ? DomainError(context, ErrorCode::SqrtOfNegative) : std::sqrt(e);
    case Builtin::ArcSin:
    case Builtin::ArcCos: {
      if (e < -1 || e > 1) return DomainError(context, ErrorCode::InvalidTrigParameter);
      const double r = kind == Builtin::ArcSin ? std::asin(e) : std::acos(e);
      return angleMode == AngleMode::Degree ? (r * 180) / std::numbers::pi : r;
    }
    case Builtin::ArcTan: {
      const double r = std::atan(e);
      return angleMode == AngleMode::Degree ? (r / std::numbers::pi) * 180 : r;
    }
    case Builtin::Exp:
      return std::exp(e);
    case Builtin::Ln:
      return (e <= 0 || std::isnan(e)) ? DomainError(context, ErrorCode::LogOfNonPositive) : std::log(e);
    case Builtin::Log:
      return (e <= 0 || std::isnan(e)) ? DomainError(context, ErrorCode::LogOfNonPositive) : std::log(e) / kLn10;
    case Builtin::Hex:
    case Builtin::Bin:
    case Builtin::Oct:
    case Builtin::Eng:
    case Builtin::Std:
      return e;
  }
  return e;
}

constexpr std::array<std::string_view, 15> kBuiltinNames{
    "Sin", "Cos", "Tan", "Sqrt", "ArcSin", "ArcCos", "ArcTan", "Exp", "Ln", "Log", "Hex", "Bin", "Oct", "Eng", "Std"};

int HeightOf(const NodePtr& node) { return node ? node->Height() : 0; }

void AppendBracketed(std::string& out, const ExprNode& node, bool bracket) {
  if (bracket) out += '(';
  node.AppendText(out);
  if (bracket) out += ')';
}

}  // namespace

void NodeDeleter::operator()(ExprNode* node) const noexcept {
  if (node != nullptr && node->IsOwnedByTree()) delete node;
}

std::string CutName(std::string_view name) { return std::string(name.substr(0, kNameLength)); }

// --- base kinds -------------------------------------------------------------------------------

double ExprNode::Evaluate(EvalContext& context) const {
  return context.status.code != ErrorCode::Ok ? 0 : Compute(context);
}
std::string ExprNode::FormatResult(NumberFormat format, EvalContext& context) const {
  return FormatIn(format, Evaluate(context));
}
void ExprNode::AppendText(std::string&) const {}
std::string ExprNode::Text() const {
  std::string out;
  AppendText(out);
  return out;
}

UnaryNode::UnaryNode(NodePtr operand) : operand_(std::move(operand)), height_(1 + HeightOf(operand_)) {}

BinaryNode::BinaryNode(NodePtr left, NodePtr right)
    : left_(std::move(left)), right_(std::move(right)), height_(1 + std::max(HeightOf(left_), HeightOf(right_))) {}

void BinaryNode::TextWithBrackets(std::string& out, char op, bool bracketLeft, bool bracketRight) const {
  if (!left_ || !right_) {
    out += '?';
    out += op;
    out += '?';
    return;
  }
  AppendBracketed(out, *left_, bracketLeft);
  out += op;
  AppendBracketed(out, *right_, bracketRight);
}

// --- operators --------------------------------------------------------------------------------

double SumNode::Compute(EvalContext& context) const {
  if (!left_ || !right_) return Missing(context);
  const double l = left_->Evaluate(context);
  return l + right_->Evaluate(context);
}
void SumNode::AppendText(std::string& out) const { TextWithBrackets(out, '+', false, right_ && right_->Rank() >= 3); }

double DifferenceNode::Compute(EvalContext& context) const {
  if (!left_ || !right_) return Missing(context);
  const double l = left_->Evaluate(context);
  return l - right_->Evaluate(context);
}
void DifferenceNode::AppendText(std::string& out) const {
  TextWithBrackets(out, '-', false, right_ && right_->Rank() >= 3);
}

double ProductNode::Compute(EvalContext& context) const {
  if (!left_ || !right_) return Missing(context);
  const double l = left_->Evaluate(context);
  return l * right_->Evaluate(context);
}
void ProductNode::AppendText(std::string& out) const {
  TextWithBrackets(out, '*', left_ && left_->Rank() > 2, right_ && right_->Rank() >= 2);
}

double QuotientNode::Compute(EvalContext& context) const {
  if (!left_ || !right_) return Missing(context);
  const double r =
      right_->Evaluate(context);  // the divisor first: a zero divisor is reported before the dividend's errors
  if (r == 0) return DomainError(context, ErrorCode::DivisionByZero);
  return left_->Evaluate(context) / r;
}
void QuotientNode::AppendText(std::string& out) const {
  TextWithBrackets(out, '/', left_ && left_->Rank() > 2, right_ && right_->Rank() >= 2);
}

double PowerNode::Compute(EvalContext& context) const {
  if (!left_ || !right_) return Missing(context);
  const double a = left_->Evaluate(context);
  const double b = right_->Evaluate(context);
  if (b == 2) return a * a;
  if (a > 0) return std::exp(std::log(a) * b);
  // A negative or zero base needs a positive whole exponent.
  if (std::trunc(b) == b && b > 0) {
    if (a == 0) return 0;
    const double sign = 1 - 2 * std::fmod(std::trunc(b), 2.0);
    return std::exp(std::log(std::fabs(a)) * b) * sign;
  }
  return DomainError(context, ErrorCode::InvalidPower);
}
void PowerNode::AppendText(std::string& out) const {
  TextWithBrackets(out, '^', left_ && left_->Rank() > 1, right_ && right_->Rank() >= 1);
}

double NegationNode::Compute(EvalContext& context) const {
  if (!operand_) return Missing(context);
  return -operand_->Evaluate(context);
}
void NegationNode::AppendText(std::string& out) const {
  if (!operand_) {
    out += "-?";
    return;
  }
  out += '-';
  AppendBracketed(out, *operand_, operand_->Rank() >= 1);  // "--x" reads back as it should
}

// --- built-in functions -----------------------------------------------------------------------

BuiltinNode::BuiltinNode(Builtin kind, NodePtr operand) : UnaryNode(std::move(operand)), kind_(kind) {}

double BuiltinNode::Compute(EvalContext& context) const {
  if (!operand_) return Missing(context);
  return ApplyBuiltin(kind_, operand_->Evaluate(context), context);
}

std::string BuiltinNode::FormatResult(NumberFormat format, EvalContext& context) const {
  switch (kind_) {
    case Builtin::Hex:
      format = NumberFormat::Hexadecimal;
      break;
    case Builtin::Oct:
      format = NumberFormat::Octal;
      break;
    case Builtin::Bin:
      format = NumberFormat::Binary;
      break;
    case Builtin::Eng:
      format = NumberFormat::Engineering;
      break;
    case Builtin::Std:
      format = NumberFormat::Standard;
      break;
    default:
      break;
  }
  return FormatIn(format, Evaluate(context));
}

void BuiltinNode::AppendText(std::string& out) const {
  out += kBuiltinNames[static_cast<std::size_t>(kind_)];
  out += '(';
  if (operand_) {
    operand_->AppendText(out);
  } else {
    out += '?';
  }
  out += ')';
}

// --- leaves -----------------------------------------------------------------------------------

double NumberNode::Compute(EvalContext&) const { return value_; }
void NumberNode::AppendText(std::string& out) const { out += ValueAsInput(value_); }
// A nan reads back as a difference, a negative number as a negation of its magnitude.
std::uint8_t NumberNode::Rank() const { return std::isnan(value_) ? 3 : 0; }
int NumberNode::Height() const { return std::isnan(value_) || std::signbit(value_) ? 2 : 1; }

PiNode::PiNode() : NumberNode(std::numbers::pi) {}
void PiNode::AppendText(std::string& out) const { out += "Pi"; }

double VariableRecord::Compute(EvalContext&) const { return value_; }
void VariableRecord::AppendText(std::string& out) const { out += name_; }

double ParameterNode::Compute(EvalContext& context) const {
  if (argument_ == nullptr) return DomainError(context, ErrorCode::Unbound);
  return argument_->Evaluate(context);
}
void ParameterNode::AppendText(std::string& out) const { out += name_; }

}  // namespace korvalin
