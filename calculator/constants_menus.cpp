// The rows of the constants menus; an item's Tag is its row.
#include "calculator/constants_menus.hpp"

namespace korvalin::calculator {

constexpr std::array<ConstantRow, 15> kSiConstants = {{
    {"hbar [Js]", "1.054571800e-34"},
    {"h [Js]", "6.626070040e-34"},
    {"c0 [m/s]", "299792458"},
    {"kB [J/K]", "1.38064852e-23"},
    {"NA [1/mol]", "6.022140857e23"},
    {"R [J/mol/K]", "8.3144598"},
    {"e [C]", "1.6021766208e-19"},
    {"me [kg]", "9.10938356e-31"},
    {"mp [kg]", "1.672621898e-27"},
    {"mn [kg]", "1.674927471e-27"},
    {"mp/me", "1836.15267389"},
    {"u [kg]", "1.660539040e-27"},
    {"epsilon0 [As/Vm]", "8.854187817e-12"},
    {"my0 [Vs/Am]", "1.2566370614e-6"},
    {"G [m^3/kg/m^2]", "6.67408e-11"},
}};

constexpr std::array<ConstantRow, 9> kLabConstants = {{
    {"hbar [meV*ps]", "0.65821195135991"},
    {"h [meV*ps]", "4.1356676623402"},
    {"c0 [mm/ns]", "299.792458"},
    {"c0*h [eV*nm]", "1239.8419"},
    {"c0*h/airIndex [eV*nm]", "1239.5011"},
    {"kB [meV/K]", "0.086173303372172"},
    {"me [MeV]", "0.51099895"},
    {"mp [MeV]", "938.272081"},
    {"mn [MeV]", "939.565413"},
}};

}  // namespace korvalin::calculator
