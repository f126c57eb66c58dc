// The library's rows as materials.
#include "physics/material_library.hpp"

namespace korvalin::physics {

std::vector<Material> LibraryMaterials() {
  std::vector<Material> materials;
  materials.reserve(kMaterialLibrary.size());
  for (const LibraryRow& row : kMaterialLibrary) {
    materials.push_back({std::string(row.name), row.group, row.formula, row.shortest, row.longest,
                         std::string(row.source), row.reference});
  }
  return materials;
}

}  // namespace korvalin::physics
