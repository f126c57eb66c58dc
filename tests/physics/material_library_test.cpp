// The materials library against its sources, its formulas across their ranges, the dispersion the
// short-pulse model fits for them, the glass lists' grouping and the reading of materials.lst.
#include "physics/material_library.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "physics/formula_check.hpp"
#include "physics/glass_index.hpp"
#include "physics/glass_list.hpp"
#include "physics/refraction_model.hpp"
#include "physics/short_pulse_curves.hpp"
#include "physics/short_pulse_model.hpp"
#include "physics/user_glasses.hpp"

namespace korvalin::physics {
namespace {

const Material& Find(const std::vector<Material>& materials, const std::string& name) {
  const auto found =
      std::find_if(materials.begin(), materials.end(), [&name](const Material& m) { return m.name == name; });
  if (found == materials.end()) throw std::out_of_range("no material " + name);
  return *found;
}

// Each row's formula evaluated apart from the program (a short script on the source's
// coefficients) at a tenth into its range, its middle and a tenth before its end.
struct IndexCase {
  const char* material;
  double micrometres;
  double n;
};
constexpr IndexCase kFormulaValues[] = {
    {"N-SF6", 0.583, 1.8059143},
    {"N-SF6", 1.435, 1.7648101},
    {"N-SF6", 2.287, 1.7496816},
    {"N-SF14", 0.5785, 1.7631584},
    {"N-SF14", 1.433, 1.7248385},
    {"N-SF14", 2.287, 1.7102524},
    {"N-SF57", 0.583, 1.8474813},
    {"N-SF57", 1.435, 1.8019935},
    {"N-SF57", 2.287, 1.7857909},
    {"N-BAF10", 0.565, 1.6717738},
    {"N-BAF10", 1.425, 1.6485650},
    {"N-BAF10", 2.285, 1.6359291},
    {"N-LASF9", 0.5785, 1.8514897},
    {"N-LASF9", 1.433, 1.8152561},
    {"N-LASF9", 2.287, 1.8012562},
    {"CaF2", 1.177, 1.4278388},
    {"CaF2", 4.965, 1.3993760},
    {"CaF2", 8.753, 1.3328257},
    {"BaF2", 1.273, 1.4670899},
    {"BaF2", 5.306, 1.4490290},
    {"BaF2", 9.338, 1.4101807},
    {"MgF2 (o)", 0.88, 1.3744038},
    {"MgF2 (o)", 3.6, 1.3536915},
    {"MgF2 (o)", 6.32, 1.3080180},
    {"MgF2 (e)", 0.88, 1.3860567},
    {"MgF2 (e)", 3.6, 1.3639366},
    {"MgF2 (e)", 6.32, 1.3149582},
    {"sapphire (o)", 0.68, 1.7639408},
    {"sapphire (o)", 2.6, 1.7236396},
    {"sapphire (o)", 4.52, 1.6505884},
    {"sapphire (e)", 0.68, 1.7559438},
    {"sapphire (e)", 2.6, 1.7159812},
    {"sapphire (e)", 4.52, 1.6441718},
    {"crystalline quartz (o)", 0.3835, 1.5599498},
    {"crystalline quartz (o)", 1.126, 1.5332615},
    {"crystalline quartz (o)", 1.868, 1.5230667},
    {"crystalline quartz (e)", 0.3835, 1.5695892},
    {"crystalline quartz (e)", 1.126, 1.5419646},
    {"crystalline quartz (e)", 1.868, 1.5313433},
    {"calcite (o)", 0.4008, 1.6818236},
    {"calcite (o)", 1.188, 1.6401034},
    {"calcite (o)", 1.975, 1.6253105},
    {"calcite (e)", 0.4008, 1.4971041},
    {"calcite (e)", 1.188, 1.4789985},
    {"calcite (e)", 1.975, 1.4765799},
    {"YAG", 0.86, 1.8194957},
    {"YAG", 2.7, 1.7885749},
    {"YAG", 4.54, 1.7394467},
    {"YVO4 (o)", 0.566, 2.0080636},
    {"YVO4 (o)", 0.91, 1.9649022},
    {"YVO4 (o)", 1.254, 1.9518444},
    {"YVO4 (e)", 0.566, 2.2374397},
    {"YVO4 (e)", 0.91, 2.1759394},
    {"YVO4 (e)", 1.254, 2.1577335},
    {"BBO (o)", 0.304, 1.7280030},
    {"BBO (o)", 0.64, 1.6676708},
    {"BBO (o)", 0.976, 1.6569312},
    {"BBO (e)", 0.304, 1.5934947},
    {"BBO (e)", 0.64, 1.5503822},
    {"BBO (e)", 0.976, 1.5435251},
    {"KDP (o)", 0.3453, 1.5330765},
    {"KDP (o)", 0.8714, 1.4993526},
    {"KDP (o)", 1.397, 1.4834812},
    {"KDP (e)", 0.3453, 1.4874363},
    {"KDP (e)", 0.8714, 1.4622211},
    {"KDP (e)", 1.397, 1.4564667},
    {"LiNbO3 (congruent) (o)", 0.86, 2.2482987},
    {"LiNbO3 (congruent) (o)", 2.7, 2.1730529},
    {"LiNbO3 (congruent) (o)", 4.54, 2.0821950},
    {"LiNbO3 (congruent) (e)", 0.86, 2.1694653},
    {"LiNbO3 (congruent) (e)", 2.7, 2.1054035},
    {"LiNbO3 (congruent) (e)", 4.54, 2.0289673},
    {"BBO (wide range) (o)", 0.6892, 1.6643679},
    {"BBO (wide range) (o)", 2.694, 1.6222851},
    {"BBO (wide range) (o)", 4.6988, 1.5132199},
    {"BBO (wide range) (e)", 0.6892, 1.5480235},
    {"BBO (wide range) (e)", 2.694, 1.5337220},
    {"BBO (wide range) (e)", 4.6988, 1.5197312},
    {"KD*P (o)", 0.34, 1.5290016},
    {"KD*P (o)", 0.9, 1.4961699},
    {"KD*P (o)", 1.46, 1.4879476},
    {"KD*P (e)", 0.34, 1.4857958},
    {"KD*P (e)", 0.9, 1.4599580},
    {"KD*P (e)", 1.46, 1.4559552},
    {"LiNbO3 (5% MgO) (o)", 0.85, 2.2466526},
    {"LiNbO3 (5% MgO) (o)", 2.25, 2.1866591},
    {"LiNbO3 (5% MgO) (o)", 3.65, 2.1309945},
    {"LiNbO3 (5% MgO) (e)", 0.85, 2.1627042},
    {"LiNbO3 (5% MgO) (e)", 2.25, 2.1120277},
    {"LiNbO3 (5% MgO) (e)", 3.65, 2.0658117},
    {"LiIO3 (o)", 0.95, 1.8606468},
    {"LiIO3 (o)", 2.75, 1.8317769},
    {"LiIO3 (o)", 4.55, 1.7988299},
    {"LiIO3 (e)", 0.95, 1.7191873},
    {"LiIO3 (e)", 2.75, 1.7017114},
    {"LiIO3 (e)", 4.55, 1.6867170},
    {"LBO (x)", 0.404, 1.5893436},
    {"LBO (x)", 1.38, 1.5600352},
    {"LBO (x)", 2.356, 1.5424612},
    {"LBO (y)", 0.404, 1.6187559},
    {"LBO (y)", 1.38, 1.5844526},
    {"LBO (y)", 2.356, 1.5604538},
    {"LBO (z)", 0.404, 1.6340823},
    {"LBO (z)", 1.38, 1.5993451},
    {"LBO (z)", 2.356, 1.5752328},
    {"KTP (x)", 0.741, 1.7520259},
    {"KTP (x)", 1.985, 1.7209346},
    {"KTP (x)", 3.229, 1.6882296},
    {"KTP (y)", 0.741, 1.7605745},
    {"KTP (y)", 1.985, 1.7270654},
    {"KTP (y)", 3.229, 1.6937513},
    {"KTP (z)", 0.741, 1.8501637},
    {"KTP (z)", 1.985, 1.8060608},
    {"KTP (z)", 3.229, 1.7709762},
    {"BiBO (x)", 0.61, 1.7787314},
    {"BiBO (x)", 1.45, 1.7497104},
    {"BiBO (x)", 2.29, 1.7349591},
    {"BiBO (y)", 0.61, 1.8090071},
    {"BiBO (y)", 1.45, 1.7747518},
    {"BiBO (y)", 2.29, 1.7561003},
    {"BiBO (z)", 0.61, 1.9490069},
    {"BiBO (z)", 1.45, 1.9057084},
    {"BiBO (z)", 2.29, 1.8830287},
    {"ZnSe", 2.306, 2.4426105},
    {"ZnSe", 9.37, 2.4102050},
    {"ZnSe", 16.43, 2.3507052},
    {"ZnS", 1.665, 2.2696308},
    {"ZnS", 6.702, 2.2349130},
    {"ZnS", 11.74, 2.1751903},
    {"Si", 2.325, 3.4430959},
    {"Si", 6.198, 3.4200639},
    {"Si", 10.07, 3.4177415},
    {"Ge", 3.2, 4.0390607},
    {"Ge", 8.0, 4.0062323},
    {"Ge", 12.8, 4.0023695},
    {"GaAs", 2.573, 3.3202831},
    {"GaAs", 8.985, 3.2793076},
    {"GaAs", 15.4, 3.2335350},
    {"water", 0.2767, 1.3661548},
    {"water", 0.6555, 1.3315314},
    {"water", 1.034, 1.3249783},
    {"PMMA", 0.4725, 1.4976569},
    {"PMMA", 0.7439, 1.4858285},
    {"PMMA", 1.015, 1.4820507},
};

TEST(MaterialLibrary, EveryFormulaGivesItsSourcesIndex) {
  const std::vector<Material> materials = LibraryMaterials();
  for (const IndexCase& c : kFormulaValues) {
    EXPECT_NEAR(Find(materials, c.material).Index(c.micrometres * 1e-6), c.n, 1e-5)
        << c.material << " at " << c.micrometres << " µm";
  }
  // The figures the sources print: the Schott catalogue's nd at the helium d line (587.56 nm),
  // CaF2 and sapphire from their papers' formulas.
  const IndexCase printed[] = {
      {"N-SF6", 0.5875618, 1.80518},     {"N-SF14", 0.5875618, 1.76182},  {"N-SF57", 0.5875618, 1.84666},
      {"N-BAF10", 0.5875618, 1.67003},   {"N-LASF9", 0.5875618, 1.85025}, {"CaF2", 0.8, 1.430529},
      {"sapphire (o)", 1.064, 1.754485},
  };
  for (const IndexCase& c : printed) {
    EXPECT_NEAR(Find(materials, c.material).Index(c.micrometres * 1e-6), c.n, 1e-5)
        << c.material << " at " << c.micrometres << " µm";
  }
}

TEST(MaterialLibrary, EveryMaterialIsTestedAndEveryUniaxialCrystalHasBothRays) {
  for (const LibraryRow& row : kMaterialLibrary) {
    const bool tested = std::any_of(std::begin(kFormulaValues), std::end(kFormulaValues),
                                    [&row](const IndexCase& c) { return c.material == row.name; });
    EXPECT_TRUE(tested) << row.name;
    const std::string name(row.name);
    if (name.ends_with(" (o)") || name.ends_with(" (e)")) {
      const std::string other = name.substr(0, name.size() - 2) + (name.ends_with("(o)") ? "e)" : "o)");
      EXPECT_TRUE(std::any_of(kMaterialLibrary.begin(), kMaterialLibrary.end(),
                              [&other](const LibraryRow& r) { return r.name == other; }))
          << name << " without " << other;
    }
  }
}

TEST(MaterialLibrary, NoFormulaHasAPoleOrAnIndexBelowOneInItsRange) {
  for (const Material& material : LibraryMaterials()) {
    EXPECT_LT(material.shortest, material.longest) << material.name;
    for (const double pole : FormulaPoles(material.formula)) {
      EXPECT_FALSE(material.shortest <= pole && pole <= material.longest) << material.name << " pole at " << pole;
    }
    constexpr int kPoints = 1000;
    for (int i = 0; i < kPoints; ++i) {
      const double at = material.shortest + (material.longest - material.shortest) * i / (kPoints - 1);
      const double n = material.Index(at * 1e-6);
      ASSERT_TRUE(std::isfinite(n) && n >= 1) << material.name << " at " << at << " µm: " << n;
    }
    const std::optional<FormulaFault> fault = FindFormulaFault(material.formula, material.shortest, material.longest);
    EXPECT_FALSE(fault) << material.name << ": " << FormulaFaultText(fault.value_or(FormulaFault{}));
  }
}

TEST(MaterialLibrary, TheShortPulseModelFitsTheGvdOfCrystalsAsOfItsGlasses) {
  // fs²/mm at 800 nm, within 0.5 %.
  const std::vector<Material> materials = LibraryMaterials();
  const struct {
    const char* material;
    double gvd;
  } cases[] = {{"CaF2", 27.87}, {"sapphire (o)", 58.04}};
  for (const auto& c : cases) {
    ShortPulseModel model;
    ASSERT_TRUE(model.SelectMaterial(kPulseGlassCount + 1, Find(materials, c.material))) << c.material;
    EXPECT_NEAR(model.FieldValue(kGroupVelocityDispersion).value() / 1e-27, c.gvd, 0.005 * c.gvd) << c.material;
  }
  ShortPulseModel silica;
  ASSERT_TRUE(silica.SelectGlass(1));
  EXPECT_NEAR(silica.FieldValue(kGroupVelocityDispersion).value() / 1e-27, 36.16, 0.005 * 36.16);
}

TEST(MaterialLibrary, TheGvdCurveSpansTheMaterialsRangeAndPassesThroughTheField) {
  const std::vector<Material> materials = LibraryMaterials();
  for (const char* name : {"CaF2", "Ge", "water"}) {
    const Material& material = Find(materials, name);
    ShortPulseModel model;
    ASSERT_TRUE(model.SetFromField(kCentralWavelength, 2.5e-6));
    const double wavelength = std::clamp(2.5e-6, material.shortest * 1e-6 + 1e-7, material.longest * 1e-6 - 1e-7);
    if (!model.SelectMaterial(kPulseGlassCount + 1, material)) {
      ASSERT_TRUE(model.SetFromField(kCentralWavelength, 800e-9)) << name;
      ASSERT_TRUE(model.SelectMaterial(kPulseGlassCount + 1, material)) << name;
    }
    ASSERT_TRUE(model.SetFromField(kCentralWavelength, wavelength)) << name;
    const Plot plot = DispersionCurve(model);
    EXPECT_NEAR(plot.x.min, material.shortest * 1e3 + 50, 1e-6) << name;
    EXPECT_NEAR(plot.x.max, material.longest * 1e3 - 50, 1e-6) << name;
    ASSERT_EQ(plot.curves.size(), 1u);
    EXPECT_EQ(plot.curves[0].y.size(), plot.xs.size()) << name << ": a GVD at every abscissa";
    const auto at = std::find(plot.xs.begin(), plot.xs.end(), wavelength / 1e-9);
    ASSERT_NE(at, plot.xs.end()) << name;
    EXPECT_EQ(plot.curves[0].y[static_cast<std::size_t>(at - plot.xs.begin())],
              model.FieldValue(kGroupVelocityDispersion).value() / 1e-27)
        << name;
  }
}

TEST(MaterialLibrary, AMaterialIsRefusedWhereItsFormulaDoesNotHold) {
  const std::vector<Material> materials = LibraryMaterials();
  const Material& caf2 = Find(materials, "CaF2");
  // CaF2 holds from 0.23 µm: the short-pulse fit reaches 50 nm below the wavelength.
  ShortPulseModel pulse;
  ASSERT_TRUE(pulse.SetFromField(kCentralWavelength, 270e-9));
  EXPECT_FALSE(pulse.SelectMaterial(kPulseGlassCount + 1, caf2)) << "the fit reaches 220 nm";
  EXPECT_EQ(pulse.ChosenMaterial, nullptr);
  ASSERT_TRUE(pulse.SetFromField(kCentralWavelength, 280e-9));
  ASSERT_TRUE(pulse.SelectMaterial(kPulseGlassCount + 1, caf2));
  EXPECT_FALSE(pulse.SetFromField(kCentralWavelength, 9.66e-6)) << "the fit reaches 9.71 µm";
  EXPECT_TRUE(pulse.SetFromField(kCentralWavelength, 9.6e-6));

  RefractionModel refraction;
  EXPECT_FALSE(refraction.SelectMaterial(kUserDefinedGlass + 2, caf2, 229e-9));
  ASSERT_TRUE(refraction.SelectMaterial(kUserDefinedGlass + 2, caf2, 230e-9));
  EXPECT_FALSE(refraction.SetFromField(kRefractionWavelength, 9.71e-6));
  ASSERT_TRUE(refraction.SetFromField(kRefractionWavelength, 5e-6));
  // The wavelength field follows the index within the material's range, not the glasses' 3 µm.
  EXPECT_NEAR(refraction.FieldValue(kRefractionWavelength).value(), 5e-6, 1e-12);
  ASSERT_TRUE(refraction.SelectGlass(0, 800e-9));
  EXPECT_EQ(refraction.ChosenMaterial, nullptr);
}

TEST(MaterialLibrary, TheRangeNoteAndSourceLineNameTheRange) {
  const std::vector<Material> materials = LibraryMaterials();
  EXPECT_EQ(RangeNote(Find(materials, "CaF2")), "CaF2: the formula holds from 0.23 to 9.7 µm");
  EXPECT_EQ(SourceLine(Find(materials, "sapphire (o)")),
            "sapphire (o): I. H. Malitson and M. J. Dodge 1972, 0.2 to 5 µm, relative to air");
}

TEST(GlassList, HeadingsPrecedeTheirGroupsAndNoGroupIsEmpty) {
  std::vector<Material> materials = LibraryMaterials();
  materials.push_back({"mine", MaterialGroup::User, {}, 0.4, 0.8, "", IndexReference::Air});
  const std::vector<GlassListEntry> entries = GroupedGlassEntries(materials);
  ASSERT_EQ(entries.size(), materials.size() + 5);
  const std::vector<std::string> headings = {"— glasses —", "— crystals —", "— infrared materials —",
                                             "— liquids and polymers —", "— your glasses (materials.lst) —"};
  std::vector<std::string> seen;
  MaterialGroup group = MaterialGroup::Glass;
  for (const GlassListEntry& entry : entries) {
    if (entry.material < 0) {
      seen.push_back(entry.text);
      continue;
    }
    const Material& material = materials[static_cast<std::size_t>(entry.material)];
    EXPECT_EQ(entry.text, material.name);
    EXPECT_GE(material.group, group) << material.name << " out of its group";
    group = material.group;
  }
  EXPECT_EQ(seen, headings);
  EXPECT_EQ(GroupedGlassEntries(LibraryMaterials()).back().text, "PMMA") << "no heading without materials";
}

// The catalogue's N-BK7 line, as the help shows it, in the glass's own name.
constexpr const char* kBk7Line =
    "\"my BK7\" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017";

TEST(UserGlasses, ACatalogueGlassGivesTheBuiltInGlassesIndex) {
  const UserGlasses read = ParseUserGlasses(kBk7Line, {});
  ASSERT_TRUE(read.faults.empty()) << read.faults.front().reason;
  ASSERT_EQ(read.glasses.size(), 1u);
  const Material& glass = read.glasses.front();
  EXPECT_EQ(glass.name, "my BK7");
  EXPECT_EQ(glass.source, "Schott 2017");
  EXPECT_EQ(glass.shortest, 0.3);
  EXPECT_EQ(glass.longest, 2.5);
  for (const double wavelength : {300e-9, 532e-9, 800e-9, 1064e-9, 2500e-9}) {
    EXPECT_NEAR(glass.Index(wavelength), IndexBK7(wavelength), 1e-12) << wavelength;
  }
}

TEST(UserGlasses, EveryFaultyLineIsSkippedWithItsNumberAndReason) {
  const std::string text = std::string("# my glasses\n") +                       // 1: a comment
                           kBk7Line + "\n" +                                     // 2
                           "\n" +                                                // 3: blank
                           "short 1.0 0.006 0.23 0.02\n" +                       // 4
                           "word 1.0 0.006 x 0.02 1.0 100 0.3 2.5\n" +           // 5
                           "empty 1.0 0.006 0.23 0.02 1.0 100 2.5 0.3\n" +       // 6
                           "pole 1.0 0.006 0.23 0.02 1.0 100 0.05 2.5\n" +       // 7: a pole at 0.077 µm
                           "\"my BK7\" 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\n" +  // 8
                           "BK7 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\n" +         // 9
                           "low -0.5 0.006 0 0.02 0 100 0.3 2.5\n" +             // 10: n² = 0.5
                           "\"open 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\r\n" +    // 11
                           "fine 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5 me\n" +     // 12
                           // 13: n² < 0 between 4.999 and 5.001 µm only, 14: infinite
                           "dip 7806835.5029 0.01 -765663280.664 200 1757856445.16 400 0.3 10.3\n" +
                           "huge 1e308 0.006 1e308 0.02 0 0 0.3 2.5\n";
  const UserGlasses read = ParseUserGlasses(text, {"BK7", "CaF2"});
  const struct {
    int line;
    const char* reason;
  } expected[] = {
      {4, "B3 is missing"},
      {5, "B2 is no number: \"x\""},
      {6, "the range from 2.5 µm to 0.3 µm is empty"},
      {7, "the formula has a pole at 0.0774597 µm, inside its range"},
      {8, "the name \"my BK7\" is taken already"},
      {9, "the name \"BK7\" is taken already"},
      {10, "the index is below 1 at 0.3 µm"},
      {11, "the name's closing quote is missing"},
      {13, "no real index at 5 µm"},
      {14, "the index is infinite at 0.3 µm"},
  };
  ASSERT_EQ(read.faults.size(), std::size(expected));
  for (std::size_t i = 0; i < read.faults.size(); ++i) {
    EXPECT_EQ(read.faults[i].line, expected[i].line) << expected[i].reason;
    EXPECT_EQ(read.faults[i].reason, expected[i].reason) << "line " << expected[i].line;
  }
  ASSERT_EQ(read.glasses.size(), 2u);
  EXPECT_EQ(read.glasses[0].name, "my BK7");
  EXPECT_EQ(read.glasses[1].name, "fine");
  EXPECT_EQ(read.glasses[1].source, "me");
  EXPECT_TRUE(ParseUserGlasses("", {}).faults.empty());
}

TEST(UserGlasses, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
  const struct {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {std::string("\xEF\xBB\xBF") + kBk7Line, {"my BK7"}},
      {"\xEF\xBB\xBF# my glasses\nfine 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\n", {"fine"}},
      {"\xEF\xBB\xBF\r\nfine 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\n", {"fine"}},
  };
  for (const auto& [text, names] : cases) {
    const UserGlasses read = ParseUserGlasses(text, {});
    std::vector<std::string> readNames;
    for (const Material& glass : read.glasses) readNames.push_back(glass.name);
    EXPECT_EQ(readNames, names) << text;
    EXPECT_TRUE(read.faults.empty()) << text << "\n" << (read.faults.empty() ? "" : read.faults.front().reason);
  }
  // Only at the file's start: inside a name it is part of it.
  const UserGlasses inside = ParseUserGlasses("a\xEF\xBB\xBF 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\n", {});
  ASSERT_EQ(inside.glasses.size(), 1u);
  EXPECT_EQ(inside.glasses.front().name, "a\xEF\xBB\xBF");
}

}  // namespace
}  // namespace korvalin::physics
