// The engine's symbol tables: user variables (oldest first) and user functions (newest first).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "expr_tree.hpp"

namespace korvalin {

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
};

// A user function: its name, parameters and body. Text() gives "f(x;y):=x*Sin(y)".
class FunctionNode final : public ExprNode {
 public:
  explicit FunctionNode(std::string_view name) : name_(CutName(name)) {}
  [[nodiscard]] double Compute() const override;  // the body; no body records 106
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

class VariableTable {
 public:
  [[nodiscard]] VariableRecord* Find(std::string_view name) const;
  // Appends a record (value -1) unless one of that name exists.
  void Add(std::string_view name);
  // Removes the first record of that name; an unknown name changes nothing.
  void Delete(std::string_view name);
  void Clear() { records_.clear(); }
  [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(records_.size()); }
  // Oldest first.
  [[nodiscard]] std::span<const std::unique_ptr<VariableRecord>> Records() const { return records_; }

 private:
  std::vector<std::unique_ptr<VariableRecord>> records_;
};

class FunctionTable {
 public:
  [[nodiscard]] FunctionNode* Find(std::string_view name) const;
  // Puts the function in front unless one of that name exists (then nothing is added).
  void Add(std::unique_ptr<FunctionNode> function);
  // Removes and destroys the first function of that name; an unknown name changes nothing.
  void Delete(std::string_view name);
  void Clear() { functions_.clear(); }
  [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(functions_.size()); }
  // Newest first.
  [[nodiscard]] std::vector<const FunctionNode*> Functions() const;

 private:
  std::vector<std::unique_ptr<FunctionNode>> functions_;  // oldest first; read backwards
};

// The tables every window shares.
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
