// Converting one spectral position and width between every spectral unit.
#include "physics/spectral_model.hpp"

#include <cmath>
#include <numbers>

namespace korvalin::physics {
namespace {

// A colour component or intensity over a band of whole nanometres: either a constant or a
// linear ramp that is 0 at zeroAt and 1 at oneAt. Written this way, (440 - w) / 60 is
// (w - 440) / (380 - 440), which IEEE arithmetic gives exactly alike.
struct Ramp {
  double constant;
  double zeroAt;
  double oneAt;
  [[nodiscard]] constexpr double At(double w) const {
    return zeroAt == oneAt ? constant : (w - zeroAt) / (oneAt - zeroAt);
  }
};

constexpr Ramp Level(double value) { return {value, 0, 0}; }
constexpr Ramp Rising(double zeroAt, double oneAt) { return {0, zeroAt, oneAt}; }

struct ColourBand {
  double first;  // whole nanometres, both included
  double last;
  Ramp red;
  Ramp green;
  Ramp blue;
};

constexpr std::array<ColourBand, 6> kColourBands = {{
    {380, 439, Rising(440, 380), Level(0), Level(1)},
    {440, 489, Level(0), Rising(440, 490), Level(1)},
    {490, 509, Level(0), Level(1), Rising(510, 490)},
    {510, 579, Rising(510, 580), Level(1), Level(0)},
    {580, 644, Level(1), Rising(645, 580), Level(0)},
    {645, 780, Level(1), Level(0), Level(0)},
}};

// The eye's sensitivity falls off at both ends of the visible band.
struct IntensityBand {
  double first;
  double last;
  Ramp ramp;  // the factor is 0.3 + 0.7 * ramp, or the ramp's constant
  bool fades;
};

constexpr std::array<IntensityBand, 3> kIntensityBands = {{
    {380, 419, Rising(380, 420), true},
    {420, 700, Level(1), false},
    {701, 780, Rising(780, 700), true},
}};

std::uint8_t ColourByte(double component, double intensity) {
  if (component == 0) return 0;
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<std::uint8_t>(std::nearbyint(255 * std::pow(component * intensity, 0.8)));
}

}  // namespace

bool SpectralModel::SetFromField(int index, double x) {
  const double c = MediumLightSpeed;
  double updated = 0;
  switch (index) {
    case kWavelength:
      updated = c / x;
      break;
    case kFrequency:
      updated = x;
      break;
    case kWavenumber:
      updated = x * kVacuumLightSpeed;
      break;
    case kPhotonEnergy:
      updated = x / kPlanckEvSeconds;
      break;
    case kWavelengthDifference:
      // The exact inverse of the wavelength difference below, for the present frequency, written
      // so that nothing cancels: -2(sqrt(nu^2 dl^2 + c^2) - c)/dl with the root's difference
      // taken out, which would lose every digit for a linewidth of 1e-8 of the wavelength.
      updated = -2 * Frequency * (Frequency * x) / (std::hypot(Frequency * x, c) + c);
      break;
    case kFrequencyDifference:
      updated = x;
      break;
    case kWavenumberDifference:
      updated = x * kVacuumLightSpeed;
      break;
    case kEnergyDifference:
      updated = x / kPlanckEvSeconds;
      break;
    case kBeatPeriod:
      updated = 1 / x;
      break;
    case kCoherenceLength:
      updated = kVacuumLightSpeed / x;
      break;
    case kLifetime:
      updated = 1 / (2 * std::numbers::pi * x);
      break;
    default:
      return true;
  }
  // The ranges admit values whose conversion overflows (1e-300 nm, 1e300 eV). Such an update is
  // abandoned like an overflow error: an infinite frequency would name a region and an air index
  // for a wavelength that no field shows, and poison every later conversion.
  if (!std::isfinite(updated)) return false;
  (index < kWavelengthDifference ? Frequency : FrequencyDifference) = updated;
  return true;
}

std::optional<double> SpectralModel::FieldValue(int index) const {
  const double c = MediumLightSpeed;
  const double nu = Frequency;
  const double dnu = FrequencyDifference;
  switch (index) {
    case kWavelength:
      return c / nu;
    case kFrequency:
      return nu;
    case kWavenumber:
      return nu / kVacuumLightSpeed;
    case kPhotonEnergy:
      return nu * kPlanckEvSeconds;
    case kWavelengthDifference:
      // The wavelength at nu + dnu/2 minus the one at nu - dnu/2 (a positive frequency difference
      // is a negative wavelength difference), over one denominator so that nothing cancels.
      return -c * dnu / ((nu + dnu / 2) * (nu - dnu / 2));
    case kFrequencyDifference:
      return dnu;
    case kWavenumberDifference:
      return dnu / kVacuumLightSpeed;
    case kEnergyDifference:
      return dnu * kPlanckEvSeconds;
    case kBeatPeriod:
      return 1 / dnu;
    case kCoherenceLength:
      return kVacuumLightSpeed / dnu;
    case kLifetime:
      return 1 / (2 * std::numbers::pi * dnu);
    default:
      return std::nullopt;
  }
}

double SpectralModel::VacuumWavelength() const { return kVacuumLightSpeed / Frequency; }

double SpectralModel::RegionWavelength() const {
  // 299790, not 299792.458: the region and colour tables were drawn up with this rounding.
  return 299790 / (Frequency * 1e-12);
}

std::string RegionNames(double nanometres) {
  std::string names;
  for (const SpectralRegion& region : kSpectralRegions) {
    if (nanometres >= region.from && nanometres <= region.to) names.append(region.name);
  }
  return names;
}

Rgb ApproximateColour(double nanometres) {
  // Compared as a truncated double, so wavelengths far outside any int stay black.
  const double whole = std::trunc(nanometres);
  const auto inBand = [whole](double first, double last) { return whole >= first && whole <= last; };
  double intensity = 0;
  for (const IntensityBand& band : kIntensityBands) {
    if (!inBand(band.first, band.last)) continue;
    intensity = band.fades ? 0.3 + 0.7 * band.ramp.At(nanometres) : band.ramp.constant;
  }
  for (const ColourBand& band : kColourBands) {
    if (!inBand(band.first, band.last)) continue;
    return {ColourByte(band.red.At(nanometres), intensity), ColourByte(band.green.At(nanometres), intensity),
            ColourByte(band.blue.At(nanometres), intensity)};
  }
  return {};
}

}  // namespace korvalin::physics
