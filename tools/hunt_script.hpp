// The random scripts of the checker korvalin_hunt: driver lines for one optics window, made from a
// seed, with values at and beyond the ends of the doubles and every unit, list item and pop-up item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvalin::optics {
struct OpticsWindowRow;
}
namespace korvalin::fields {
class OpticsWindow;
}

namespace korvalin::hunt {

// count random lines and a closing print, for a window of that row; the window is only read (its
// fields, units, lists and menus). The same seed, row and count make the same script.
[[nodiscard]] std::vector<std::string> MakeScript(std::uint64_t seed, const optics::OpticsWindowRow& row,
                                                  fields::OpticsWindow& window, int count);

}  // namespace korvalin::hunt
