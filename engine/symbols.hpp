// The engine's symbol tables: user variables (oldest first) and user functions (newest first).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "expr_tree.hpp"

namespace korvalin {

// Index keys are views of the names the entries hold, so a look-up builds no string.
template <class Value>
using NameIndex = std::unordered_map<std::string_view, Value>;

// The first kNameLength characters of a name: the part that tells names apart.
[[nodiscard]] constexpr std::string_view SignificantPart(std::string_view name) { return name.substr(0, kNameLength); }

// The parameters of one user function in written order; owns them.
class ParameterList {
 public:
  [[nodiscard]] ParameterNode* Find(std::string_view name) const;
  // Appends a parameter unless the (cut) name is already there.
  void Add(std::string_view name);
  [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(params_.size()); }
  [[nodiscard]] ParameterNode& operator[](std::size_t i) const { return *params_[i]; }

 private:
  std::vector<std::unique_ptr<ParameterNode>> params_;
  NameIndex<ParameterNode*> byName_;
};

// A user function: its name, parameters and body. Text() gives "f(x;y):=x*Sin(y)".
class FunctionNode final : public ExprNode {
 public:
  explicit FunctionNode(std::string_view name) : name_(CutName(name)) {}
  [[nodiscard]] double Compute(EvalContext& context) const override;  // the body; no body records 106
  void AppendText(std::string& out) const override;
  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] ParameterList* Parameters() const { return parameters_.get(); }
  ParameterList& MakeParameters();
  [[nodiscard]] const ExprNode* Body() const { return body_.get(); }
  void SetBody(NodePtr body) { body_ = std::move(body); }

 private:
  std::string name_;
  std::unique_ptr<ParameterList> parameters_;
  NodePtr body_;
};

// Entries kept in the order they were added, each found by its name at once, without a scan.
// Names are unique: a second entry of a name is refused.
template <class Entry>
class NamedEntries {
 public:
  using Order = std::list<std::unique_ptr<Entry>>;

  [[nodiscard]] Entry* Find(std::string_view name) const {
    const auto it = byName_.find(SignificantPart(name));
    return it == byName_.end() ? nullptr : it->second->get();
  }
  void Add(std::unique_ptr<Entry> entry) {
    if (!entry || byName_.contains(entry->Name())) return;
    order_.push_back(std::move(entry));
    byName_.emplace(order_.back()->Name(), std::prev(order_.end()));
  }
  void Delete(std::string_view name) {
    const auto it = byName_.find(SignificantPart(name));
    if (it == byName_.end()) return;
    const auto entry = it->second;
    byName_.erase(it);  // before the entry whose name its key views
    order_.erase(entry);
  }
  void Clear() {
    byName_.clear();
    order_.clear();
  }
  [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(order_.size()); }
  // Oldest first.
  [[nodiscard]] const Order& InOrder() const { return order_; }

 private:
  Order order_;
  NameIndex<typename Order::iterator> byName_;
};

class VariableTable {
 public:
  [[nodiscard]] VariableRecord* Find(std::string_view name) const { return records_.Find(name); }
  // Appends a record (value -1) unless one of that name exists.
  void Add(std::string_view name);
  // Removes the record of that name; an unknown name changes nothing.
  void Delete(std::string_view name) { records_.Delete(name); }
  void Clear() { records_.Clear(); }
  [[nodiscard]] std::int32_t Count() const { return records_.Count(); }
  // Oldest first.
  [[nodiscard]] std::vector<const VariableRecord*> Records() const;

 private:
  NamedEntries<VariableRecord> records_;
};

class FunctionTable {
 public:
  [[nodiscard]] FunctionNode* Find(std::string_view name) const { return functions_.Find(name); }
  // Puts the function in front unless one of that name exists (then nothing is added).
  void Add(std::unique_ptr<FunctionNode> function) { functions_.Add(std::move(function)); }
  // Removes and destroys the function of that name; an unknown name changes nothing.
  void Delete(std::string_view name) { functions_.Delete(name); }
  void Clear() { functions_.Clear(); }
  [[nodiscard]] std::int32_t Count() const { return functions_.Count(); }
  // Newest first.
  [[nodiscard]] std::vector<const FunctionNode*> Functions() const;

 private:
  NamedEntries<FunctionNode> functions_;  // oldest first; read backwards
};

// The tables of the process's default engine (see engine.hpp); code that is handed an engine uses
// that engine's tables instead.
[[nodiscard]] VariableTable& Variables();
[[nodiscard]] FunctionTable& Functions();

// The table operations by their familiar names.
[[nodiscard]] inline VariableRecord* FindVariable(std::string_view name) { return Variables().Find(name); }
inline void AddVariable(std::string_view name) { Variables().Add(name); }
inline void DeleteVariable(std::string_view name) { Variables().Delete(name); }
[[nodiscard]] inline FunctionNode* FindFunction(std::string_view name) { return Functions().Find(name); }
inline void AddFunction(std::unique_ptr<FunctionNode> node) { Functions().Add(std::move(node)); }
inline void DeleteFunction(std::string_view name) { Functions().Delete(name); }

}  // namespace korvalin
