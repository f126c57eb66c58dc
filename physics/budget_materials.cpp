// The budget's materials: the built-in glasses by their index functions, the library by its rows.
#include "physics/budget_materials.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <utility>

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
static_assert(kBuiltInCount == kBudgetBuiltInCount);

std::vector<Material>& UserGlasses() {
  static std::vector<Material> glasses;
  return glasses;
}

// The user's glass of that material; null for any other.
const Material* UserGlass(int material) {
  const int i = material - BudgetUserGlassesStart();
  const std::vector<Material>& glasses = UserGlasses();
  return i >= 0 && i < static_cast<int>(glasses.size()) ? &glasses[static_cast<std::size_t>(i)] : nullptr;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void SetBudgetUserGlasses(std::vector<Material> glasses) { UserGlasses() = std::move(glasses); }

int BudgetUserGlassesStart() { return kBuiltInCount + static_cast<int>(kMaterialLibrary.size()); }

int BudgetMaterialCount() { return BudgetUserGlassesStart() + static_cast<int>(UserGlasses().size()); }

std::string_view BudgetMaterialName(int material) {
  if (material < 0 || material >= BudgetMaterialCount()) return {};
  if (const Material* glass = UserGlass(material)) return glass->name;
  if (material < kBuiltInCount) return kBuiltIn[static_cast<std::size_t>(material)].name;
  return kMaterialLibrary[static_cast<std::size_t>(material - kBuiltInCount)].name;
}

std::string_view BudgetMaterialSource(int material) {
  if (material < 0 || material >= BudgetMaterialCount()) return {};
  if (const Material* glass = UserGlass(material)) return glass->source;
  if (material < kBuiltInCount) return kBuiltIn[static_cast<std::size_t>(material)].source;
  return kMaterialLibrary[static_cast<std::size_t>(material - kBuiltInCount)].source;
}

double BudgetMaterialIndex(int material, double vacuumWavelength) {
  // Asked at every sample of a spectrum: the built-in glasses and the library first.
  if (material >= 0 && material < kBuiltInCount) {
    return kGlassIndices[static_cast<std::size_t>(material)](vacuumWavelength);
  }
  if (material >= kBuiltInCount && material < BudgetUserGlassesStart()) {
    return FormulaIndex(kMaterialLibrary[static_cast<std::size_t>(material - kBuiltInCount)].formula, vacuumWavelength);
  }
  if (const Material* glass = UserGlass(material)) return glass->Index(vacuumWavelength);
  return std::numeric_limits<double>::quiet_NaN();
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
