// The shapes of a laser pulse (gaussian, sech², rectangular) and their constants, in terms of the
// pulse's intensity FWHM, each computed once from its closed form.
#pragma once

#include <numbers>

#include "physics/gauss_profile.hpp"

namespace korvalin::physics {

enum class PulseShape { Gaussian, Sech2, Rectangular };

namespace pulse_shape_detail {

// The closed forms below in long double at compile time, then rounded once to double: the few
// ulps a long double series or iteration is off lie far below a double's last digit.
using std::numbers::ln2_v;
using std::numbers::pi_v;
using std::numbers::sqrt2_v;

// ln((1 + z)/(1 − z)) = 2·atanh z by its series; for the z below (0.414) sixty terms reach 1e-46.
constexpr long double TwiceAtanh(long double z) {
  long double sum = 0;
  long double power = z;
  for (int k = 0; k < 60; ++k) {
    sum += power / (2 * k + 1);
    power *= z * z;
  }
  return 2 * sum;
}

// √x by Newton's iteration, for x around 1.
constexpr long double SquareRoot(long double x) {
  long double root = x;
  for (int i = 0; i < 64; ++i) root = (root + x / root) / 2;
  return root;
}

// acosh(√2) = ln(1 + √2) = 2·atanh(√2 − 1).
inline constexpr long double kAcoshSqrt2 = TwiceAtanh(sqrt2_v<long double> - 1);

}  // namespace pulse_shape_detail

// 2·acosh(√2): sech²(kSech2Width·t/τ) is ½ at t = ±τ/2, for a sech² pulse of intensity FWHM τ.
inline constexpr double kSech2Width = static_cast<double>(2 * pulse_shape_detail::kAcoshSqrt2);

// The time-bandwidth products of Fourier-limited pulses, FWHM duration times FWHM spectral width:
// 2·ln 2/π for a gaussian, (kSech2Width/π)² for sech², whose spectrum is sech² of width kSech2Width/(π²·τ).
inline constexpr double kGaussianTimeBandwidth =
    static_cast<double>(2 * pulse_shape_detail::ln2_v<long double> / pulse_shape_detail::pi_v<long double>);
inline constexpr double kSech2TimeBandwidth =
    static_cast<double>(4 * pulse_shape_detail::kAcoshSqrt2 * pulse_shape_detail::kAcoshSqrt2 /
                        (pulse_shape_detail::pi_v<long double> * pulse_shape_detail::pi_v<long double>));

// The pulse energy over peak power times FWHM duration: √(π/(4·ln 2)) for a gaussian,
// 2/kSech2Width = 1/ln(1 + √2) for sech², 1 for a box.
[[nodiscard]] constexpr double EnergyFactor(PulseShape shape) {
  using namespace pulse_shape_detail;
  switch (shape) {
    case PulseShape::Gaussian:
      return static_cast<double>(SquareRoot(pi_v<long double> / (4 * ln2_v<long double>)));
    case PulseShape::Sech2:
      return static_cast<double>(1 / kAcoshSqrt2);
    case PulseShape::Rectangular:
      return 1.0;
  }
  return 1.0;
}

// 2 / (eˣ + e⁻ˣ), and 0 from x = 100 on.
[[nodiscard]] double Sech(double x);

// The power of one pulse of this shape and FWHM duration at time t from its centre, relative to
// its peak: exp(−4·ln 2·t²/τ²), sech²(kSech2Width·t/τ) or a box of width τ, whose edges take half
// the peak (so that a curve through them has the box's area and width).
[[nodiscard]] double PulseProfile(PulseShape shape, double duration, double t);

}  // namespace korvalin::physics
