// Splitting the comma lists of the built-in field texts (unit tables, dependents) into entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalin::fields {

// Blanks and control characters before an entry are skipped; an entry ends at "," or at such a
// character; a double quote opens a quoted entry in which "" stands for one quote. A trailing
// comma gives a last empty entry; an empty text gives none. " =1,%=0.01" -> "=1", "%=0.01".
[[nodiscard]] std::vector<std::string> SplitCommaText(std::string_view text);

}  // namespace korvalin::fields
