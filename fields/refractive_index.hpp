// The media of the optics windows: the index of standard air and the status texts of the medium menu.
#pragma once

#include <string>
#include <string_view>

namespace korvalin::fields {

// The vacuum speed of light, m/s.
inline constexpr double kVacuumLightSpeed = 299792458.0;

// Index of standard air (Edlén 1953) at the vacuum wavelength in metres.
[[nodiscard]] double AirIndex(double vacuumWavelength);

// "air (n=1.000275)": the caption of the air item.
[[nodiscard]] std::string AirCaption(double airIndex);

// The status line for each medium. vacuumWord is how the window spells vacuum there.
[[nodiscard]] std::string VacuumStatusText(std::string_view vacuumWord);
// Air whose index follows the wavelength: "index of refraction n=1.000275 (air @ 800nm ), c=... m/s".
[[nodiscard]] std::string AirStatusText(double airIndex, double vacuumWavelength);
// Air of a fixed index: "index of refraction n=1.000277 (air), c=299709438.48554 m/s".
[[nodiscard]] std::string FixedAirStatusText(double airIndex);
[[nodiscard]] std::string UserStatusText(double index);

}  // namespace korvalin::fields
