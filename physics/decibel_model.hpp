// The physics of the decibel conversion: a power, a power level against a reference power, and
// the rms voltage and voltage level the power gives across a termination (P = U²/R).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace korvalin::physics {

// The nine fields, by index.
enum DecibelField : int {
  kInputPower = 0,
  kReferencePower,
  kPowerRatio,
  kPowerLevel,
  kRmsVoltage,
  kReferenceVoltage,
  kVoltageRatio,
  kVoltageLevel,
  kTermination,
  kDecibelFieldCount,
};

// 10^y, as exp(y · ln 10).
[[nodiscard]] double TenToThe(double y);
// log10(x), as ln(x) · 0.4342944819032518.
[[nodiscard]] double DecimalLog(double x);
// The voltage level is shown to the nearest multiple of 1e-5 dB, halves to even.
[[nodiscard]] double RoundVoltageLevel(double level);

// The model variables in SI units. Every other quantity derives from the power.
struct DecibelModel {
  double Power = 1;
  double ReferencePower = 1;
  double ReferenceVoltage = 1;
  double Termination = 50;

  // The model after the user set field `index` to x (SI units; a level in dB). Nothing when a
  // model variable would not be a positive normal number or a field would not be a finite one:
  // 10^y overflows, a square underflows, a ratio leaves the doubles.
  [[nodiscard]] std::optional<DecibelModel> WithField(int index, double x) const;
  // Field `index` derived from the model, in SI units; nothing for an unknown index.
  [[nodiscard]] std::optional<double> FieldValue(int index) const;
  // √(P·R), without overflow or underflow of the product.
  [[nodiscard]] double RmsVoltage() const;
  // Whether every field derives to a finite number and every model variable is a positive
  // normal one.
  [[nodiscard]] bool Representable() const;
};

// The absolute scales of the power level: the reference power each fixes; "dB" keeps the one
// entered.
struct PowerScale {
  std::string_view name;
  std::optional<double> referencePower;
};

inline constexpr std::array<PowerScale, 5> kPowerScales = {{
    {"dB", std::nullopt},
    {"dBK", 1000.0},
    {"dBW", 1.0},
    {"dBm", 0.001},
    {"dBf", 1e-15},
}};

// The absolute scales of the voltage level: the reference voltage and, for the two scales of
// telephone and video lines, the termination each fixes.
struct VoltageScale {
  std::string_view name;
  std::optional<double> referenceVoltage;
  std::optional<double> termination;
};

inline constexpr std::array<VoltageScale, 4> kVoltageScales = {{
    {"dB", std::nullopt, std::nullopt},
    {"dBV", 1.0, std::nullopt},
    {"dBmV", 0.001, 75.0},
    {"dBv", 0.775, 600.0},
}};

}  // namespace korvalin::physics
