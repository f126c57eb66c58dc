// TForm3: the list of the user's functions.
#pragma once

#include <string>
#include <vector>

#include "calculator/definition_list.hpp"

namespace korvalin::calculator {

// One line per user function, newest first, as the definition file holds it without its
// keyword: "f(x;y):=x*Sin(y)".
[[nodiscard]] std::vector<std::string> FunctionListLines();

class TForm3 final : public TDefinitionList {
  Q_OBJECT

 public:
  explicit TForm3(TRechner& rechner, QWidget* parent = nullptr);
};

}  // namespace korvalin::calculator
