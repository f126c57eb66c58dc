// The user's own glasses: the lines of materials.lst read into materials, each faulty line
// skipped with its line number and the reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "physics/material.hpp"

namespace korvalin::physics {

struct UserGlassFault {
  int line = 0;
  std::string reason;
};

struct UserGlasses {
  std::vector<Material> glasses;
  std::vector<UserGlassFault> faults;
};

// One glass per line: the name (in double quotes when it holds blanks), the Sellmeier coefficients
// B1 C1 B2 C2 B3 C3 (C in µm²), the range's ends in µm, then the source as free text, e.g.
//   "N-BK7 melt 2024" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017
// Blank lines and lines starting with '#' are skipped, and so is a UTF-8 byte-order mark before the first line. A line
// is faulty when a coefficient or an end of the range is missing or no number, the range is empty or holds a pole of
// the formula, the name is one of takenNames or of an earlier line, or the index is not real, below 1 or infinite
// anywhere in the range, a narrow dip between two wavelengths included.
[[nodiscard]] UserGlasses ParseUserGlasses(std::string_view text, const std::vector<std::string>& takenNames);

}  // namespace korvalin::physics
