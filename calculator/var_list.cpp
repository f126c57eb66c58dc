// TForm4: the variables list, a definition list over the variable table.
#include "calculator/var_list.hpp"

#include "calculator/rechner.hpp"
#include "engine/number_format.hpp"
#include "engine/symbols.hpp"

namespace korvalin::calculator {
namespace {

void RemoveVariable(std::string_view name) { DeleteVariable(name); }

const DefinitionKind kVariables{
    .objectName = "Form4",
    .caption = "variables",
    .nameEnd = QChar(':'),
    .keyword = "set ",
    .okHint = "close variable window",
    .saveHint = "save all variables",
    .lines = VariableListLines,
    .remove = RemoveVariable,
    .save = &TRechner::SaveVariableFile,
    .builtinsCaption = "built-in constants",
    .builtinHeaders = "name|value|unit|standing|note",
    .builtins = BuiltinConstantRows,
    .providedCaption = "provided values",
    .providedHeaders = "name|value|unit|quantity|note",
    .provided = ProvidedValueRows,
};

}  // namespace

std::vector<std::string> VariableListLines() {
  std::vector<std::string> lines;
  for (const auto& record : Variables().Records()) {
    // The stored value: evaluating the record would answer 0 while an error is still recorded.
    lines.push_back(record->Name() + ":=" + FormatStandard(record->Value()));
  }
  return lines;
}

TForm4::TForm4(TRechner& rechner, QWidget* parent) : TDefinitionList(kVariables, rechner, parent) {}

}  // namespace korvalin::calculator
