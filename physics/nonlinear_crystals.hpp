// The nonlinear crystals of the phase-matching window: principal indices with their source, range
// and temperature law, and second-order tensors with theirs.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "physics/dispersion_formula.hpp"

namespace korvalin::physics {

enum class CrystalOptics { Uniaxial, Biaxial };

// The plane of a biaxial crystal the beams travel in; a uniaxial crystal has none (its plane is
// the one through the optic axis at the azimuth that gives the largest d_eff).
enum class PrincipalPlane { None, XY, YZ, XZ };

// How a principal index follows wavelength and temperature.
enum class IndexLaw {
  // A formula of the materials library at the source's temperature T0, shifted by
  // Δn = (slope·λ[µm] + offset)·1e-6 · (ΔT + quadratic·ΔT²), ΔT = T − T0 in K (zero where the
  // source gives no temperature law).
  Formula,
  // n² = a1 + b1 f + (a2 + b2 f)/(λ² − (a3 + b3 f)²) + (a4 + b4 f)/(λ² − a5²) − a6 λ²,
  // f = (T − 24.5)(T + 570.82), T in °C, λ in µm; coefficients a1..a6, b1..b4.
  TemperatureSellmeier,
};

struct PrincipalIndex {
  IndexLaw law = IndexLaw::Formula;
  DispersionFormula formula{};
  double dndtSlope = 0;
  double dndtOffset = 0;
  double dndtQuadratic = 0;  // 1/K
  std::array<double, 10> coefficients{};
};

// The contracted second-order tensor d_im in pm/V, rows x, y, z; columns xx, yy, zz, yz, xz, xy.
using SecondOrderTensor = std::array<std::array<double, 6>, 3>;

struct NonlinearCrystal {
  std::string_view name;  // as the crystal list shows it
  CrystalOptics optics;
  PrincipalPlane plane;
  // Principal indices along x, y, z (a uniaxial crystal: ordinary, ordinary, extraordinary).
  std::array<PrincipalIndex, 3> axes;
  double shortest;  // µm, vacuum
  double longest;   // µm
  // The temperature (°C) the formulas hold at; a crystal without a temperature law ignores the
  // temperature field.
  double referenceCelsius;
  bool followsTemperature;
  std::string_view indexSource;
  SecondOrderTensor d;
  std::string_view tensorSource;
  // The name of the periodically poled form, where the crystal is poled ("PPLN"); empty else.
  std::string_view poledName;
};

// Principal index `axis` (0 x, 1 y, 2 z) at a vacuum wavelength in metres and a temperature in K.
[[nodiscard]] double PrincipalIndexAt(const NonlinearCrystal& crystal, int axis, double vacuumWavelength,
                                      double kelvin);

[[nodiscard]] std::span<const NonlinearCrystal> NonlinearCrystals();
// Null for a name the list does not hold.
[[nodiscard]] const NonlinearCrystal* FindNonlinearCrystal(std::string_view name);

}  // namespace korvalin::physics
