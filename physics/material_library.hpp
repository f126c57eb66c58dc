// The library of optical materials the glass lists offer after the five built-in glasses: one row
// per material with its formula, range and source, transcribed from the refractiveindex.info
// database (CC0), which cites the source of every row, and the nonlinear crystals from their sources.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "physics/material.hpp"

namespace korvalin::physics {

struct LibraryRow {
  std::string_view name;
  MaterialGroup group;
  DispersionFormula formula;
  double shortest;  // µm
  double longest;   // µm
  std::string_view source;
  IndexReference reference;
};

// The formula kinds with their coefficients in the order the sources print them.
template <class... Coefficients>
constexpr DispersionFormula SellmeierSquared(Coefficients... c) {
  return {FormulaKind::SellmeierSquared, {static_cast<double>(c)...}};
}
template <class... Coefficients>
constexpr DispersionFormula Sellmeier(Coefficients... c) {
  return {FormulaKind::Sellmeier, {static_cast<double>(c)...}};
}
template <class... Coefficients>
constexpr DispersionFormula Polynomial(Coefficients... c) {
  return {FormulaKind::Polynomial, {static_cast<double>(c)...}};
}

// Grouped as the lists show them: glasses, crystals (each uniaxial one as its ordinary (o) and
// extraordinary (e) ray), infrared materials, liquids and polymers. The Schott rows are the
// catalogue's Sellmeier coefficients; the coefficients follow the formula kinds' order.
inline constexpr std::array<LibraryRow, 48> kMaterialLibrary = {{
    {"N-SF6", MaterialGroup::Glass,
     Sellmeier(0, 1.77931763, 0.0133714182, 0.338149866, 0.0617533621, 2.08734474, 174.01759), 0.37, 2.5,
     "Schott optical glass catalogue 2017", IndexReference::Air},
    {"N-SF14", MaterialGroup::Glass,
     Sellmeier(0, 1.69022361, 0.0130512113, 0.288870052, 0.061369188, 1.7045187, 149.517689), 0.365, 2.5,
     "Schott optical glass catalogue 2017", IndexReference::Air},
    {"N-SF57", MaterialGroup::Glass,
     Sellmeier(0, 1.87543831, 0.0141749518, 0.37375749, 0.0640509927, 2.30001797, 177.389795), 0.37, 2.5,
     "Schott optical glass catalogue 2017", IndexReference::Air},
    {"N-BAF10", MaterialGroup::Glass,
     Sellmeier(0, 1.5851495, 0.00926681282, 0.143559385, 0.0424489805, 1.08521269, 105.613573), 0.35, 2.5,
     "Schott optical glass catalogue 2017", IndexReference::Air},
    {"N-LASF9", MaterialGroup::Glass,
     Sellmeier(0, 2.00029547, 0.0121426017, 0.298926886, 0.0538736236, 1.80691843, 156.530829), 0.365, 2.5,
     "Schott optical glass catalogue 2017", IndexReference::Air},
    {"CaF2", MaterialGroup::Crystal,
     SellmeierSquared(0, 0.5675888, 0.050263605, 0.4710914, 0.1003909, 3.8484723, 34.64904), 0.23, 9.7,
     "I. H. Malitson 1963", IndexReference::Air},
    {"BaF2", MaterialGroup::Crystal, SellmeierSquared(0, 0.643356, 0.057789, 0.506762, 0.10968, 3.8261, 46.3864),
     0.2652, 10.346, "I. H. Malitson 1964", IndexReference::Air},
    {"MgF2 (o)", MaterialGroup::Crystal,
     SellmeierSquared(0, 0.48755108, 0.04338408, 0.39875031, 0.09461442, 2.3120353, 23.793604), 0.2, 7,
     "M. J. Dodge 1984", IndexReference::Air},
    {"MgF2 (e)", MaterialGroup::Crystal,
     SellmeierSquared(0, 0.41344023, 0.03684262, 0.50497499, 0.09076162, 2.4904862, 23.771995), 0.2, 7,
     "M. J. Dodge 1984", IndexReference::Air},
    {"sapphire (o)", MaterialGroup::Crystal,
     SellmeierSquared(0, 1.4313493, 0.0726631, 0.65054713, 0.1193242, 5.3414021, 18.028251), 0.2, 5,
     "I. H. Malitson and M. J. Dodge 1972", IndexReference::Air},
    {"sapphire (e)", MaterialGroup::Crystal,
     SellmeierSquared(0, 1.5039759, 0.0740288, 0.55069141, 0.1216529, 6.5927379, 20.072248), 0.2, 5,
     "I. H. Malitson and M. J. Dodge 1972", IndexReference::Air},
    {"crystalline quartz (o)", MaterialGroup::Crystal, Sellmeier(0.28604141, 1.07044083, 0.0100585997, 1.10202242, 100),
     0.198, 2.0531, "G. Ghosh 1999", IndexReference::Air},
    {"crystalline quartz (e)", MaterialGroup::Crystal, Sellmeier(0.28851804, 1.09509924, 0.0102101864, 1.15662475, 100),
     0.198, 2.0531, "G. Ghosh 1999", IndexReference::Air},
    {"calcite (o)", MaterialGroup::Crystal, Sellmeier(0.73358749, 0.96464345, 0.0194325203, 1.82831454, 120), 0.204,
     2.172, "G. Ghosh 1999", IndexReference::Air},
    {"calcite (e)", MaterialGroup::Crystal, Sellmeier(0.35859695, 0.8242783, 0.0106689543, 0.14429128, 120), 0.204,
     2.172, "G. Ghosh 1999", IndexReference::Air},
    {"YAG", MaterialGroup::Crystal, Sellmeier(0, 2.282, 0.01185, 3.27644, 282.734), 0.4, 5,
     "D. E. Zelmon, D. L. Small and R. Page 1998", IndexReference::Air},
    {"YVO4 (o)", MaterialGroup::Crystal, Polynomial(3.77879, 0.070479, 0, 0.045731, 1, 0, 0, 0, 1, -0.009701, 2), 0.48,
     1.34, "H. S. Shi, G. Zhang and H. Y. Shen 2001", IndexReference::Air},
    {"YVO4 (e)", MaterialGroup::Crystal, Polynomial(4.6072, 0.108087, 0, 0.052495, 1, 0, 0, 0, 1, -0.014305, 2), 0.48,
     1.34, "H. S. Shi, G. Zhang and H. Y. Shen 2001", IndexReference::Air},
    {"BBO (o)", MaterialGroup::Crystal, Polynomial(2.7405, 0.0184, 0, 0.0179, 1, 0, 0, 0, 1, -0.0155, 2), 0.22, 1.06,
     "D. Eimerl, L. Davis, S. Velsko, E. K. Graham and A. Zalkin 1987", IndexReference::Air},
    {"BBO (e)", MaterialGroup::Crystal, Polynomial(2.373, 0.0128, 0, 0.0156, 1, 0, 0, 0, 1, -0.0044, 2), 0.22, 1.06,
     "D. Eimerl, L. Davis, S. Velsko, E. K. Graham and A. Zalkin 1987", IndexReference::Air},
    {"KDP (o)", MaterialGroup::Crystal, Polynomial(2.259276, 13.00522, 2, 400, 1, 0.01008956, 0, 0.0129426, 1), 0.2138,
     1.529, "F. Zernike 1964", IndexReference::Air},
    {"KDP (e)", MaterialGroup::Crystal, Polynomial(2.132668, 3.2279924, 2, 400, 1, 0.008637494, 0, 0.012281, 1), 0.2138,
     1.529, "F. Zernike 1964", IndexReference::Air},
    {"LiNbO3 (congruent) (o)", MaterialGroup::Crystal, Sellmeier(0, 2.6734, 0.01764, 1.229, 0.05914, 12.614, 474.6),
     0.4, 5, "D. E. Zelmon, D. L. Small and D. Jundt 1997", IndexReference::Air},
    {"LiNbO3 (congruent) (e)", MaterialGroup::Crystal, Sellmeier(0, 2.9804, 0.02047, 0.5981, 0.0666, 8.9543, 416.08),
     0.4, 5, "D. E. Zelmon, D. L. Small and D. Jundt 1997", IndexReference::Air},
    // The nonlinear crystals of the phase-matching window, each principal index from its source:
    // n² = A + B/(λ² − C) − D λ² (+ E λ⁴ + F λ⁶) unless said otherwise; biaxial ones on their
    // optical axes x, y, z (nx < ny < nz).
    {"BBO (wide range) (o)", MaterialGroup::Crystal, Sellmeier(0, 0.90291, 0.003926, 0.83155, 0.018786, 0.76536, 60.01),
     0.188, 5.2, "G. Tamošauskas, G. Beresnevičius, D. Gadonas and A. Dubietis 2018", IndexReference::Air},
    {"BBO (wide range) (e)", MaterialGroup::Crystal, Sellmeier(0, 1.151075, 0.007142, 0.21803, 0.02259, 0.656, 263),
     0.188, 5.2, "G. Tamošauskas, G. Beresnevičius, D. Gadonas and A. Dubietis 2018", IndexReference::Air},
    // n² = A + B λ²/(λ² − C) − D λ² + E λ⁴.
    {"KD*P (o)", MaterialGroup::Crystal,
     Polynomial(1.9575544, 0.2901391, 2, 0.0281399, 1, 0, 0, 0, 1, -0.02824391, 2, 0.004977826, 4), 0.2, 1.6,
     "K. W. Kirby and L. G. DeShazer 1987", IndexReference::Air},
    {"KD*P (e)", MaterialGroup::Crystal,
     Polynomial(1.5005779, 0.6276034, 2, 0.0131558, 1, 0, 0, 0, 1, -0.01054063, 2, 0.002243821, 4), 0.2, 1.6,
     "K. W. Kirby and L. G. DeShazer 1987", IndexReference::Air},
    // At 24.5 °C, where the source's temperature terms vanish: n² = a1 + a2/(λ² − a3²) + a4/(λ² − a5²) − a6 λ².
    {"LiNbO3 (5% MgO) (o)", MaterialGroup::Crystal,
     Polynomial(5.653, 0.1185, 0, 0.2091, 2, 89.61, 0, 10.85, 2, -1.97e-2, 2), 0.5, 4,
     "O. Gayer, Z. Sacks, E. Galun and A. Arie 2008, 24.5 °C", IndexReference::Air},
    {"LiNbO3 (5% MgO) (e)", MaterialGroup::Crystal,
     Polynomial(5.756, 0.0983, 0, 0.2020, 2, 189.32, 0, 12.52, 2, -1.32e-2, 2), 0.5, 4,
     "O. Gayer, Z. Sacks, E. Galun and A. Arie 2008, 24.5 °C", IndexReference::Air},
    {"LiIO3 (o)", MaterialGroup::Crystal, Polynomial(3.415716, 0.047031, 0, 0.035306, 1, 0, 0, 0, 1, -0.008801, 2), 0.4,
     5.7,
     "S. Umegaki, S.-I. Tanaka, T. Uchiyama and S. Yabumoto 1971, fitted by V. I. Kabelka, A. S. Piskarskas, A. Y. "
     "Stabinis and R. L. Sher 1975 and K. Kato 1985",
     IndexReference::Air},
    {"LiIO3 (e)", MaterialGroup::Crystal, Polynomial(2.918692, 0.035145, 0, 0.028224, 1, 0, 0, 0, 1, -0.003641, 2), 0.4,
     5.7,
     "S. Umegaki, S.-I. Tanaka, T. Uchiyama and S. Yabumoto 1971, fitted by V. I. Kabelka, A. S. Piskarskas, A. Y. "
     "Stabinis and R. L. Sher 1975 and K. Kato 1985",
     IndexReference::Air},
    {"LBO (x)", MaterialGroup::Crystal, Polynomial(2.4542, 0.01125, 0, 0.01135, 1, 0, 0, 0, 1, -0.01388, 2), 0.16, 2.6,
     "K. Kato 1994, 20 °C", IndexReference::Air},
    {"LBO (y)", MaterialGroup::Crystal,
     Polynomial(2.5390, 0.01277, 0, 0.01189, 1, 0, 0, 0, 1, -0.01849, 2, 4.3025e-5, 4, -2.9131e-5, 6), 0.16, 2.6,
     "K. Kato 1994, 20 °C", IndexReference::Air},
    {"LBO (z)", MaterialGroup::Crystal,
     Polynomial(2.5865, 0.01310, 0, 0.01223, 1, 0, 0, 0, 1, -0.01862, 2, 4.5778e-5, 4, -3.2526e-5, 6), 0.16, 2.6,
     "K. Kato 1994, 20 °C", IndexReference::Air},
    // n² = A + B/(λ² − C) + D/(λ² − E).
    {"KTP (x)", MaterialGroup::Crystal, Polynomial(3.29100, 0.04140, 0, 0.03978, 1, 9.35522, 0, 31.45571, 1), 0.43,
     3.54, "K. Kato and E. Takaoka 2002", IndexReference::Air},
    {"KTP (y)", MaterialGroup::Crystal, Polynomial(3.45018, 0.04341, 0, 0.04597, 1, 16.98825, 0, 39.43799, 1), 0.43,
     3.54, "K. Kato and E. Takaoka 2002", IndexReference::Air},
    {"KTP (z)", MaterialGroup::Crystal, Polynomial(4.59423, 0.06206, 0, 0.04763, 1, 110.80672, 0, 86.12171, 1), 0.43,
     3.54, "K. Kato and E. Takaoka 2002", IndexReference::Air},
    {"BiBO (x)", MaterialGroup::Crystal, Polynomial(3.0740, 0.0323, 0, 0.0316, 1, 0, 0, 0, 1, -0.01337, 2), 0.4, 2.5,
     "H. Hellwig, J. Liebertz and L. Bohatý 2000", IndexReference::Air},
    {"BiBO (y)", MaterialGroup::Crystal, Polynomial(3.1685, 0.0373, 0, 0.0346, 1, 0, 0, 0, 1, -0.01750, 2), 0.4, 2.5,
     "H. Hellwig, J. Liebertz and L. Bohatý 2000", IndexReference::Air},
    {"BiBO (z)", MaterialGroup::Crystal, Polynomial(3.6545, 0.0511, 0, 0.0371, 1, 0, 0, 0, 1, -0.0226, 2), 0.4, 2.5,
     "H. Hellwig, J. Liebertz and L. Bohatý 2000", IndexReference::Air},
    {"ZnSe", MaterialGroup::Infrared,
     SellmeierSquared(0, 4.45813734, 0.200859853, 0.467216334, 0.391371166, 2.8956629, 47.1362108), 0.54, 18.2,
     "J. Connolly, B. diBenedetto and R. Donadio 1979, fitted by B. Tatian 1984", IndexReference::Air},
    {"ZnS", MaterialGroup::Infrared, Polynomial(8.393, 0.14383, 0, 0.2421, 2, 4430.99, 0, 36.71, 2), 0.405, 13,
     "M. Debenham 1984, fitted by C. A. Klein 1986", IndexReference::Air},
    {"Si", MaterialGroup::Infrared,
     SellmeierSquared(0, 10.6684293, 0.301516485, 0.0030434748, 1.13475115, 1.54133408, 1104), 1.357, 11.04,
     "C. D. Salzberg and J. J. Villa 1957, fitted by B. Tatian 1984", IndexReference::Air},
    {"Ge", MaterialGroup::Infrared, Sellmeier(0, 0.4886331, 1.393959, 14.5142535, 0.1626427, 0.0091224, 752.19), 2, 14,
     "J. H. Burnett, S. G. Kaplan, E. Stover and A. Phenis 2016", IndexReference::Vacuum},
    {"GaAs", MaterialGroup::Infrared,
     SellmeierSquared(4.372514, 5.466742, 0.4431307, 0.0242996, 0.8746453, 1.957522, 36.9166), 0.97, 17,
     "T. Skauli et al. 2003", IndexReference::Air},
    {"water", MaterialGroup::LiquidOrPolymer,
     Sellmeier(0, 0.5684027565, 0.005101829712, 0.1726177391, 0.01821153936, 0.02086189578, 0.02620722293, 0.1130748688,
               10.69792721),
     0.182, 1.129, "M. Daimon and A. Masumura 2007, 20 °C", IndexReference::Air},
    {"PMMA", MaterialGroup::LiquidOrPolymer, Sellmeier(0, 0.99654, 0.00787, 0.18964, 0.02191, 0.00411, 3.85727), 0.4047,
     1.083, "M. Szczurowski 2013", IndexReference::Air},
}};

// The library's rows as materials.
[[nodiscard]] std::vector<Material> LibraryMaterials();

}  // namespace korvalin::physics
