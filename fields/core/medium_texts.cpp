// The status texts and the air item's caption of the medium menu.
#include "fields/core/medium_texts.hpp"

#include <cmath>

#include "fields/core/number_text.hpp"
#include "physics/constants.hpp"

namespace korvalin::fields {
namespace {

// The status texts keep the upper-case exponent letter of the general format.
std::string Digits7(double x) { return FormatGeneral(x, 7, ExponentLetter::Upper); }
std::string Digits15(double x) { return FormatGeneral(x, 15, ExponentLetter::Upper); }

std::string SpeedPart(double index) { return ", c=" + Digits15(physics::kVacuumLightSpeed / index) + " m/s"; }

}  // namespace

std::string AirCaption(double airIndex) { return "air (n=" + Digits7(airIndex) + ")"; }

std::string UserCaption(double index) { return "user defined (n=" + Digits15(index) + ")"; }

std::string VacuumStatusText(std::string_view vacuumWord) {
  return "index of refraction n=1 (" + std::string(vacuumWord) + "), c=299792458 m/s";
}

std::string AirStatusText(double airIndex, double vacuumWavelength) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double nanometres = std::nearbyint(vacuumWavelength * 1e9);
  return "index of refraction n=" + Digits7(airIndex) + " (air @ " + FormatGeneral(nanometres, 15) + "nm )" +
         SpeedPart(airIndex);
}

std::string FixedAirStatusText(double airIndex) {
  return "index of refraction n=" + Digits7(airIndex) + " (air)" + SpeedPart(airIndex);
}

std::string UserStatusText(double index) {
  return "index of refraction n=" + Digits15(index) + " (user defined)" + SpeedPart(index);
}

}  // namespace korvalin::fields
