// The check of a dispersion formula across its range: poles, dips narrower than any sampling,
// overflows, and the note a window gives when it refuses a material at a wavelength.
#include "physics/formula_check.hpp"

#include <gtest/gtest.h>

#include <string>

#include "physics/material.hpp"

namespace korvalin::physics {
namespace {

constexpr DispersionFormula Sellmeier(double b1, double c1, double b2, double c2, double b3, double c3) {
  return {FormulaKind::Sellmeier, {0, b1, c1, b2, c2, b3, c3}};
}

// n² dips to −0.52 (the second: to 0.85) in a window 0.002 µm wide around 5 µm and is above 1
// everywhere else from 0.3 to 10.3 µm, the 1,000 evenly spaced wavelengths from 0.3 to 10.3 µm included.
constexpr DispersionFormula kDeepDip = Sellmeier(7806835.5029, 0.01, -765663280.664, 200, 1757856445.16, 400);
constexpr DispersionFormula kShallowDip = Sellmeier(780683.55029, 0.01, -76566328.0664, 200, 175785644.516, 400);
// BK7 as the catalogue prints it.
constexpr DispersionFormula kBk7 =
    Sellmeier(1.03961212, 0.00600069867, 0.231792344, 0.0200179144, 1.01046945, 103.560653);

TEST(FormulaCheck, FindsEveryFaultInsideTheRangeAndNoneInAGoodGlass) {
  const struct {
    const char* what;
    DispersionFormula formula;
    double shortest;
    double longest;
    const char* fault;  // empty for none
  } cases[] = {
      {"BK7", kBk7, 0.3, 2.5, ""},
      {"a deep narrow dip", kDeepDip, 0.3, 10.3, "no real index at 5 µm"},
      {"a shallow narrow dip", kShallowDip, 0.3, 10.3, "the index is below 1 at 5 µm"},
      {"a range beside the dip", kDeepDip, 0.3, 4.99, ""},
      {"a pole inside", kBk7, 0.05, 2.5, "the formula has a pole at 0.0774642 µm"},
      {"a pole at an end", Sellmeier(1, 6.25, 0, 0, 0, 0), 0.3, 2.5, "the formula has a pole at 2.5 µm"},
      {"n² constant 0.5", Sellmeier(-0.5, 0, 0, 0, 0, 0), 0.3, 2.5, "the index is below 1 at 0.3 µm"},
      {"n² constant −1", Sellmeier(-2, 0, 0, 0, 0, 0), 0.3, 2.5, "no real index at 0.3 µm"},
      {"n² falling below 0 at the long end", Sellmeier(1, 0.01, 1, 9, 0, 0), 0.3, 2.5, "no real index at 2.5 µm"},
      {"n² overflowing", Sellmeier(1e308, 0.006, 1e308, 0.02, 0, 0), 0.3, 2.5, "the index is infinite at 0.3 µm"},
      {"no terms: n = 1", Sellmeier(0, 0, 0, 0, 0, 0), 0.3, 2.5, ""},
  };
  for (const auto& c : cases) {
    const std::optional<FormulaFault> fault = FindFormulaFault(c.formula, c.shortest, c.longest);
    EXPECT_EQ(fault ? FormulaFaultText(*fault) : std::string(), c.fault) << c.what;
  }
}

TEST(FormulaCheck, APolynomialFormulaIsTakenAsItIs) {
  const DispersionFormula polynomial{FormulaKind::Polynomial, {-1}};
  EXPECT_FALSE(FindFormulaFault(polynomial, 0.3, 2.5));
}

TEST(WavelengthNote, SaysWhyAMaterialIsRefusedAtAWavelength) {
  Material dip;
  dip.name = "dip";
  dip.formula = kDeepDip;
  dip.shortest = 0.3;
  dip.longest = 10.3;
  const struct {
    double wavelength;
    double margin;
    const char* note;
  } cases[] = {
      {12e-6, 0, "dip: the formula holds from 0.3 to 10.3 µm"},
      {10.3e-6, 5e-8, "dip: the formula holds from 0.3 to 10.3 µm"},
      {5e-6, 0, "dip: no real index at 5 µm"},
      {5.0015e-6, 1e-9, "dip: no real index at 5.0005 µm"},
      {2e-6, 0, "dip: a field cannot show what the index at 2 µm gives"},
  };
  for (const auto& c : cases) EXPECT_EQ(WavelengthNote(dip, c.wavelength, c.margin), c.note) << c.wavelength;
}

}  // namespace
}  // namespace korvalin::physics
