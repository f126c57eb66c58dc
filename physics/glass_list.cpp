// The headings and materials of the glass lists.
#include "physics/glass_list.hpp"

#include <array>

namespace korvalin::physics {
namespace {

struct GroupHeading {
  MaterialGroup group;
  const char* text;
};

// Dashes set the headings apart from the materials, and no material's name starts with one, so
// typing a letter never lands on a heading.
constexpr std::array<GroupHeading, 5> kHeadings = {{
    {MaterialGroup::Glass, "— glasses —"},
    {MaterialGroup::Crystal, "— crystals —"},
    {MaterialGroup::Infrared, "— infrared materials —"},
    {MaterialGroup::LiquidOrPolymer, "— liquids and polymers —"},
    {MaterialGroup::User, "— your glasses (materials.lst) —"},
}};

}  // namespace

std::vector<GlassListEntry> GroupedGlassEntries(const std::vector<Material>& materials) {
  std::vector<GlassListEntry> entries;
  for (const GroupHeading& heading : kHeadings) {
    bool headed = false;
    for (std::size_t i = 0; i < materials.size(); ++i) {
      if (materials[i].group != heading.group) continue;
      if (!headed) entries.push_back({heading.text, -1});
      headed = true;
      entries.push_back({materials[i].name, static_cast<int>(i)});
    }
  }
  return entries;
}

}  // namespace korvalin::physics
