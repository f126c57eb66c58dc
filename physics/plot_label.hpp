// Numbers for the labels of plots: a few significant digits, the same in every locale.
#pragma once

#include <string>

namespace korvalin::physics {

// value to `digits` significant digits (trailing zeros kept: "56.60"), in fixed notation from
// 1e-4 to below 1e6 and in scientific notation beyond; "0" for zero, "nan" or "inf" for those.
[[nodiscard]] std::string LabelNumber(double value, int digits = 3);

}  // namespace korvalin::physics
