// One element of a dispersion budget (a material, mirrors, a grating or prism pair, a fixed
// dispersion) and its spectral phase φ(ω), computed from the index and the geometry themselves.
#pragma once

#include <array>
#include <numbers>
#include <optional>
#include <string_view>

namespace korvalin::physics {

enum class ElementKind { Material, Mirrors, GratingPair, PrismPair, Fixed };

// The kinds as the driver and the lists name them.
inline constexpr std::array<std::string_view, 5> kElementKindNames = {"glass", "mirrors", "grating-pair", "prism-pair",
                                                                      "fixed"};

// Every kind's quantities in one record, SI units and radians; each kind reads its own.
struct BudgetElement {
  ElementKind kind = ElementKind::Material;
  bool on = true;
  int material = 0;                                // glass, prism pair: an item of the budget's materials
  double thickness = 0.01;                         // glass, m
  int passes = 1;                                  // glass: passes; grating and prism pair: 1 single, 2 double
  int bounces = 4;                                 // mirrors
  double gdd = 0;                                  // mirrors: per bounce; fixed: in all, s²
  double tod = 0;                                  // s³
  double fod = 0;                                  // fixed, s⁴
  double lineDensity = 1.2e6;                      // grating pair, lines per metre
  double incidence = 30 * std::numbers::pi / 180;  // grating pair, rad
  double separation = 0.01;  // grating pair: perpendicular, of the faces; prism pair: apex to apex, m
  bool brewster = true;      // prism pair: cut for Brewster's angle at the centre wavelength
  double apexAngle = 60 * std::numbers::pi / 180;  // prism pair, rad, when not cut for Brewster
  double insertion = 0;  // prism pair: glass path of the centre wavelength through both prisms, m
};

// Why an element has no phase at the centre wavelength.
enum class ElementFault {
  None,
  NoIndex,          // the material's formula gives no index there
  NoDiffraction,    // the grating's first order does not leave it
  TotalReflection,  // a prism reflects the ray inside
  PrismsOverlap,    // the separation is shorter than the prisms' glass needs
  BadValue,         // a thickness, count, density or angle no element can have
};
[[nodiscard]] std::string_view FaultText(ElementFault fault);

// The dispersion of an element at the centre frequency: the derivatives of φ(ω).
struct ElementDispersion {
  double gd = 0;   // s
  double gdd = 0;  // s²
  double tod = 0;  // s³
  double fod = 0;  // s⁴
};

// The element's phase prepared for one centre frequency: the prism pair's geometry is fixed
// there (minimum deviation and, if asked, the Brewster cut, at the centre wavelength).
class ElementPhase {
 public:
  // The element at centre angular frequency ω0 (rad/s), or why it has no phase there.
  [[nodiscard]] static ElementPhase Prepare(const BudgetElement& element, double centreFrequency);

  [[nodiscard]] ElementFault Fault() const { return fault_; }
  // φ(ω) in radians, up to a constant and a term linear in ω where the element has no reference
  // planes of its own; not a number where it has none at ω.
  [[nodiscard]] double operator()(double omega) const;
  // GD, GDD, TOD and FOD at the centre frequency, by central differences of φ with Richardson's
  // extrapolation; nothing where φ has no value near it.
  [[nodiscard]] std::optional<ElementDispersion> Dispersion() const;

 private:
  double PrismPass(double omega) const;

  BudgetElement element_;
  double centre_ = 0;
  ElementFault fault_ = ElementFault::None;
  // The prism pair's geometry: apex angle, incidence direction, points and face directions.
  double alpha_ = 0;
  std::array<double, 2> in_{};
  std::array<double, 2> entry_{};
  std::array<double, 2> apex1_{};
  std::array<double, 2> apex2_{};
  std::array<double, 2> face1_{};  // entrance face of prism 1 (and exit of prism 2)
  std::array<double, 2> face2_{};  // exit face of prism 1 (and entrance of prism 2)
  std::array<double, 2> exit_{};   // where the centre wavelength leaves prism 2
};

// The derivatives 1 to 4 of f at x by central differences of step h and h/2, extrapolated.
template <class F>
[[nodiscard]] std::array<double, 4> CentralDerivatives(const F& f, double x, double h) {
  const auto at = [&](double step) {
    const double f0 = f(x);
    const double p1 = f(x + step), m1 = f(x - step), p2 = f(x + 2 * step), m2 = f(x - 2 * step);
    return std::array<double, 4>{(p1 - m1) / (2 * step), (p1 - 2 * f0 + m1) / (step * step),
                                 (p2 - 2 * p1 + 2 * m1 - m2) / (2 * step * step * step),
                                 (p2 - 4 * p1 + 6 * f0 - 4 * m1 + m2) / (step * step * step * step)};
  };
  const std::array<double, 4> coarse = at(h);
  const std::array<double, 4> fine = at(h / 2);
  std::array<double, 4> d{};
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = (4 * fine[i] - coarse[i]) / 3;
  return d;
}

}  // namespace korvalin::physics
