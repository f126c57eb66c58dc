// The names the laser's quantities have in expressions, in the order of the laser window's fields.
#pragma once

#include <array>
#include <string_view>

namespace korvalin::physics {

struct LaserName {
  std::string_view name;  // as written in expressions: at most 10 characters, letters, digits, _
  std::string_view quantity;
  std::string_view unit;  // SI; empty for a pure number
};

// Row i is the laser window's field i. Every name starts with kLaserPrefix, so the engine's
// ClearProvided(kLaserPrefix) removes them all at once.
inline constexpr std::string_view kLaserPrefix = "laser_";
inline constexpr std::array<LaserName, 19> kLaserNames{{
    {"laser_lam", "laser wavelength in vacuum", "m"},
    {"laser_tau", "laser pulse duration (FWHM of the intensity)", "s"},
    {"laser_rate", "laser repetition rate", "Hz"},
    {"laser_P", "laser average power", "W"},
    {"laser_E", "laser pulse energy", "J"},
    {"laser_Pk", "laser peak power", "W"},
    {"laser_w", "laser beam radius at the lens (1/e^2)", "m"},
    {"laser_M2", "laser beam quality M^2", ""},
    {"laser_f", "laser focal length", "m"},
    {"laser_w0", "laser waist radius at the focus (1/e^2)", "m"},
    {"laser_zR", "laser Rayleigh range at the focus", "m"},
    {"laser_I", "laser peak intensity at the focus", "W/m^2"},
    {"laser_F", "laser peak fluence at the focus", "J/m^2"},
    {"laser_Iavg", "laser average intensity at the focus", "W/m^2"},
    {"laser_N", "laser photons per pulse", ""},
    {"laser_Ns", "laser photons per second", "1/s"},
    {"laser_Fth", "damage threshold (fluence) of the optic", "J/m^2"},
    {"laser_tth", "pulse duration of the damage threshold", "s"},
    {"laser_marg", "damage margin: scaled threshold / peak fluence", ""},
}};

}  // namespace korvalin::physics
