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

namespace {

// A grid this many times coarser than 32 samples per transform-limited FWHM still samples the
// intensity above its Nyquist rate (the spectrum reaches 8/τ either way, the intensity 16/τ).
constexpr std::size_t kCoarsening = 4;
// The coarse grid is tried where the group delay strays this many durations across the spectrum,
// and kept where the output's FWHM spans at least as many: 64 coarse samples or more.
constexpr double kLongOutput = 8;

// The spectrum's samples from -reach to +reach, j·dω from the centre, as the transform takes them.
struct Spectrum {
  std::vector<std::complex<double>> samples;
  double dw = 0;
};

// The field at time t from the spectrum itself, as the transform gives it on its grid: the sum
// over the samples of X_j·exp(−i·j·dω·t).
std::complex<double> FieldAt(const Spectrum& spectrum, double t) {
  const std::ptrdiff_t reach = (static_cast<std::ptrdiff_t>(spectrum.samples.size()) - 1) / 2;
  const std::complex<double> step = std::polar(1.0, -spectrum.dw * t);
  std::complex<double> turn = std::polar(1.0, spectrum.dw * t * static_cast<double>(reach));
  std::complex<double> sum = 0;
  for (const std::complex<double>& x : spectrum.samples) {
    sum += x * turn;
    turn *= step;
  }
  return sum;
}

struct Measured {
  double fwhm = 0;
  double peak = 0;
};

// FWHM and peak as SampledFwhm and SampledPeak find them on a grid kCoarsening times finer than
// the coarse samples s (dt apart, t = 0 at the middle): the fine samples around the largest
// coarse one and in the two coarse steps of the outermost crossings are computed from the
// spectrum itself.
Measured MeasureFine(const Spectrum& spectrum, const std::vector<double>& s, double dt) {
  const double fineDt = dt / static_cast<double>(kCoarsening);
  const auto middle = static_cast<double>(s.size() / 2);
  const auto fine = [&](std::size_t coarse, std::ptrdiff_t m) {
    const double t = (static_cast<double>(coarse) - middle) * dt + static_cast<double>(m) * fineDt;
    return std::norm(FieldAt(spectrum, t));
  };
  const auto c = static_cast<std::ptrdiff_t>(kCoarsening);
  const std::size_t top = static_cast<std::size_t>(std::max_element(s.begin(), s.end()) - s.begin());
  std::vector<double> around;
  for (std::ptrdiff_t m = -c - 1; m <= c + 1; ++m) around.push_back(fine(top, m));
  Measured measured;
  measured.peak = SampledPeak(around);
  const double half = *std::max_element(around.begin(), around.end()) / 2;
  if (!(half > 0)) return measured;
  std::size_t first = 0;
  while (first < s.size() && s[first] < half) ++first;
  std::size_t last = s.size() - 1;
  while (last > 0 && s[last] < half) --last;
  if (first == 0 || first >= s.size() || last + 1 >= s.size()) return measured;
  // The first fine sample at or above half from the left in the step before `first`, and from
  // the right in the step after `last`, each with the sample before it.
  double left = static_cast<double>(first);
  double before = fine(first - 1, 0);
  for (std::ptrdiff_t m = 1; m <= c; ++m) {
    const double now = fine(first - 1, m);
    if (now >= half) {
      left = static_cast<double>(first - 1) +
             (static_cast<double>(m) - (now - half) / (now - before)) / static_cast<double>(c);
      break;
    }
    before = now;
  }
  double right = static_cast<double>(last);
  before = fine(last + 1, 0);
  for (std::ptrdiff_t m = 1; m <= c; ++m) {
    const double now = fine(last + 1, -m);
    if (now >= half) {
      right = static_cast<double>(last + 1) -
              (static_cast<double>(m) - (now - half) / (now - before)) / static_cast<double>(c);
      break;
    }
    before = now;
  }
  measured.fwhm = (right - left) * dt;
  return measured;
}

}  // namespace

std::optional<PropagatedPulse> Propagate(const EnteringPulse& pulse, const std::function<double(double)>& phase,
                                         double centrePhase, double centreDelay, double delaySpread) {
  if (!IsPositiveNormal(pulse.duration) || !std::isfinite(pulse.duration) || !IsPositiveNormal(pulse.wavelength) ||
      !std::isfinite(pulse.wavelength) || !std::isfinite(pulse.chirp) || !std::isfinite(delaySpread)) {
    return std::nullopt;
  }
  const double omega0 = 2 * pi * kVacuumLightSpeed / pulse.wavelength;
  const double tau = pulse.duration;
  const double fineDt = tau / kSamplesPerDuration;
  const double width = 2 * pi * TransformLimitedProduct(pulse.shape) / tau;
  const double reach = SpectralReach(pulse.shape) * width;
  if (reach >= omega0) return std::nullopt;
  double span = kDurationsSpanned * tau + 2 * (std::abs(delaySpread) + std::abs(pulse.chirp) * reach);
  for (;;) {
    const std::size_t fineN = PowerOfTwoAtLeast(span / fineDt);
    if (fineN > kLargestGrid) return std::nullopt;
    const double dw = 2 * pi / (static_cast<double>(fineN) * fineDt);
    const auto reachSamples = static_cast<std::ptrdiff_t>(std::ceil(reach / dw));
    // The phase on the spectrum's samples; the grid must span twice the largest group delay.
    std::vector<double> phases(static_cast<std::size_t>(2 * reachSamples + 1));
    std::vector<double> amplitudes(phases.size());
    double largestDelay = 0;
    double amplitudeSum = 0;
    for (std::ptrdiff_t j = -reachSamples; j <= reachSamples; ++j) {
      const double x = static_cast<double>(j) * dw;
      const double total = pulse.chirp / 2 * x * x + phase(omega0 + x) - centrePhase - centreDelay * x;
      if (!std::isfinite(total)) return std::nullopt;
      const auto i = static_cast<std::size_t>(j + reachSamples);
      phases[i] = total;
      amplitudes[i] = SpectralAmplitude(pulse.shape, tau, x);
      amplitudeSum += amplitudes[i];
      if (i > 0 && amplitudes[i] > kDelayFloor) {
        largestDelay = std::max(largestDelay, std::abs(total - phases[i - 1]) / dw);
      }
    }
    const double needed = kDurationsSpanned * tau + 2 * kDelayMargin * largestDelay;
    if (needed > static_cast<double>(fineN) * fineDt) {
      span = needed;
      continue;
    }
    // An unchirped input is the shape's own profile, its peak the square of the spectrum's sum
    // (every sample in phase at t = 0): one transform less for the common case.
    const bool chirped = pulse.chirp != 0;
    Spectrum input, output;
    input.dw = output.dw = dw;
    if (chirped) input.samples.resize(phases.size());
    output.samples.resize(phases.size());
    for (std::ptrdiff_t j = -reachSamples; j <= reachSamples; ++j) {
      const double x = static_cast<double>(j) * dw;
      const auto i = static_cast<std::size_t>(j + reachSamples);
      if (chirped) input.samples[i] = std::polar(amplitudes[i], pulse.chirp / 2 * x * x);
      output.samples[i] = std::polar(amplitudes[i], phases[i]);
    }
    // The same spectrum on a grid kCoarsening times coarser (and as many times smaller) where the
    // pulse comes out long; its FWHM and peaks are then measured on the fine grid's samples,
    // computed where they are needed.
    const auto onGrid = [&](const Spectrum& spectrum, std::size_t n) {
      std::vector<std::complex<double>> samples(n);
      for (std::ptrdiff_t j = -reachSamples; j <= reachSamples; ++j) {
        const auto slot =
            static_cast<std::size_t>((j + static_cast<std::ptrdiff_t>(n)) % static_cast<std::ptrdiff_t>(n));
        samples[slot] = spectrum.samples[static_cast<std::size_t>(j + reachSamples)];
      }
      return ToTime(std::move(samples));
    };
    bool coarse = fineN >= kCoarsening * 1024 && largestDelay > kLongOutput * tau;
    for (;;) {
      const std::size_t n = coarse ? fineN / kCoarsening : fineN;
      const double dt = coarse ? fineDt * static_cast<double>(kCoarsening) : fineDt;
      PropagatedPulse result;
      result.outputIntensity = onGrid(output, n);
      if (chirped) {
        result.inputIntensity = onGrid(input, n);
      } else {
        result.inputIntensity.resize(n);
        const double peak = amplitudeSum * amplitudeSum;
        for (std::size_t k = 0; k < n; ++k) {
          const double t = (static_cast<double>(k) - static_cast<double>(n / 2)) * dt;
          result.inputIntensity[k] = peak * PulseProfile(pulse.shape, tau, t);
        }
      }
      if (!StaysInside(result.outputIntensity) || !StaysInside(result.inputIntensity)) break;
      Measured out{SampledFwhm(result.outputIntensity, dt), SampledPeak(result.outputIntensity)};
      if (coarse) {
        out = MeasureFine(output, result.outputIntensity, dt);
        if (!(out.fwhm >= kLongOutput * tau)) {
          coarse = false;
          continue;
        }
      }
      Measured in{tau, amplitudeSum * amplitudeSum};
      if (chirped) {
        in = coarse ? MeasureFine(input, result.inputIntensity, dt)
                    : Measured{SampledFwhm(result.inputIntensity, dt), SampledPeak(result.inputIntensity)};
      }
      if (!(in.peak > 0)) return std::nullopt;
      result.inputDuration = in.fwhm;
      result.outputDuration = out.fwhm;
      result.peakRatio = out.peak / in.peak;
      result.timeBandwidth = result.outputDuration * TransformLimitedProduct(pulse.shape) / tau;
      result.time.resize(n);
      for (std::size_t k = 0; k < n; ++k) {
        result.time[k] = (static_cast<double>(k) - static_cast<double>(n / 2)) * dt;
        result.inputIntensity[k] /= in.peak;
        result.outputIntensity[k] /= in.peak;
      }
      return result;
    }
    span *= 2;
  }
}

}  // namespace korvalin::physics
