// Phase matching against published angles, walk-off, acceptance widths and poling periods, and
// the search's rules: energy conservation, ranges, every root, the non-critical limit.
#include "physics/phase_matching.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "physics/material_library.hpp"

namespace korvalin::physics {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kRoom = 293.15;

const MixingType& TypeNamed(std::string_view name) {
  for (const MixingType& type : kMixingTypes) {
    if (type.name == name) return type;
  }
  throw std::out_of_range(std::string(name));
}

MixingSetup Harmonic(std::string_view crystal, double wavelength, double kelvin = kRoom, double length = 1e-3) {
  const NonlinearCrystal* found = FindNonlinearCrystal(crystal);
  if (found == nullptr) throw std::out_of_range(std::string(crystal));
  return {found, MixingProcess::SecondHarmonic, wavelength, wavelength, kelvin, length};
}

// The tuned angle of each published second-harmonic match, within 0.2°.
struct AngleCase {
  const char* crystal;
  const char* type;
  double wavelength;
  double degrees;
  const char* source;
};
constexpr AngleCase kPublishedAngles[] = {
    {"BBO", "type I (ooe)", 1.064e-6, 22.8, "K. Kato 1986; D. N. Nikogosyan 2005"},
    {"BBO", "type I (ooe)", 0.8e-6, 29.2, "D. N. Nikogosyan 2005"},
    {"KDP", "type I (ooe)", 1.064e-6, 41.2, "F. Zernike 1964 indices; D. N. Nikogosyan 2005"},
    {"KDP", "type II (eoe)", 1.064e-6, 59.1, "F. Zernike 1964 indices; D. N. Nikogosyan 2005"},
    {"KD*P", "type I (ooe)", 1.064e-6, 36.6, "D. N. Nikogosyan 2005"},
    {"LiIO3", "type I (ooe)", 1.064e-6, 29.9, "D. N. Nikogosyan 2005"},
    {"LBO (XY plane)", "type I (ooe)", 1.064e-6, 11.6, "K. Kato 1994"},
    {"BiBO (YZ plane)", "type I (eeo)", 1.064e-6, 11.1, "H. Hellwig, J. Liebertz and L. Bohatý 2000 (168.9°)"},
};

TEST(PhaseMatching, FindsThePublishedAngles) {
  for (const AngleCase& c : kPublishedAngles) {
    const auto matches = PhaseMatches(Harmonic(c.crystal, c.wavelength), TypeNamed(c.type));
    ASSERT_EQ(matches.size(), 1U) << c.crystal << " " << c.type;
    EXPECT_NEAR(matches[0].angle / kDegree, c.degrees, 0.2) << c.crystal << " " << c.type << " (" << c.source << ")";
  }
}

TEST(PhaseMatching, BboTypeOneAtTheNeodymiumLine) {
  const auto matches = PhaseMatches(Harmonic("BBO", 1.064e-6), TypeNamed("type I (ooe)"));
  ASSERT_EQ(matches.size(), 1U);
  const PhaseMatch& m = matches[0];
  // Walk-off 3.19° (55.7 mrad) of the harmonic (D. N. Nikogosyan 2005); the o waves walk not.
  EXPECT_NEAR(m.walkOff[2] / kDegree, 3.19, 0.02);
  EXPECT_EQ(m.walkOff[0], 0);
  // Indices of the waves: o at 1064 nm equals the harmonic's e index at the match.
  EXPECT_NEAR(m.index[0], m.index[2], 1e-12);
  // d_eff = d31 sin θ + d22 cos θ at the best azimuth, with d22 = 2.2 and d31 = 0.16 pm/V.
  EXPECT_NEAR(m.dEff, 0.16 * std::sin(m.theta) + 2.2 * std::cos(m.theta), 1e-9);
  EXPECT_NEAR(std::abs(std::sin(3 * m.phi)), 1, 1e-9);
  // The acceptance is independent of the length the crystal has (first-order width).
  const auto longer = PhaseMatches(Harmonic("BBO", 1.064e-6, kRoom, 1e-2), TypeNamed("type I (ooe)"));
  EXPECT_NEAR(longer[0].angleAcceptance, m.angleAcceptance, 1e-2 * m.angleAcceptance);
}

// Acceptance widths, FWHM of sinc²(ΔkL/2) times L. Angles are published outside the crystal,
// n times the width inside that the window shows. Where the vendor tables disagree with the
// source's own indices, the figure computed apart from the program (a short script on the
// source's coefficients) is the reference and the table's figure is named beside it.
struct AcceptanceCase {
  const char* crystal;
  double celsius;
  double published;
  double PhaseMatch::*width;
  double unit;  // of the published figure, in SI
  bool outside;
  const char* source;
};
constexpr double kMradCm = 1e-5;
constexpr double kNmCm = 1e-11;
constexpr double kKelvinCm = 1e-2;
constexpr AcceptanceCase kPublishedAcceptance[] = {
    {"BBO", 20, 0.8, &PhaseMatch::angleAcceptance, kMradCm, true, "D. N. Nikogosyan 2005"},
    {"LBO (XY plane)", 20, 6.5, &PhaseMatch::angleAcceptance, kMradCm, true, "vendor tables"},
    // In the fundamental. Vendor tables print 1.0 nm·cm, which would need a group-velocity
    // mismatch four times the 44 fs/mm of K. Kato's 1994 indices; no choice of definition (|ΔkL|
    // ≤ π: ×1.13, the harmonic's width: ×1/2) bridges that.
    {"LBO (XY plane)", 20, 3.81, &PhaseMatch::wavelengthAcceptance, kNmCm, false, "K. Kato 1994 indices by script"},
    // Critical at 20 °C (φ = 11.6°), and non-critical near 148 °C, where the vendor tables' 4.7
    // belongs (K. Kato 1994 by script: 6.37 and 4.75).
    {"LBO (XY plane)", 20, 6.37, &PhaseMatch::temperatureAcceptance, kKelvinCm, false, "K. Kato 1994 by script"},
    {"LBO (XY plane)", 148.5, 4.7, &PhaseMatch::temperatureAcceptance, kKelvinCm, false, "vendor tables"},
};

TEST(PhaseMatching, AcceptanceWidthsAsPublished) {
  for (const AcceptanceCase& c : kPublishedAcceptance) {
    const auto matches = PhaseMatches(Harmonic(c.crystal, 1.064e-6, 273.15 + c.celsius), TypeNamed("type I (ooe)"));
    ASSERT_EQ(matches.size(), 1U) << c.crystal << " at " << c.celsius << " °C";
    const double width = matches[0].*c.width * (c.outside ? matches[0].index[0] : 1);
    EXPECT_NEAR(width / c.unit, c.published, 0.1 * c.published)
        << c.crystal << " at " << c.celsius << " °C (" << c.source << ")";
  }
}

// The spectral width follows from the group indices alone where they differ enough (not in KDP,
// nearly group-velocity matched at 1064 nm): Δλ L = 4x½ λ² / (4π |n_g3 − n_g1|).
TEST(PhaseMatching, SpectralAcceptanceFollowsTheGroupIndices) {
  for (const char* crystal : {"BBO", "LiIO3", "LBO (XY plane)"}) {
    const auto matches = PhaseMatches(Harmonic(crystal, 1.064e-6), TypeNamed("type I (ooe)"));
    ASSERT_EQ(matches.size(), 1U) << crystal;
    const PhaseMatch& m = matches[0];
    const double expected =
        4 * kSincHalfPoint * 1.064e-6 * 1.064e-6 / (4 * std::numbers::pi * std::abs(m.groupIndex[2] - m.groupIndex[0]));
    EXPECT_NEAR(m.wavelengthAcceptance, expected, 0.02 * expected) << crystal;
  }
}

// First-order poling periods of 5 % MgO:LiNbO3 at 30 °C (O. Gayer et al. 2008), within 0.5 %.
TEST(PhaseMatching, PolingPeriodsOfMagnesiumDopedNiobate) {
  constexpr struct {
    double wavelength;
    double period;
  } kPeriods[] = {{1.064e-6, 6.97e-6}, {1.55e-6, 19.37e-6}};
  for (const auto& c : kPeriods) {
    const auto matches =
        PhaseMatches(Harmonic("LiNbO3 (5% MgO)", c.wavelength, 303.15), kMixingTypes[kQuasiPhaseMatching]);
    ASSERT_EQ(matches.size(), 1U) << c.wavelength;
    EXPECT_NEAR(matches[0].polingPeriod, c.period, 0.005 * c.period) << c.wavelength;
    EXPECT_NEAR(matches[0].theta, std::numbers::pi / 2, 1e-12);
    // d_eff = 2/π d33.
    EXPECT_NEAR(matches[0].dEff, 2 / std::numbers::pi * 25.2, 1e-9);
    EXPECT_GT(matches[0].temperatureAcceptance, 0);
  }
}

// LBO in the XY plane tunes towards φ = 0 as it is heated and matches no more beyond, near
// 148 °C (K. Kato 1994; his temperature law by script: 149.1 °C).
TEST(PhaseMatching, LboBecomesNonCriticalWhenHeated) {
  const MixingType& type = TypeNamed("type I (ooe)");
  const auto matchesAt = [&type](double celsius) {
    return PhaseMatches(Harmonic("LBO (XY plane)", 1.064e-6, 273.15 + celsius), type);
  };
  double previous = 90;
  for (const double celsius : {20.0, 60.0, 100.0, 130.0, 145.0}) {
    const auto matches = matchesAt(celsius);
    ASSERT_EQ(matches.size(), 1U) << celsius;
    EXPECT_LT(matches[0].angle / kDegree, previous) << celsius;
    previous = matches[0].angle / kDegree;
  }
  EXPECT_LT(previous, 5);
  double matching = 145;
  double beyond = 175;
  ASSERT_TRUE(matchesAt(beyond).empty());
  while (beyond - matching > 0.05) {
    const double middle = (matching + beyond) / 2;
    (matchesAt(middle).empty() ? beyond : matching) = middle;
  }
  EXPECT_NEAR(matching, 148, 2);
  // Near φ = 0 the angular width is the non-critical one, far wider than at room temperature.
  const auto room = matchesAt(20);
  const auto hot = matchesAt(148.5);
  ASSERT_EQ(hot.size(), 1U);
  EXPECT_GT(hot[0].angleAcceptance, 4 * room[0].angleAcceptance);
}

TEST(PhaseMatching, EnergyConservation) {
  constexpr struct {
    MixingProcess process;
    double first, second;
    double w1, w2, w3;
  } kCases[] = {
      {MixingProcess::SecondHarmonic, 1064e-9, 0, 1064e-9, 1064e-9, 532e-9},
      {MixingProcess::SumFrequency, 532e-9, 1064e-9, 1064e-9, 532e-9, 1064e-9 / 3},
      {MixingProcess::DifferenceFrequency, 532e-9, 800e-9, 532e-9 * 800e-9 / (800e-9 - 532e-9), 800e-9, 532e-9},
  };
  for (const auto& c : kCases) {
    const auto waves = MixWaves(c.process, c.first, c.second);
    ASSERT_TRUE(waves) << c.first << " " << c.second;
    EXPECT_NEAR(waves->wavelength[0], c.w1, 1e-18) << c.first;
    EXPECT_NEAR(waves->wavelength[1], c.w2, 1e-18) << c.first;
    EXPECT_NEAR(waves->wavelength[2], c.w3, 1e-18) << c.first;
  }
  // A signal not longer than its pump leaves no idler; no wavelength is not positive.
  EXPECT_FALSE(MixWaves(MixingProcess::DifferenceFrequency, 800e-9, 800e-9));
  EXPECT_FALSE(MixWaves(MixingProcess::DifferenceFrequency, 800e-9, 532e-9));
  EXPECT_FALSE(MixWaves(MixingProcess::SumFrequency, 800e-9, 0));
  EXPECT_FALSE(MixWaves(MixingProcess::SecondHarmonic, -1, 0));
}

TEST(PhaseMatching, NoMatchOutsideTheRangeOrWithoutBirefringenceEnough) {
  const MixingType& typeI = TypeNamed("type I (ooe)");
  // BBO's harmonic of 360 nm lies below its range; KDP's range ends before 1.6 µm.
  EXPECT_TRUE(PhaseMatches(Harmonic("BBO", 360e-9), typeI).empty());
  EXPECT_TRUE(PhaseMatches(Harmonic("KDP", 1.6e-6), typeI).empty());
  // BBO doubles no shorter than about 410 nm (type I).
  EXPECT_TRUE(PhaseMatches(Harmonic("BBO", 400e-9), typeI).empty());
  EXPECT_EQ(PhaseMatches(Harmonic("BBO", 420e-9), typeI).size(), 1U);
  // LiIO3's indices hold from 0.4 µm (S. Umegaki et al. 1971): the harmonic of 900 nm is in range.
  EXPECT_EQ(PhaseMatches(Harmonic("LiIO3", 900e-9), typeI).size(), 1U);
  EXPECT_TRUE(PhaseMatches(Harmonic("LiIO3", 780e-9), typeI).empty());
  // In a negative crystal an e fundamental with an o harmonic never matches.
  EXPECT_TRUE(PhaseMatches(Harmonic("BBO", 1064e-9), TypeNamed("type I (eeo)")).empty());
}

// Every root the mismatch has is a match, and each is a root: the sum frequency of 1064 and
// 532 nm in BBO (third harmonic) for every assignment.
TEST(PhaseMatching, EveryMatchIsARootOfTheMismatch) {
  const MixingSetup setup{FindNonlinearCrystal("BBO"), MixingProcess::SumFrequency, 1064e-9, 532e-9, kRoom, 1e-3};
  int found = 0;
  for (const MixingType& type : kMixingTypes) {
    if (type.type == 0) continue;
    for (const PhaseMatch& m : PhaseMatches(setup, type)) {
      ++found;
      EXPECT_NEAR(PhaseMismatch(setup, type, m.angle), 0, 1e-3) << type.name;
    }
  }
  // Type I (ooe) at 31.3° and type II (eoe, the fundamental e) at 38.6° (D. N. Nikogosyan 2005,
  // from an older Sellmeier source: 0.3° apart here); oee matches too.
  const auto typeI = PhaseMatches(setup, TypeNamed("type I (ooe)"));
  const auto typeII = PhaseMatches(setup, TypeNamed("type II (eoe)"));
  ASSERT_EQ(typeI.size(), 1U);
  ASSERT_EQ(typeII.size(), 1U);
  EXPECT_NEAR(typeI[0].angle / kDegree, 31.3, 0.2);
  EXPECT_NEAR(typeII[0].angle / kDegree, 38.6, 0.4);
  EXPECT_EQ(found, 3);
}

// Group-velocity mismatch of BBO between 800 nm and 400 nm: 187 fs/mm (D. N. Nikogosyan 2005).
TEST(PhaseMatching, GroupVelocityMismatch) {
  const auto matches = PhaseMatches(Harmonic("BBO", 800e-9), TypeNamed("type I (ooe)"));
  ASSERT_EQ(matches.size(), 1U);
  const double femtosecondsPerMillimetre = (matches[0].groupIndex[2] - matches[0].groupIndex[0]) / 299792458.0 * 1e12;
  EXPECT_NEAR(femtosecondsPerMillimetre, 187, 10);
}

TEST(NonlinearCrystals, EveryCrystalHasItsSourceAndPositiveIndices) {
  for (const NonlinearCrystal& crystal : NonlinearCrystals()) {
    EXPECT_FALSE(crystal.indexSource.empty()) << crystal.name;
    EXPECT_FALSE(crystal.tensorSource.empty()) << crystal.name;
    EXPECT_EQ(FindNonlinearCrystal(crystal.name), &crystal) << crystal.name;
    for (int axis = 0; axis < 3; ++axis) {
      for (const double micrometres : {crystal.shortest, crystal.longest}) {
        const double n = PrincipalIndexAt(crystal, axis, micrometres * 1e-6, kRoom);
        EXPECT_TRUE(n > 1 && n < 3) << crystal.name << " axis " << axis << " at " << micrometres << " µm: " << n;
      }
    }
    if (crystal.optics == CrystalOptics::Uniaxial) {
      EXPECT_EQ(PrincipalIndexAt(crystal, 0, 1e-6, kRoom), PrincipalIndexAt(crystal, 1, 1e-6, kRoom)) << crystal.name;
    }
  }
  EXPECT_EQ(FindNonlinearCrystal("quartz"), nullptr);
}

// The temperature law of 5 % MgO:LiNbO3 at 24.5 °C is the materials library's row; LBO's at 20 °C.
TEST(NonlinearCrystals, TemperatureLawsMeetTheLibraryAtTheSourcesTemperature) {
  const std::vector<Material> library = LibraryMaterials();
  const auto index = [&library](std::string_view name, double micrometres) {
    for (const Material& m : library) {
      if (m.name == name) return m.Index(micrometres * 1e-6);
    }
    throw std::out_of_range(std::string(name));
  };
  for (const double micrometres : {0.6, 1.064, 3.0}) {
    const NonlinearCrystal& ln = *FindNonlinearCrystal("LiNbO3 (5% MgO)");
    EXPECT_NEAR(PrincipalIndexAt(ln, 0, micrometres * 1e-6, 273.15 + 24.5), index("LiNbO3 (5% MgO) (o)", micrometres),
                1e-12)
        << micrometres;
    EXPECT_NEAR(PrincipalIndexAt(ln, 2, micrometres * 1e-6, 273.15 + 24.5), index("LiNbO3 (5% MgO) (e)", micrometres),
                1e-12)
        << micrometres;
    // Warmer, the extraordinary index rises (O. Gayer et al. 2008).
    EXPECT_GT(PrincipalIndexAt(ln, 2, micrometres * 1e-6, 273.15 + 100), index("LiNbO3 (5% MgO) (e)", micrometres));
  }
  const NonlinearCrystal& lbo = *FindNonlinearCrystal("LBO (XY plane)");
  EXPECT_EQ(PrincipalIndexAt(lbo, 1, 1.064e-6, 293.15), index("LBO (y)", 1.064));
  // Δn = (a λ + b)·1e-6 · (ΔT + c ΔT²) from 20 °C (K. Kato 1994), here 100 K warmer at 1.064 µm.
  constexpr struct {
    int axis;
    const char* row;
    double a, b, c;
  } kLaw[] = {
      {0, "LBO (x)", -3.76, 2.30, 29.13e-3},
      {1, "LBO (y)", 6.01, -19.40, -32.89e-4},
      {2, "LBO (z)", 1.50, -9.70, -74.49e-4},
  };
  for (const auto& law : kLaw) {
    EXPECT_NEAR(PrincipalIndexAt(lbo, law.axis, 1.064e-6, 393.15) - index(law.row, 1.064),
                (law.a * 1.064 + law.b) * 1e-6 * (100 + law.c * 1e4), 1e-12)
        << law.row;
  }
}

}  // namespace
}  // namespace korvalin::physics
