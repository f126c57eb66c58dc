// The materials catalogue, the reading of the user's file and the glass lists' material items.
#include "fields/material_catalog.hpp"

#include <QComboBox>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringList>
#include <QTimer>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/definition_files.hpp"
#include "physics/material_library.hpp"
#include "physics/user_glasses.hpp"

namespace korvalin::fields {
namespace {

// The names of the lists' built-in items, which no glass of the user's may take.
constexpr std::array<const char*, 7> kBuiltInNames = {"BK7",  "fused silica", "F2", "SF10",
                                                      "SF11", "user defined", "air"};

// The item's material, as an index into the catalogue; a heading holds none.
constexpr int kMaterialRole = Qt::UserRole + 1;

struct CatalogState {
  std::optional<MaterialCatalog> catalog;
  bool reported = false;
  MaterialFaultReporter reporter;
};

CatalogState& State() {
  static CatalogState state;
  return state;
}

// The whole file, or nothing for a missing or unreadable one, or anything but a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

MaterialCatalog ReadCatalog(const std::filesystem::path& file) {
  MaterialCatalog catalog;
  catalog.materials = physics::LibraryMaterials();
  if (const std::optional<std::string> text = ReadFile(file)) {
    std::vector<std::string> taken(kBuiltInNames.begin(), kBuiltInNames.end());
    for (const physics::Material& material : catalog.materials) taken.push_back(material.name);
    physics::UserGlasses read = physics::ParseUserGlasses(*text, taken);
    for (physics::Material& glass : read.glasses) catalog.materials.push_back(std::move(glass));
    const QString path = QString::fromStdString(file.string());
    for (const physics::UserGlassFault& fault : read.faults) {
      catalog.faults.push_back(QStringLiteral("%1, line %2: %3, the line is skipped")
                                   .arg(path)
                                   .arg(fault.line)
                                   .arg(QString::fromStdString(fault.reason)));
    }
  }
  catalog.entries = physics::GroupedGlassEntries(catalog.materials);
  return catalog;
}

void ShowFaultsInMessageBox(QWidget* parent, const QString& message) {
  // Shown once the window that first lists the materials is up; nothing waits for the answer.
  QTimer::singleShot(0, [parent = QPointer<QWidget>(parent), message] {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("materials.lst"), message, QMessageBox::Ok,
                                parent ? parent->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
  });
}

}  // namespace

const MaterialCatalog& Materials() {
  CatalogState& state = State();
  if (!state.catalog) state.catalog = ReadCatalog(DataFolder() / kUserGlassFile);
  return *state.catalog;
}

void ReloadMaterials(const std::filesystem::path& file) {
  CatalogState& state = State();
  state.catalog = ReadCatalog(file);
  state.reported = false;
}

void SetMaterialFaultReporter(MaterialFaultReporter reporter) { State().reporter = std::move(reporter); }

void AddMaterialItems(QComboBox* box) {
  const MaterialCatalog& catalog = Materials();
  auto* model = qobject_cast<QStandardItemModel*>(box->model());
  // All rows in one insertion: the list and its views update once, not once a row.
  QList<QStandardItem*> rows;
  rows.reserve(static_cast<qsizetype>(catalog.entries.size()));
  for (const physics::GlassListEntry& entry : catalog.entries) {
    auto* item = new QStandardItem(QString::fromStdString(entry.text));
    item->setData(entry.material, kMaterialRole);
    if (entry.material < 0) {
      // A heading: greyed and in italics, and neither a click, the arrow keys nor typing picks it.
      item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
      QFont font = box->font();
      font.setItalic(true);
      item->setFont(font);
    } else {
      const physics::Material& material = catalog.materials[static_cast<std::size_t>(entry.material)];
      item->setToolTip(QString::fromStdString(physics::SourceLine(material)));
    }
    rows.push_back(item);
  }
  model->invisibleRootItem()->appendRows(rows);
  CatalogState& state = State();
  if (state.reported || catalog.faults.empty()) return;
  state.reported = true;
  const QString message = QStringLiteral("Some lines of your glasses file could not be read:\n") +
                          QStringList(catalog.faults.begin(), catalog.faults.end()).join(QLatin1Char('\n'));
  if (state.reporter) {
    state.reporter(box, message);
  } else {
    ShowFaultsInMessageBox(box, message);
  }
}

const physics::Material* MaterialOfItem(const QComboBox* box, int item) {
  const QVariant data = box->itemData(item, kMaterialRole);
  if (!data.isValid()) return nullptr;
  const int index = data.toInt();
  const MaterialCatalog& catalog = Materials();
  if (index < 0 || static_cast<std::size_t>(index) >= catalog.materials.size()) return nullptr;
  return &catalog.materials[static_cast<std::size_t>(index)];
}

bool IsChoosable(const QComboBox* box, int item) {
  const auto* model = qobject_cast<const QStandardItemModel*>(box->model());
  const QStandardItem* row = model != nullptr ? model->item(item) : nullptr;
  return row == nullptr || row->isEnabled();
}

FieldRange MaterialWavelengths(const physics::Material& material, double margin) {
  FieldRange range;
  range.LowerBound = material.ShortestMetres() + margin;
  range.UpperBound = material.LongestMetres() - margin;
  range.LowerIncluded = true;
  range.UpperIncluded = true;
  range.NoLowerBound = false;
  range.NoUpperBound = false;
  return range;
}

}  // namespace korvalin::fields
