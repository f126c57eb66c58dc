// The pulse shapes' constants, computed from their closed forms.
#include "physics/pulse_shape.hpp"

#include <cmath>

namespace korvalin::physics {

double Sech(double x) { return x < 100 ? 2 / (std::exp(x) + std::exp(-x)) : 0; }

double PulseProfile(PulseShape shape, double duration, double t) {
  switch (shape) {
    case PulseShape::Gaussian:
      return GaussRatio(duration, t);
    case PulseShape::Sech2: {
      const double s = Sech(kSech2Width * std::abs(t) / duration);
      return s * s;
    }
    case PulseShape::Rectangular: {
      const double edge = std::abs(t) - duration / 2;
      return edge < 0 ? 1 : edge == 0 ? 0.5 : 0;
    }
  }
  return 0;
}

}  // namespace korvalin::physics
