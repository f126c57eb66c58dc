// The radix-2 transform: bit-reversed order, then the butterflies stage by stage.
#include "physics/fft.hpp"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace korvalin::physics {

bool Fft(std::span<std::complex<double>> samples, bool inverse) {
  const std::size_t n = samples.size();
  if (!IsPowerOfTwo(n)) return false;
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j |= bit;
    if (i < j) std::swap(samples[i], samples[j]);
  }
  // The twiddle factors of the largest stage, each from its angle, so that no rounding
  // accumulates; a stage of length L takes every (N/L)-th.
  const double sign = inverse ? 1.0 : -1.0;
  std::vector<std::complex<double>> twiddle(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) {
    twiddle[k] = std::polar(1.0, sign * 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::size_t half = length / 2;
    const std::size_t stride = n / length;
    for (std::size_t start = 0; start < n; start += length) {
      for (std::size_t k = 0; k < half; ++k) {
        const std::complex<double> u = samples[start + k];
        const std::complex<double> v = samples[start + k + half] * twiddle[k * stride];
        samples[start + k] = u + v;
        samples[start + k + half] = u - v;
      }
    }
  }
  return true;
}

}  // namespace korvalin::physics
