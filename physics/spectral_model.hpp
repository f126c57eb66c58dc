// The physics of the spectral unit conversion: one spectral position and one width, the spectral
// region names and the approximate colour of a wavelength.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "physics/constants.hpp"

namespace korvalin::physics {

// The eleven fields, by index.
enum SpectralField : int {
  kWavelength = 0,
  kFrequency,
  kWavenumber,
  kPhotonEnergy,
  kWavelengthDifference,
  kFrequencyDifference,
  kWavenumberDifference,
  kEnergyDifference,
  kBeatPeriod,
  kCoherenceLength,
  kLifetime,
  kSpectralFieldCount,
};

// The model variables, in SI units (the photon energy in electronvolts). The wavelengths are
// those in the medium (they use MediumLightSpeed); wavenumbers and the coherence length are
// vacuum quantities (they use c0).
struct SpectralModel {
  double Frequency = 0;
  double FrequencyDifference = 0;
  double MediumLightSpeed = kVacuumLightSpeed;

  // The model update when field `index` was set to x (SI units). False, with the model left as
  // it was, when the update does not fit in a double.
  bool SetFromField(int index, double x);
  // Field `index` derived from the model, in SI units; nothing for an unknown index.
  [[nodiscard]] std::optional<double> FieldValue(int index) const;
  // c0 / Frequency.
  [[nodiscard]] double VacuumWavelength() const;
  // The wavelength in nm that names the region and colour: 299790 / frequency in THz.
  [[nodiscard]] double RegionWavelength() const;
};

// One band of the region table: both ends included; overlapping bands give two names.
struct SpectralRegion {
  double from;
  double to;
  std::string_view name;
};

inline constexpr std::array<SpectralRegion, 17> kSpectralRegions = {{
    {0, 10, " x-ray"},
    {10, 100, " EUV"},
    {100, 200, " VUV"},
    {200, 280, " FUV"},
    {100, 280, " UV-C"},
    {280, 315, " UV-B"},
    {315, 380, " UV-A"},
    {380, 440, " violet"},
    {430, 492, " blue"},
    {500, 520, " cyan"},
    {492, 577, " green"},
    {577, 597, " yellow"},
    {597, 622, " orange"},
    {622, 740, " red"},
    {700, 3000, " NIR"},
    {3000, 50000, " MIR"},
    {50000, 1000000, " FIR"},
}};

// Every region name whose band holds nanometres, in table order (" violet blue" at 435 nm).
[[nodiscard]] std::string RegionNames(double nanometres);

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The approximate colour of light of this wavelength in nm; black outside 380 to 780 nm.
[[nodiscard]] Rgb ApproximateColour(double nanometres);

}  // namespace korvalin::physics
