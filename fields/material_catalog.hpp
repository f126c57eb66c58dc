// The materials both glass lists offer after their built-in items: the library, then the user's
// own glasses from materials.lst in the data folder, and the list items that show them.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

#include "fields/core/linked_field.hpp"
#include "physics/glass_list.hpp"
#include "physics/material.hpp"

class QComboBox;
class QWidget;

namespace korvalin::fields {

// The user's file of glasses, beside the definition files.
inline constexpr const char* kUserGlassFile = "materials.lst";

struct MaterialCatalog {
  std::vector<physics::Material> materials;
  std::vector<physics::GlassListEntry> entries;
  // One line per faulty line of the user's file: the file, the line number and the reason.
  std::vector<QString> faults;
};

// The catalogue, read from the data folder when first asked for. Its materials stay where they
// are while the program runs: the windows' models point at them.
[[nodiscard]] const MaterialCatalog& Materials();
// The library with the glasses of file (a missing file has none), in place of the catalogue
// read so far; for tests, before any window shows the materials. Never writes the file.
void ReloadMaterials(const std::filesystem::path& file);

// Where the faults of the user's file are reported, all in one message: a message box that does
// not wait by default; the driver writes them to standard error, tests record them.
using MaterialFaultReporter = std::function<void(QWidget* parent, const QString& message)>;
void SetMaterialFaultReporter(MaterialFaultReporter reporter);

// Appends the catalogue to a glass list: each group under a heading that cannot be chosen, each
// material with its source and range as tool tip. The first list to show the materials reports
// the faults of the user's file.
void AddMaterialItems(QComboBox* box);
// The material item `item` of such a list shows; null for a built-in item or a heading.
[[nodiscard]] const physics::Material* MaterialOfItem(const QComboBox* box, int item);
// Whether item `item` of a list can be chosen (headings cannot).
[[nodiscard]] bool IsChoosable(const QComboBox* box, int item);

// The wavelengths a field accepts for material: its range, less margin (m) at both ends.
[[nodiscard]] FieldRange MaterialWavelengths(const physics::Material& material, double margin);

}  // namespace korvalin::fields
