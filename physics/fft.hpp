// A radix-2 fast Fourier transform of complex samples, in place.
#pragma once

#include <complex>
#include <span>

namespace korvalin::physics {

// Whether n is a power of two (1 included).
[[nodiscard]] constexpr bool IsPowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

// The discrete transform X_k = Σ x_j·exp(∓2πi·jk/N), the sign − forward and + inverse, without
// any scaling; the count of samples must be a power of two (false, samples untouched, if not).
[[nodiscard]] bool Fft(std::span<std::complex<double>> samples, bool inverse);

}  // namespace korvalin::physics
