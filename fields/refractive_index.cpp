#include "fields/refractive_index.hpp"

#include <cmath>

#include "fields/number_text.hpp"

namespace korvalin::fields {
namespace {

// The status texts keep the upper-case exponent letter of the general format.
std::string Digits7(double x) { return FormatGeneral(x, 7, ExponentLetter::Upper); }
std::string Digits15(double x) { return FormatGeneral(x, 15, ExponentLetter::Upper); }

std::string SpeedPart(double index) { return ", c=" + Digits15(kVacuumLightSpeed / index) + " m/s"; }

}  // namespace

double AirIndex(double vacuumWavelength) {
  const double x = vacuumWavelength * 1e6;
  const double x2 = x * x;
  // A wavelength whose square leaves the range of a double would read inf/inf and give no number
  // at all; the formula's long-wave limit is what it means there.
  if (std::isinf(x2)) return 1 + 1e-8 * (6432.8 + 2949810.0 / 146 + 25540.0 / 41);
  return 1 + 1e-8 * (6432.8 + 2949810 * x2 / (146 * x2 - 1) + 25540 * x2 / (41 * x2 - 1));
}

std::string AirCaption(double airIndex) { return "air (n=" + Digits7(airIndex) + ")"; }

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
