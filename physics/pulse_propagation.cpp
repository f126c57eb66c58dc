// The exact propagation: the spectrum sampled where it is not negligible, the phase added, one
// transform to time; the grid doubled until the phase is resolved and the pulse stays inside.
#include "physics/pulse_propagation.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

#include "physics/constants.hpp"
#include "physics/fft.hpp"
#include "physics/numeric.hpp"

namespace korvalin::physics {
namespace {

using std::numbers::pi;

// The spectrum is taken where its amplitude exceeds this part of its peak: what is left out
// changes the FWHM by far less than 0.1 %.
constexpr double kAmplitudeFloor = 1e-5;
// Samples per transform-limited FWHM.
constexpr double kSamplesPerDuration = 32;
// The grid spans the delay spread on both sides and this many transform-limited durations.
constexpr double kDurationsSpanned = 16;
// The grid holds the group delays of the spectrum where its amplitude exceeds this part of the
// peak; the rest, at most a millionth of the intensity, may fold over without moving the FWHM.
constexpr double kDelayFloor = 1e-3;
// The grid spans this many times the largest group delay on either side.
constexpr double kDelayMargin = 1.25;

bool IsSech2(PulseShape shape) { return shape == PulseShape::Sech2; }

}  // namespace

double SpectralReach(PulseShape shape) {
  // gaussian: exp(−2·ln2·x²); sech²: sech(kSech2Width·x) ≈ 2·exp(−kSech2Width·x).
  return IsSech2(shape) ? std::log(2 / kAmplitudeFloor) / kSech2Width
                        : std::sqrt(std::log(1 / kAmplitudeFloor) / (2 * std::numbers::ln2));
}

namespace {

std::size_t PowerOfTwoAtLeast(double n) {
  std::size_t size = 1024;
  while (static_cast<double>(size) < n && size <= kLargestGrid) size <<= 1;
  return size;
}

// The intensity |E(t)|² on the grid from spectral samples placed around index 0 (negative
// detunings at the top); the result is ordered from the earliest time.
std::vector<double> ToTime(std::vector<std::complex<double>> spectrum) {
  const std::size_t n = spectrum.size();
  (void)Fft(spectrum, false);
  std::vector<double> intensity(n);
  for (std::size_t k = 0; k < n; ++k) intensity[(k + n / 2) % n] = std::norm(spectrum[k]);
  return intensity;
}

// The peak of samples by a parabola through the largest one and its neighbours.
double SampledPeak(const std::vector<double>& s) {
  const auto top = std::max_element(s.begin(), s.end());
  const std::size_t i = static_cast<std::size_t>(top - s.begin());
  if (i == 0 || i + 1 >= s.size()) return *top;
  const double a = s[i - 1], b = s[i], c = s[i + 1];
  const double denominator = a - 2 * b + c;
  if (denominator >= 0) return b;
  return b - (a - c) * (a - c) / (8 * denominator);
}

// Whether the intensity near both ends of the grid is negligible: the pulse did not wrap round.
bool StaysInside(const std::vector<double>& s) {
  const std::size_t edge = s.size() / 32;
  const double peak = *std::max_element(s.begin(), s.end());
  for (std::size_t k = 0; k < edge; ++k) {
    if (s[k] > 1e-6 * peak || s[s.size() - 1 - k] > 1e-6 * peak) return false;
  }
  return true;
}

}  // namespace

double TransformLimitedProduct(PulseShape shape) {
  return IsSech2(shape) ? kSech2TimeBandwidth : kGaussianTimeBandwidth;
}

double SpectralAmplitude(PulseShape shape, double duration, double detuning) {
  const double width = 2 * pi * TransformLimitedProduct(shape) / duration;  // FWHM in ω of the intensity
  const double x = detuning / width;
  // sech² in time is sech² in frequency; a gaussian stays a gaussian.
  if (IsSech2(shape)) return Sech(kSech2Width * x);
  return std::exp(-2 * std::numbers::ln2 * x * x);
}

double SampledFwhm(const std::vector<double>& s, double dt) {
  if (s.size() < 3) return 0;
  const double half = *std::max_element(s.begin(), s.end()) / 2;
  if (!(half > 0)) return 0;
  std::size_t first = 0;
  while (s[first] < half) ++first;
  std::size_t last = s.size() - 1;
  while (s[last] < half) --last;
  if (first == 0 || last + 1 == s.size()) return 0;
  const double left = static_cast<double>(first) - (s[first] - half) / (s[first] - s[first - 1]);
  const double right = static_cast<double>(last) + (s[last] - half) / (s[last] - s[last + 1]);
  return (right - left) * dt;
}

std::optional<PropagatedPulse> Propagate(const EnteringPulse& pulse, const std::function<double(double)>& phase,
                                         double centrePhase, double centreDelay, double delaySpread) {
  if (!IsPositiveNormal(pulse.duration) || !std::isfinite(pulse.duration) || !IsPositiveNormal(pulse.wavelength) ||
      !std::isfinite(pulse.wavelength) || !std::isfinite(pulse.chirp) || !std::isfinite(delaySpread)) {
    return std::nullopt;
  }
  const double omega0 = 2 * pi * kVacuumLightSpeed / pulse.wavelength;
  const double tau = pulse.duration;
  const double dt = tau / kSamplesPerDuration;
  const double width = 2 * pi * TransformLimitedProduct(pulse.shape) / tau;
  const double reach = SpectralReach(pulse.shape) * width;
  if (reach >= omega0) return std::nullopt;
  double span = kDurationsSpanned * tau + 2 * (std::abs(delaySpread) + std::abs(pulse.chirp) * reach);
  for (;;) {
    const std::size_t n = PowerOfTwoAtLeast(span / dt);
    if (n > kLargestGrid) return std::nullopt;
    const double dw = 2 * pi / (static_cast<double>(n) * dt);
    const auto reachSamples = static_cast<std::ptrdiff_t>(std::ceil(reach / dw));
    // The phase on the spectrum's samples; the grid must span twice the largest group delay.
    std::vector<double> phases(static_cast<std::size_t>(2 * reachSamples + 1));
    double largestDelay = 0;
    for (std::ptrdiff_t j = -reachSamples; j <= reachSamples; ++j) {
      const double x = static_cast<double>(j) * dw;
      const double total = pulse.chirp / 2 * x * x + phase(omega0 + x) - centrePhase - centreDelay * x;
      if (!std::isfinite(total)) return std::nullopt;
      const auto i = static_cast<std::size_t>(j + reachSamples);
      phases[i] = total;
      if (i > 0 && SpectralAmplitude(pulse.shape, tau, x) > kDelayFloor) {
        largestDelay = std::max(largestDelay, std::abs(total - phases[i - 1]) / dw);
      }
    }
    const double needed = kDurationsSpanned * tau + 2 * kDelayMargin * largestDelay;
    if (needed > static_cast<double>(n) * dt) {
      span = needed;
      continue;
    }
    // An unchirped input is the shape's own profile, its peak the square of the spectrum's sum
    // (every sample in phase at t = 0): one transform less for the common case.
    const bool chirped = pulse.chirp != 0;
    std::vector<std::complex<double>> input(chirped ? n : 0);
    std::vector<std::complex<double>> output(n);
    double amplitudeSum = 0;
    for (std::ptrdiff_t j = -reachSamples; j <= reachSamples; ++j) {
      const double x = static_cast<double>(j) * dw;
      const double amplitude = SpectralAmplitude(pulse.shape, tau, x);
      amplitudeSum += amplitude;
      const auto slot = static_cast<std::size_t>((j + static_cast<std::ptrdiff_t>(n)) % static_cast<std::ptrdiff_t>(n));
      if (chirped) input[slot] = std::polar(amplitude, pulse.chirp / 2 * x * x);
      output[slot] = std::polar(amplitude, phases[static_cast<std::size_t>(j + reachSamples)]);
    }
    PropagatedPulse result;
    result.outputIntensity = ToTime(std::move(output));
    if (chirped) {
      result.inputIntensity = ToTime(std::move(input));
    } else {
      result.inputIntensity.resize(n);
      const double peak = amplitudeSum * amplitudeSum;
      for (std::size_t k = 0; k < n; ++k) {
        const double t = (static_cast<double>(k) - static_cast<double>(n / 2)) * dt;
        result.inputIntensity[k] = peak * PulseProfile(pulse.shape, tau, t);
      }
    }
    if (!StaysInside(result.outputIntensity) || !StaysInside(result.inputIntensity)) {
      span *= 2;
      continue;
    }
    const double inputPeak = chirped ? SampledPeak(result.inputIntensity) : amplitudeSum * amplitudeSum;
    if (!(inputPeak > 0)) return std::nullopt;
    result.inputDuration = chirped ? SampledFwhm(result.inputIntensity, dt) : tau;
    result.outputDuration = SampledFwhm(result.outputIntensity, dt);
    result.peakRatio = SampledPeak(result.outputIntensity) / inputPeak;
    result.timeBandwidth = result.outputDuration * TransformLimitedProduct(pulse.shape) / tau;
    result.time.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
      result.time[k] = (static_cast<double>(k) - static_cast<double>(n / 2)) * dt;
      result.inputIntensity[k] /= inputPeak;
      result.outputIntensity[k] /= inputPeak;
    }
    return result;
  }
}

}  // namespace korvalin::physics
