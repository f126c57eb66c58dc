// The variable and function tables and the parameter lists of user functions.
#include "symbols.hpp"

namespace korvalin {
ParameterNode* ParameterList::Find(std::string_view name) const {
  const auto it = byName_.find(SignificantPart(name));
  return it == byName_.end() ? nullptr : it->second;
}

void ParameterList::Add(std::string_view name) {
  if (Find(name) != nullptr) return;
  params_.push_back(std::make_unique<ParameterNode>(name));
  byName_.emplace(params_.back()->Name(), params_.back().get());
}

double FunctionNode::Compute(EvalContext& context) const {
  if (!body_) {
    context.Record(ErrorCode::Unbound);
    return 0;
  }
  return body_->Evaluate(context);
}

void FunctionNode::AppendText(std::string& out) const {
  out += name_;
  out += '(';
  for (std::int32_t i = 0; parameters_ && i < parameters_->Count(); ++i) {
    if (i > 0) out += ';';
    out += (*parameters_)[static_cast<std::size_t>(i)].Name();
  }
  out += "):=";
  if (body_) body_->AppendText(out);
}

ParameterList& FunctionNode::MakeParameters() {
  if (!parameters_) parameters_ = std::make_unique<ParameterList>();
  return *parameters_;
}

void VariableTable::Add(std::string_view name) {
  if (Find(name) == nullptr) records_.Add(std::make_unique<VariableRecord>(name));
}

std::vector<const VariableRecord*> VariableTable::Records() const {
  std::vector<const VariableRecord*> oldestFirst;
  oldestFirst.reserve(records_.InOrder().size());
  for (const auto& record : records_.InOrder()) oldestFirst.push_back(record.get());
  return oldestFirst;
}

std::vector<const FunctionNode*> FunctionTable::Functions() const {
  std::vector<const FunctionNode*> newestFirst;
  newestFirst.reserve(functions_.InOrder().size());
  for (auto it = functions_.InOrder().rbegin(); it != functions_.InOrder().rend(); ++it)
    newestFirst.push_back(it->get());
  return newestFirst;
}

}  // namespace korvalin
