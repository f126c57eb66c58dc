// Numbers as the optics windows write and read them: general format, and the plain conversion of built-in texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvalin::fields {

// The letter that introduces an exponent: fields show "e", status texts and the index dialog "E".
enum class ExponentLetter : char { Lower = 'e', Upper = 'E' };

// x with `digits` significant digits (1 to 15), rounded from its 17-digit decimal form: fixed
// notation when its decimal exponent lies in -5 .. digits-1, scientific otherwise; trailing
// zeros and a bare point are dropped, the exponent has no "+" and no leading zeros ("800",
// "0.000012", "2.9979246e8", "1e-6").
// Always a point, whatever the locale; "inf", "-inf" and "nan" for the non-finite values.
[[nodiscard]] std::string FormatGeneral(double x, int digits, ExponentLetter letter = ExponentLetter::Lower);

// What a field's edit shows for x: FormatGeneral, but an infinity as "∞" or "-∞" (UTF-8), the
// sign of a quantity at its limit (a plane wavefront's radius) rather than a computer's "inf".
[[nodiscard]] std::string FieldText(double x, int digits);

// The standard conversion of a built-in text: optional blanks and sign, digits with "." as the
// decimal point, an optional exponent; "inf" and "nan" in any letter case. No expressions, no
// comma. Nothing when the whole text is not such a number.
[[nodiscard]] std::optional<double> ParseStandardNumber(std::string_view text);

}  // namespace korvalin::fields
