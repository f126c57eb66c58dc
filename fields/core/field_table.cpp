// Checking a window's field table when the window is made.
#include "fields/core/field_table.hpp"

#include <stdexcept>
#include <vector>

#include "fields/core/linked_field.hpp"

namespace korvalin::fields {

std::string CheckFieldTable(std::string_view window, std::span<const FieldRow> rows) {
  const auto fault = [window](std::size_t field, const std::string& what) {
    return "the " + std::string(window) + " window, field " + std::to_string(field) + ": " + what;
  };
  for (std::size_t field = 0; field < rows.size(); ++field) {
    const FieldRow& row = rows[field];
    if (row.edit == nullptr || row.hint == nullptr) return fault(field, "no edit name or hint");
    if (const std::string range = RangeTextFault(row.range); !range.empty()) return fault(field, range);
    std::vector<int> dependents;
    try {
      dependents = ParseDependents(row.dependents);
      if (row.unitBox != nullptr) {
        const UnitTable units = ParseUnitTable(row.units);
        if (row.defaultUnit < 0 || static_cast<std::size_t>(row.defaultUnit) >= units.names.size()) {
          return fault(field, "default unit " + std::to_string(row.defaultUnit) + " of " +
                                  std::to_string(units.names.size()) + " units");
        }
      }
    } catch (const std::invalid_argument& error) {
      return fault(field, error.what());
    }
    for (const int dependent : dependents) {
      if (static_cast<std::size_t>(dependent) >= rows.size()) {
        return fault(field,
                     "dependent " + std::to_string(dependent) + " of " + std::to_string(rows.size()) + " fields");
      }
    }
  }
  return {};
}

}  // namespace korvalin::fields
