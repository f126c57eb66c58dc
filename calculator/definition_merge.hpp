// Keeping both: the lines of a definition file another program wrote, beside this program's own.
#pragma once

#include <QByteArray>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin::calculator {

// The name a definition line defines, cut to the 10 characters the calculator tells names by:
// x for "set x:=1.5", f for "function f(x;y):=x*y". Empty for a line that defines nothing.
[[nodiscard]] std::string DefinedName(std::string_view line);

// A file's lines without their ends (CR LF or LF); blank lines are left out.
[[nodiscard]] std::vector<std::string> FileLines(const QByteArray& bytes);

// The lines of the file on disk that ours do not replace, in the file's order: those defining a
// name none of ours defines, and those that define nothing the calculator can tell.
[[nodiscard]] std::vector<std::string> LinesOnlyInFile(std::span<const std::string> ours,
                                                       std::span<const std::string> onDisk);

}  // namespace korvalin::calculator
