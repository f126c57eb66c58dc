// TForm3: the functions list, a definition list over the function table.
#include "calculator/funk_list.hpp"

#include "calculator/rechner.hpp"
#include "engine/symbols.hpp"

namespace korvalin::calculator {
namespace {

void RemoveFunction(std::string_view name) { DeleteFunction(name); }

const DefinitionKind kFunctions{
    .objectName = "Form3",
    .caption = "userdefined functions",
    .nameEnd = QChar('('),
    .keyword = "function ",
    .okHint = "close function window",
    .saveHint = "save all functions",
    .lines = FunctionListLines,
    .remove = RemoveFunction,
    .save = &TRechner::SaveFunctionFile,
    .builtinsCaption = "built-in functions",
    .builtinHeaders = "function|what it does|note",
    .builtins = BuiltinFunctionRows,
};

}  // namespace

std::vector<std::string> FunctionListLines() {
  std::vector<std::string> lines;
  for (const FunctionNode* function : Functions().Functions()) lines.push_back(function->Text());
  return lines;
}

TForm3::TForm3(TRechner& rechner, QWidget* parent) : TDefinitionList(kFunctions, rechner, parent) {}

}  // namespace korvalin::calculator
