// TForm4: the list of the user's variables.
#pragma once

#include <string>
#include <vector>

#include "calculator/definition_list.hpp"

namespace korvalin::calculator {

// One line per user variable, oldest first: its name, ":=" and its stored value in standard
// notation, "a:=2".
[[nodiscard]] std::vector<std::string> VariableListLines();

class TForm4 final : public TDefinitionList {
  Q_OBJECT

 public:
  explicit TForm4(TRechner& rechner, QWidget* parent = nullptr);
};

}  // namespace korvalin::calculator
