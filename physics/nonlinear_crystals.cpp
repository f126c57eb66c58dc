// The nonlinear crystals' rows and their index laws.
#include "physics/nonlinear_crystals.hpp"

#include <cmath>
#include <stdexcept>

#include "physics/material_library.hpp"

namespace korvalin::physics {
namespace {

constexpr double kZeroCelsius = 273.15;

// A formula of the materials library by its row's name, so a crystal there keeps one source.
consteval DispersionFormula LibraryFormula(std::string_view name) {
  for (const LibraryRow& row : kMaterialLibrary) {
    if (row.name == name) return row.formula;
  }
  throw std::logic_error("no such library row");
}

constexpr PrincipalIndex At(DispersionFormula formula, double slope = 0, double offset = 0, double quadratic = 0) {
  return {IndexLaw::Formula, formula, slope, offset, quadratic, {}};
}
constexpr PrincipalIndex WithTemperature(std::array<double, 10> coefficients) {
  return {IndexLaw::TemperatureSellmeier, {}, 0, 0, 0, coefficients};
}

// The tensors of the point groups, with the crystal's independent elements (Kleinman symmetry
// where the source assumes it). 3m with the mirror normal to x:
constexpr SecondOrderTensor Trigonal3m(double d22, double d31, double d33) {
  return {{{0, 0, 0, 0, d31, -d22}, {-d22, d22, 0, d31, 0, 0}, {d31, d31, d33, 0, 0, 0}}};
}
constexpr SecondOrderTensor Tetragonal42m(double d36) {
  return {{{0, 0, 0, d36, 0, 0}, {0, 0, 0, 0, d36, 0}, {0, 0, 0, 0, 0, d36}}};
}
constexpr SecondOrderTensor Hexagonal6(double d31, double d33) {
  return {{{0, 0, 0, 0, d31, 0}, {0, 0, 0, d31, 0, 0}, {d31, d31, d33, 0, 0, 0}}};
}
// mm2 with the twofold axis along z.
constexpr SecondOrderTensor Orthorhombic(double d15, double d24, double d31, double d32, double d33) {
  return {{{0, 0, 0, 0, d15, 0}, {0, 0, 0, d24, 0, 0}, {d31, d32, d33, 0, 0, 0}}};
}
// mm2 with the twofold axis along the optical y axis, as in LBO (elements d_yxx, d_yyy, d_yzz).
constexpr SecondOrderTensor OrthorhombicAlongY(double yxx, double yyy, double yzz) {
  return {{{0, 0, 0, 0, 0, yxx}, {yxx, yyy, yzz, 0, 0, 0}, {0, 0, 0, yzz, 0, 0}}};
}

constexpr std::string_view kTamosauskas = "G. Tamošauskas, G. Beresnevičius, D. Gadonas and A. Dubietis 2018";
constexpr std::string_view kKato1994 = "K. Kato 1994, dn/dT from 20 °C";
constexpr std::string_view kKatoTakaoka = "K. Kato and E. Takaoka 2002";
constexpr std::string_view kHellwig = "H. Hellwig, J. Liebertz and L. Bohatý 2000";
constexpr std::string_view kCompiled = "as compiled by D. N. Nikogosyan 2005";
constexpr std::string_view kUmegaki = "S. Umegaki, S.-I. Tanaka, T. Uchiyama and S. Yabumoto 1971; K. Kato 1985";
constexpr std::string_view kShoji = "I. Shoji, T. Kondo, A. Kitamoto, M. Shirane and R. Ito 1997";

// The indices at the sources' temperatures are the materials library's rows; 5 % MgO:LiNbO3 keeps
// its temperature law (O. Gayer, Z. Sacks, E. Galun and A. Arie 2008), of which the library holds
// the 24.5 °C cut.
constexpr PrincipalIndex kBboO = At(LibraryFormula("BBO (wide range) (o)"));
constexpr PrincipalIndex kBboE = At(LibraryFormula("BBO (wide range) (e)"));
constexpr PrincipalIndex kDkdpO = At(LibraryFormula("KD*P (o)"));
constexpr PrincipalIndex kDkdpE = At(LibraryFormula("KD*P (e)"));
constexpr PrincipalIndex kMgLnO =
    WithTemperature({5.653, 0.1185, 0.2091, 89.61, 10.85, 1.97e-2, 7.941e-7, 3.134e-8, -4.641e-9, -2.188e-6});
constexpr PrincipalIndex kMgLnE =
    WithTemperature({5.756, 0.0983, 0.2020, 189.32, 12.52, 1.32e-2, 2.860e-6, 4.700e-8, 6.113e-8, 1.516e-4});
constexpr PrincipalIndex kLiio3O = At(LibraryFormula("LiIO3 (o)"));
constexpr PrincipalIndex kLiio3E = At(LibraryFormula("LiIO3 (e)"));
// LBO with K. Kato's 1994 temperature law from 20 °C, Δn = (slope·λ + offset)·1e-6 ·
// (ΔT + quadratic·ΔT²): x (−3.76, 2.30, 29.13e-3), y (6.01, −19.40, −32.89e-4),
// z (1.50, −9.70, −74.49e-4).
constexpr std::array<PrincipalIndex, 3> kLbo = {
    At(LibraryFormula("LBO (x)"), -3.76, 2.30, 29.13e-3),
    At(LibraryFormula("LBO (y)"), 6.01, -19.40, -32.89e-4),
    At(LibraryFormula("LBO (z)"), 1.50, -9.70, -74.49e-4),
};
constexpr std::array<PrincipalIndex, 3> kKtp = {
    At(LibraryFormula("KTP (x)")),
    At(LibraryFormula("KTP (y)")),
    At(LibraryFormula("KTP (z)")),
};
constexpr std::array<PrincipalIndex, 3> kBibo = {
    At(LibraryFormula("BiBO (x)")),
    At(LibraryFormula("BiBO (y)")),
    At(LibraryFormula("BiBO (z)")),
};

constexpr PrincipalIndex kKdpO = At(LibraryFormula("KDP (o)"));
constexpr PrincipalIndex kKdpE = At(LibraryFormula("KDP (e)"));
constexpr PrincipalIndex kLnO = At(LibraryFormula("LiNbO3 (congruent) (o)"));
constexpr PrincipalIndex kLnE = At(LibraryFormula("LiNbO3 (congruent) (e)"));

// Tensors (pm/V): BBO d22 2.2, d31 0.16; KDP d36 0.39 and KD*P d36 0.37 (R. C. Eckardt, H. Masuda,
// Y. X. Fan and R. L. Byer 1990); LiNbO3 d33 25.2, d31 4.6, d22 2.1; LiIO3 d31 4.1, d33 4.5;
// LBO d_yxx 0.67, d_yzz 0.85, d_yyy 0.04; KTP at 1064 nm (H. Vanherzeele and J. D. Bierlein 1992).
constexpr SecondOrderTensor kBboD = Trigonal3m(2.2, 0.16, 0);
constexpr SecondOrderTensor kLnD = Trigonal3m(2.1, 4.6, 25.2);
constexpr SecondOrderTensor kLbod = OrthorhombicAlongY(0.67, 0.04, 0.85);
constexpr SecondOrderTensor kKtpD = Orthorhombic(1.91, 3.64, 2.54, 4.35, 16.9);
// BiBO's measured tensor is given on its crystal-physical axes, which its optical axes are turned
// against in the monoclinic plane; the library holds no tensor on the optical axes.
constexpr SecondOrderTensor kNoTensor{};
constexpr std::string_view kNoBiboTensor = "no tensor on the optical axes in the library";

using enum CrystalOptics;
using enum PrincipalPlane;

constexpr std::array<NonlinearCrystal, 15> kCrystals = {{
    {"BBO",
     Uniaxial,
     None,
     {kBboO, kBboO, kBboE},
     0.188,
     5.2,
     20,
     false,
     kTamosauskas,
     kBboD,
     "R. C. Eckardt, H. Masuda, Y. X. Fan and R. L. Byer 1990",
     ""},
    {"KDP",
     Uniaxial,
     None,
     {kKdpO, kKdpO, kKdpE},
     0.2138,
     1.529,
     20,
     false,
     "F. Zernike 1964",
     Tetragonal42m(0.39),
     "R. C. Eckardt, H. Masuda, Y. X. Fan and R. L. Byer 1990",
     ""},
    {"KD*P",
     Uniaxial,
     None,
     {kDkdpO, kDkdpO, kDkdpE},
     0.2,
     1.6,
     20,
     false,
     "K. W. Kirby and L. G. DeShazer 1987",
     Tetragonal42m(0.37),
     "R. C. Eckardt, H. Masuda, Y. X. Fan and R. L. Byer 1990",
     ""},
    {"LiNbO3 (congruent)",
     Uniaxial,
     None,
     {kLnO, kLnO, kLnE},
     0.4,
     5,
     20,
     false,
     "D. E. Zelmon, D. L. Small and D. Jundt 1997",
     kLnD,
     kShoji,
     "PPLN"},
    {"LiNbO3 (5% MgO)",
     Uniaxial,
     None,
     {kMgLnO, kMgLnO, kMgLnE},
     0.5,
     4,
     24.5,
     true,
     "O. Gayer, Z. Sacks, E. Galun and A. Arie 2008",
     kLnD,
     kShoji,
     "PPLN (MgO)"},
    {"LiIO3",
     Uniaxial,
     None,
     {kLiio3O, kLiio3O, kLiio3E},
     0.4,
     5.7,
     20,
     false,
     kUmegaki,
     Hexagonal6(4.1, 4.5),
     kCompiled,
     ""},
    {"LBO (XY plane)", Biaxial, XY, kLbo, 0.16, 2.6, 20, true, kKato1994, kLbod, kCompiled, ""},
    {"LBO (YZ plane)", Biaxial, YZ, kLbo, 0.16, 2.6, 20, true, kKato1994, kLbod, kCompiled, ""},
    {"LBO (XZ plane)", Biaxial, XZ, kLbo, 0.16, 2.6, 20, true, kKato1994, kLbod, kCompiled, ""},
    {"KTP (XY plane)", Biaxial, XY, kKtp, 0.43, 3.54, 20, false, kKatoTakaoka, kKtpD,
     "H. Vanherzeele and J. D. Bierlein 1992", "PPKTP"},
    {"KTP (YZ plane)", Biaxial, YZ, kKtp, 0.43, 3.54, 20, false, kKatoTakaoka, kKtpD,
     "H. Vanherzeele and J. D. Bierlein 1992", "PPKTP"},
    {"KTP (XZ plane)", Biaxial, XZ, kKtp, 0.43, 3.54, 20, false, kKatoTakaoka, kKtpD,
     "H. Vanherzeele and J. D. Bierlein 1992", "PPKTP"},
    {"BiBO (XY plane)", Biaxial, XY, kBibo, 0.4, 2.5, 20, false, kHellwig, kNoTensor, kNoBiboTensor, ""},
    {"BiBO (YZ plane)", Biaxial, YZ, kBibo, 0.4, 2.5, 20, false, kHellwig, kNoTensor, kNoBiboTensor, ""},
    {"BiBO (XZ plane)", Biaxial, XZ, kBibo, 0.4, 2.5, 20, false, kHellwig, kNoTensor, kNoBiboTensor, ""},
}};

}  // namespace

double PrincipalIndexAt(const NonlinearCrystal& crystal, int axis, double vacuumWavelength, double kelvin) {
  const PrincipalIndex& index = crystal.axes.at(static_cast<std::size_t>(axis));
  const double celsius = kelvin - kZeroCelsius;
  const double micrometres = vacuumWavelength * 1e6;
  if (index.law == IndexLaw::TemperatureSellmeier) {
    const auto& c = index.coefficients;
    const double f = (celsius - 24.5) * (celsius + 570.82);
    const double x = micrometres * micrometres;
    const double pole = c[2] + c[8] * f;
    const double square =
        c[0] + c[6] * f + (c[1] + c[7] * f) / (x - pole * pole) + (c[3] + c[9] * f) / (x - c[4] * c[4]) - c[5] * x;
    return std::sqrt(square);
  }
  const double n = FormulaIndex(index.formula, vacuumWavelength);
  if (!crystal.followsTemperature) return n;
  const double warmer = celsius - crystal.referenceCelsius;
  return n +
         (index.dndtSlope * micrometres + index.dndtOffset) * 1e-6 * (warmer + index.dndtQuadratic * warmer * warmer);
}

std::span<const NonlinearCrystal> NonlinearCrystals() { return kCrystals; }

const NonlinearCrystal* FindNonlinearCrystal(std::string_view name) {
  for (const NonlinearCrystal& crystal : kCrystals) {
    if (crystal.name == name) return &crystal;
  }
  return nullptr;
}

}  // namespace korvalin::physics
