// The physical constants every expression knows by name, in SI units, each with its source.
#pragma once

#include <array>
#include <numbers>
#include <string_view>

namespace korvalin {

struct PhysicalConstant {
  std::string_view name;  // as written in expressions; case matters, as for every name
  double value;           // SI
  std::string_view unit;
  std::string_view quantity;
  bool exact;               // fixed by definition rather than measured
  std::string_view source;  // where the value comes from
};

namespace constants_detail {
// The defining constants of the SI, exact since its revision of 2019 (BIPM, SI Brochure, 9th
// edition, 2019); the others derive from them or are CODATA 2022 recommended values (Mohr,
// Newell, Taylor and Tiesinga, Rev. Mod. Phys. 97, 025002, 2025).
inline constexpr double c0 = 299792458;
inline constexpr double h = 6.62607015e-34;
inline constexpr double kB = 1.380649e-23;
inline constexpr double NA = 6.02214076e23;
inline constexpr double pi = std::numbers::pi;
inline constexpr double sigmaSB = 2 * pi * pi * pi * pi * pi * kB * kB * kB * kB / (15 * h * h * h * c0 * c0);
}  // namespace constants_detail

inline constexpr std::string_view kExactSource = "exact";
inline constexpr std::string_view kCodataSource = "CODATA 2022";

// Sources: SI = BIPM, SI Brochure, 9th ed. (2019); CODATA 2022 = Mohr, Newell, Taylor, Tiesinga
// (2025); CGPM = 3rd General Conference on Weights and Measures (1901).
inline constexpr std::array<PhysicalConstant, 18> kPhysicalConstants{{
    {"c0", constants_detail::c0, "m/s", "speed of light in vacuum", true, "SI (2019)"},
    {"h", constants_detail::h, "J s", "Planck constant", true, "SI (2019)"},
    {"hbar", constants_detail::h / (2 * constants_detail::pi), "J s", "reduced Planck constant, h/(2 pi)", true,
     "SI (2019), h/(2 pi)"},
    {"qe", 1.602176634e-19, "C", "elementary charge", true, "SI (2019)"},
    {"kB", constants_detail::kB, "J/K", "Boltzmann constant", true, "SI (2019)"},
    {"NA", constants_detail::NA, "1/mol", "Avogadro constant", true, "SI (2019)"},
    {"Rgas", constants_detail::NA* constants_detail::kB, "J/(mol K)", "molar gas constant, NA kB", true,
     "SI (2019), NA kB"},
    {"sigmaSB", constants_detail::sigmaSB, "W/(m^2 K^4)", "Stefan-Boltzmann constant", true,
     "SI (2019), 2 pi^5 kB^4/(15 h^3 c0^2)"},
    {"eps0", 8.8541878188e-12, "F/m", "vacuum electric permittivity", false, "CODATA 2022 (2025)"},
    {"mu0", 1.25663706127e-6, "N/A^2", "vacuum magnetic permeability", false, "CODATA 2022 (2025)"},
    {"Z0", 376.730313412, "Ohm", "characteristic impedance of vacuum", false, "CODATA 2022 (2025)"},
    {"me", 9.1093837139e-31, "kg", "electron mass", false, "CODATA 2022 (2025)"},
    {"mp", 1.67262192595e-27, "kg", "proton mass", false, "CODATA 2022 (2025)"},
    {"mn", 1.67492750056e-27, "kg", "neutron mass", false, "CODATA 2022 (2025)"},
    {"amu", 1.66053906892e-27, "kg", "atomic mass constant", false, "CODATA 2022 (2025)"},
    {"alpha", 7.2973525643e-3, "", "fine-structure constant", false, "CODATA 2022 (2025)"},
    {"a0", 5.29177210544e-11, "m", "Bohr radius", false, "CODATA 2022 (2025)"},
    {"gn", 9.80665, "m/s^2", "standard acceleration of gravity", true, "CGPM (1901)"},
}};

// What the lists show as a constant's standing: "exact" or "CODATA 2022".
[[nodiscard]] constexpr std::string_view Standing(const PhysicalConstant& constant) {
  return constant.exact ? kExactSource : kCodataSource;
}

// The constant of exactly that name; null for any other name.
[[nodiscard]] constexpr const PhysicalConstant* FindPhysicalConstant(std::string_view name) {
  for (const PhysicalConstant& constant : kPhysicalConstants) {
    if (constant.name == name) return &constant;
  }
  return nullptr;
}

}  // namespace korvalin
