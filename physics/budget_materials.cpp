// The budget's materials: the built-in glasses by their index functions, the library by its rows.
#include "physics/budget_materials.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "physics/glass_index.hpp"
#include "physics/material_library.hpp"

namespace korvalin::physics {
namespace {

struct BuiltInGlass {
  std::string_view name;
  std::string_view source;
};

// In the order of kGlassIndices.
constexpr std::array<BuiltInGlass, 5> kBuiltIn = {{
    {"BK7", "Schott optical glass catalogue, N-BK7"},
    {"fused silica", "I. H. Malitson 1965"},
    {"F2", "Schott optical glass catalogue, F2"},
    {"SF10", "Schott optical glass catalogue, SF10"},
    {"SF11", "Schott optical glass catalogue, SF11"},
}};

struct Alias {
  std::string_view name;
  int material;
};
constexpr std::array<Alias, 3> kAliases = {{{"N-BK7", 0}, {"silica", 1}, {"fused-silica", 1}}};

constexpr int kBuiltInCount = static_cast<int>(kBuiltIn.size());

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

int BudgetMaterialCount() { return kBuiltInCount + static_cast<int>(kMaterialLibrary.size()); }

std::string_view BudgetMaterialName(int material) {
  if (material < 0 || material >= BudgetMaterialCount()) return {};
  if (material < kBuiltInCount) return kBuiltIn[static_cast<std::size_t>(material)].name;
  return kMaterialLibrary[static_cast<std::size_t>(material - kBuiltInCount)].name;
}

std::string_view BudgetMaterialSource(int material) {
  if (material < 0 || material >= BudgetMaterialCount()) return {};
  if (material < kBuiltInCount) return kBuiltIn[static_cast<std::size_t>(material)].source;
  return kMaterialLibrary[static_cast<std::size_t>(material - kBuiltInCount)].source;
}

double BudgetMaterialIndex(int material, double vacuumWavelength) {
  if (material < 0 || material >= BudgetMaterialCount()) return std::numeric_limits<double>::quiet_NaN();
  if (material < kBuiltInCount) return kGlassIndices[static_cast<std::size_t>(material)](vacuumWavelength);
  return FormulaIndex(kMaterialLibrary[static_cast<std::size_t>(material - kBuiltInCount)].formula, vacuumWavelength);
}

std::optional<int> FindBudgetMaterial(std::string_view name) {
  for (int m = 0; m < BudgetMaterialCount(); ++m) {
    if (SameName(name, BudgetMaterialName(m))) return m;
  }
  for (const Alias& alias : kAliases) {
    if (SameName(name, alias.name)) return alias.material;
  }
  return std::nullopt;
}

}  // namespace korvalin::physics
