// Writing plots as comma-separated values that read back exactly, and reading them.
#include "fields/core/plot_csv.hpp"

#include <array>
#include <charconv>
#include <system_error>

namespace korvalin::fields {
namespace {

std::string WithUnit(const std::string& quantity, const std::string& unit) {
  return unit.empty() ? quantity : quantity + " (" + unit + ")";
}

// A header cell is quoted only where a comma, quote or line break in it would split the line.
void AppendCell(std::string& out, std::string_view cell) {
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(cell);
    return;
  }
  out.push_back('"');
  for (const char c : cell) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

void AppendNumber(std::string& out, double value) {
  // The shortest text that reads back to the same double; to_chars ignores the locale.
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), error == std::errc{} ? end : buffer.data());
}

// The cells of one line; a quoted cell may hold commas and doubled quotes. Line breaks inside
// quotes are not needed: the writer's header cells are single lines.
std::vector<std::string> SplitLine(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back().push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back().push_back(c);
    }
  }
  return cells;
}

std::optional<double> ReadNumber(std::string_view cell) {
  double value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string PlotCsv(const physics::Plot& shown) {
  const physics::Plot plot = physics::AllFinite(shown) ? shown : physics::FinitePart(shown);
  std::string out;
  AppendCell(out, WithUnit(plot.x.quantity, plot.x.unit));
  for (const physics::PlotCurve& curve : plot.curves) {
    out.push_back(',');
    AppendCell(out, WithUnit(curve.name, plot.y.unit));
  }
  out.push_back('\n');
  for (std::size_t i = 0; i < plot.xs.size(); ++i) {
    AppendNumber(out, plot.xs[i]);
    for (const physics::PlotCurve& curve : plot.curves) {
      out.push_back(',');
      if (i < curve.y.size()) AppendNumber(out, curve.y[i]);
    }
    out.push_back('\n');
  }
  if (!physics::HasFinitePoint(plot)) out.append("# ").append(physics::kNothingFiniteToDraw).push_back('\n');
  return out;
}

std::string PlotsCsv(std::span<const physics::Plot> plots) {
  std::string out;
  for (const physics::Plot& plot : plots) {
    if (!out.empty()) out.push_back('\n');
    out.append(PlotCsv(plot));
  }
  return out;
}

std::optional<std::vector<CsvTable>> ReadPlotCsv(std::string_view text) {
  std::vector<CsvTable> tables;
  bool inTable = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with('#')) continue;
    if (line.empty()) {
      inTable = false;
      continue;
    }
    std::vector<std::string> cells = SplitLine(line);
    if (!inTable) {
      tables.push_back({std::move(cells), {}});
      inTable = true;
      continue;
    }
    if (cells.size() != tables.back().header.size()) return std::nullopt;
    std::vector<double>& row = tables.back().rows.emplace_back();
    for (const std::string& cell : cells) {
      const std::optional<double> value = ReadNumber(cell);
      if (!value) return std::nullopt;
      row.push_back(*value);
    }
  }
  return tables;
}

}  // namespace korvalin::fields
