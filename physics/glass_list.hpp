// The glass lists' items after their built-in ones: a heading for each group, then its materials.
#pragma once

#include <string>
#include <vector>

#include "physics/material.hpp"

namespace korvalin::physics {

// A heading when material is -1, else the material's index in the list of materials.
struct GlassListEntry {
  std::string text;
  int material = -1;
};

// The materials grouped, each group under its heading, in the order of MaterialGroup; within a
// group in the order given. A group without materials gets no heading.
[[nodiscard]] std::vector<GlassListEntry> GroupedGlassEntries(const std::vector<Material>& materials);

}  // namespace korvalin::physics
