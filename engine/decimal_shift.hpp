// Moving the decimal point of a typed number while its value stays, the exponent making up for it.
#pragma once

#include <string>
#include <string_view>

namespace korvalin {

// mode 0/1: one place left/right, exponent as e and a number; 2/3: to the next multiple of 3;
// 4/5: as 2/3 but with an SI prefix letter where one exists. A text that is not one unsigned
// number (leading blanks allowed) comes back unchanged.
[[nodiscard]] std::string ShiftDecimalPoint(std::string_view text, int mode);

}  // namespace korvalin
