// The status texts and the air caption of the refractive-index menu.
#pragma once

#include <string>
#include <string_view>

namespace korvalin::fields {

// "air (n=1.000275)": the caption of the air item.
[[nodiscard]] std::string AirCaption(double airIndex);
// "user defined (n=1.33)": the user's medium with its index, for tables.
[[nodiscard]] std::string UserCaption(double index);

// The status line for each medium. vacuumWord is how the window spells vacuum there.
[[nodiscard]] std::string VacuumStatusText(std::string_view vacuumWord);
// Air whose index follows the wavelength: "index of refraction n=1.000275 (air @ 800nm ), c=... m/s".
[[nodiscard]] std::string AirStatusText(double airIndex, double vacuumWavelength);
// Air of a fixed index: "index of refraction n=1.000277 (air), c=299709438.48554 m/s".
[[nodiscard]] std::string FixedAirStatusText(double airIndex);
[[nodiscard]] std::string UserStatusText(double index);

}  // namespace korvalin::fields
