// Building the rows of the built-in lists from the engine's tables, checking the user's names.
#include "calculator/builtin_lists.hpp"

#include "engine/builtin_names.hpp"
#include "engine/engine.hpp"
#include "engine/named_functions.hpp"
#include "engine/number_format.hpp"
#include "engine/physical_constants.hpp"
#include "engine/symbols.hpp"

namespace korvalin::calculator {

std::string HiddenBy(const std::string& name) {
  if (FindFunction(name) != nullptr) return "hidden by your function";
  if (FindVariable(name) != nullptr) return "hidden by your variable";
  return {};
}

std::vector<BuiltinListRow> BuiltinConstantRows() {
  std::vector<BuiltinListRow> rows;
  for (const PhysicalConstant& constant : kPhysicalConstants) {
    const std::string name(constant.name);
    rows.push_back({{name, FormatStandard(constant.value), std::string(constant.unit), std::string(Standing(constant)),
                     HiddenBy(name)}});
  }
  return rows;
}

std::vector<BuiltinListRow> ProvidedValueRows() {
  std::vector<BuiltinListRow> rows;
  for (const ProvidedValue* provided : DefaultEngine().Provided().InOrder()) {
    rows.push_back({{provided->name, provided->value ? FormatStandard(*provided->value) : "no value", provided->unit,
                     provided->quantity, HiddenBy(provided->name)}});
  }
  return rows;
}

std::vector<BuiltinListRow> BuiltinFunctionRows() {
  std::vector<BuiltinListRow> rows;
  // The keyword functions cannot be hidden: their words are no names.
  for (const BuiltinName& word : kBuiltinNames) {
    if (word.code == TokenCode::PiWord) continue;
    rows.push_back({{std::string(word.name) + "(x)", std::string(word.description), {}}});
  }
  for (const NamedFunctionRow& function : kNamedFunctions) {
    const std::string name(function.name);
    rows.push_back(
        {{name + "(" + std::string(function.parameters) + ")", std::string(function.description), HiddenBy(name)}});
  }
  return rows;
}

}  // namespace korvalin::calculator
