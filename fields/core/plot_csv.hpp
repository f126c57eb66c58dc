// A plot's data as comma-separated values: a header line with the quantities and their units,
// then one line per abscissa, numbers with a decimal point whatever the locale.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "physics/plot.hpp"

namespace korvalin::fields {

// The abscissa first ("angle in vacuum (deg)"), then one column per curve ("R_p"; "power (W)"
// where the axis has a unit). Every number is written so that it reads back to the same double;
// a line where the abscissa or a curve is not finite is left out, and a table left without a
// line says so in a comment line, "# nothing finite to draw".
[[nodiscard]] std::string PlotCsv(const physics::Plot& plot);
// Several plots, one table each, separated by an empty line.
[[nodiscard]] std::string PlotsCsv(std::span<const physics::Plot> plots);

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<double>> rows;
};

// Reads what PlotsCsv writes (quoted header cells included, "#" comment lines skipped); nothing for a table whose rows
// have another number of cells than its header or a cell that is no number.
[[nodiscard]] std::optional<std::vector<CsvTable>> ReadPlotCsv(std::string_view text);

}  // namespace korvalin::fields
