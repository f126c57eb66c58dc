// The variable and function tables and the parameter lists of user functions.
#include "symbols.hpp"

#include <algorithm>

namespace korvalin {
namespace {

VariableTable variables;
FunctionTable functions;

template <class Records>
auto FindByName(const Records& records, std::string_view name) {
  const std::string cut = CutName(name);
  return std::find_if(records.begin(), records.end(), [&](const auto& r) { return r->Name() == cut; });
}

}  // namespace

VariableTable& Variables() { return variables; }
FunctionTable& Functions() { return functions; }

ParameterNode* ParameterList::Find(std::string_view name) const {
  const auto it = FindByName(params_, name);
  return it == params_.end() ? nullptr : it->get();
}

void ParameterList::Add(std::string_view name) {
  if (Find(name) == nullptr) params_.push_back(std::make_unique<ParameterNode>(name));
}

double FunctionNode::Compute() const {
  if (!body_) {
    RecordEvalError(ErrorCode::Unbound);
    return 0;
  }
  return body_->Evaluate();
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

VariableRecord* VariableTable::Find(std::string_view name) const {
  const auto it = FindByName(records_, name);
  return it == records_.end() ? nullptr : it->get();
}

void VariableTable::Add(std::string_view name) {
  if (Find(name) == nullptr) records_.push_back(std::make_unique<VariableRecord>(name));
}

void VariableTable::Delete(std::string_view name) {
  if (const auto it = FindByName(records_, name); it != records_.end()) records_.erase(it);
}

// Names are unique in the table (Add refuses a second one), so the search order does not matter.
FunctionNode* FunctionTable::Find(std::string_view name) const {
  const auto it = FindByName(functions_, name);
  return it == functions_.end() ? nullptr : it->get();
}

void FunctionTable::Add(std::unique_ptr<FunctionNode> function) {
  if (function && Find(function->Name()) == nullptr) functions_.push_back(std::move(function));
}

void FunctionTable::Delete(std::string_view name) {
  if (const auto it = FindByName(functions_, name); it != functions_.end()) functions_.erase(it);
}

std::vector<const FunctionNode*> FunctionTable::Functions() const {
  std::vector<const FunctionNode*> newestFirst;
  for (auto it = functions_.rbegin(); it != functions_.rend(); ++it) newestFirst.push_back(it->get());
  return newestFirst;
}

}  // namespace korvalin
