// The materials a dispersion budget's glasses and prism pairs are made of: the five built-in
// glasses, then the materials library, each found by its name.
#pragma once

#include <optional>
#include <string_view>

namespace korvalin::physics {

// The count of materials: the five built-in glasses and the library's rows.
[[nodiscard]] int BudgetMaterialCount();
// The material's name as the lists show it ("BK7", "fused silica", "CaF2", ...); empty outside.
[[nodiscard]] std::string_view BudgetMaterialName(int material);
// Where its coefficients come from (authors, year).
[[nodiscard]] std::string_view BudgetMaterialSource(int material);
// n at the vacuum wavelength in metres; not a number outside the list or where the formula has none.
[[nodiscard]] double BudgetMaterialIndex(int material, double vacuumWavelength);
// The material of that name, letter case aside; "N-BK7" is BK7 and "silica" fused silica too.
[[nodiscard]] std::optional<int> FindBudgetMaterial(std::string_view name);

}  // namespace korvalin::physics
