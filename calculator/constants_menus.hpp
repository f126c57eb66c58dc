// The two constants menus: physical constants in SI units and in laboratory units.
#pragma once

#include <array>
#include <string_view>

namespace korvalin::calculator {

// The value text is inserted as it stands, so trailing zeros and the exponent form survive.
struct ConstantRow {
  std::string_view caption;
  std::string_view value;
};

extern const std::array<ConstantRow, 15> kSiConstants;
extern const std::array<ConstantRow, 9> kLabConstants;

}  // namespace korvalin::calculator
