// Evaluating and writing back the named functions and the physical constants.
#include "named_nodes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvalin {
namespace {

double DomainError(EvalContext& context, ErrorCode code) {
  context.Record(code);
  return 0;
}

// An angle in radians as the chosen unit gives it, dividing first as arctan does.
double FromRadians(double r, AngleMode mode) { return mode == AngleMode::Degree ? (r / std::numbers::pi) * 180 : r; }

}  // namespace

double ApplyNamedFunction(NamedFunction kind, double x, double y, EvalContext& context) {
  // x is the first argument, y the second.
  using enum NamedFunction;
  switch (kind) {
    case Abs:
      return std::fabs(x);
    case Sign:
      return x > 0 ? 1 : x < 0 ? -1 : x == 0 ? 0 : x;
    case Sinh:
      return std::sinh(x);
    case Cosh:
      return std::cosh(x);
    case Tanh:
      return std::tanh(x);
    case ArSinh:
      return std::asinh(x);
    case ArCosh:
      return (x >= 1) ? std::acosh(x) : DomainError(context, ErrorCode::InvalidTrigParameter);
    case ArTanh:
      return (x > -1 && x < 1) ? std::atanh(x) : DomainError(context, ErrorCode::InvalidTrigParameter);
    case Sech:
      return 1 / std::cosh(x);
    case Atan2:
      // atan2(y;x) is called with the point's ordinate first. The origin has no angle.
      if (x == 0 && y == 0) return DomainError(context, ErrorCode::InvalidTrigParameter);
      return FromRadians(std::atan2(x, y), context.angle);
    case Hypot:
      return std::hypot(x, y);
    case Erf:
      return std::erf(x);
    case Erfc:
      return std::erfc(x);
    case Min:
    case Max:
      // A nan stays a nan, rather than being passed over as the library's fmin would.
      if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
      return kind == Min ? std::fmin(x, y) : std::fmax(x, y);
    case Floor:
      return std::floor(x);
    case Ceil:
      return std::ceil(x);
    case Round:
      return std::round(x);  // halves away from zero
    case Log2:
      return (x > 0) ? std::log2(x) : DomainError(context, ErrorCode::LogOfNonPositive);
  }
  return x;
}

NamedFunctionNode::NamedFunctionNode(NamedFunction kind, Spelling spelling, NodePtr first, NodePtr second)
    : kind_(kind), spelling_(spelling), arguments_{std::move(first), std::move(second)}, height_(1) {
  for (const NodePtr& argument : arguments_) {
    if (argument) height_ = std::max(height_, 1 + argument->Height());
  }
}

double NamedFunctionNode::Compute(EvalContext& context) const {
  const int count = ParameterCount(RowOf(kind_));
  for (int i = 0; i < count; ++i) {
    if (!arguments_[static_cast<std::size_t>(i)]) {
      context.Record(ErrorCode::MissingParameter);
      return 0;
    }
  }
  const double first = arguments_[0]->Evaluate(context);
  const double second = count > 1 ? arguments_[1]->Evaluate(context) : 0;
  return ApplyNamedFunction(kind_, first, second, context);
}

void NamedFunctionNode::AppendText(std::string& out) const {
  const NamedFunctionRow& row = RowOf(kind_);
  switch (spelling_) {
    case Spelling::Small:
      out += row.name;
      break;
    case Spelling::Capitalised:
      out += row.written;
      break;
    case Spelling::Capitals:
      for (const char c : row.name) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      break;
  }
  out += '(';
  for (int i = 0; i < ParameterCount(row); ++i) {
    if (i > 0) out += ';';
    const NodePtr& argument = arguments_[static_cast<std::size_t>(i)];
    if (argument) {
      argument->AppendText(out);
    } else {
      out += '?';
    }
  }
  out += ')';
}

void ConstantNode::AppendText(std::string& out) const { out += constant_.name; }

}  // namespace korvalin
