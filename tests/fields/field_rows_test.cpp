// Rows of fields that vary in number: appended after a window's table with the next indices,
// committing through the framework like the others, and removed again; the window's own script
// commands and replayed steps are none unless it has some.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "fields/core/field_table.hpp"
#include "fields/optics_window.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::fields {
namespace {

// A stack of layers: field 0 their total thickness, then one field per layer.
struct StackModel {
  std::vector<double> layers;

  bool SetFromField(int index, double x) {
    if (index < 1 || static_cast<std::size_t>(index) > layers.size()) return false;
    layers[static_cast<std::size_t>(index - 1)] = x;
    return true;
  }
  [[nodiscard]] std::optional<double> FieldValue(int index) const {
    if (index == 0) {
      double total = 0;
      for (const double layer : layers) total += layer;
      return total;
    }
    if (index < 1 || static_cast<std::size_t>(index) > layers.size()) return std::nullopt;
    return layers[static_cast<std::size_t>(index - 1)];
  }
};

constexpr std::array<FieldRow, 1> kTotalRow = {{
    {"Edit1", nullptr, "total", nullptr, nullptr, "[0,+inf[", 8, "", 0, "", kResultStyle},
}};
constexpr std::array<FieldRow, 1> kLayerRow = {{
    {"Layer", "LayerUnit", "layer", nullptr, nullptr, "]0,+inf[", 8, "m=1,mm=1e-3", 1, ""},
}};
constexpr std::array<FieldRow, 1> kLayerWithDependent = {{
    {"Layer", nullptr, "layer", nullptr, nullptr, "]0,+inf[", 8, "", 0, "0"},
}};

class StackWindow final : public OpticsWindow {
 public:
  StackWindow() : OpticsWindow(EvaluationFallback::Zero, nullptr, nullptr) {
    BindModel(model);
    CreateFields("stack", kTotalRow, total);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    grid = new QGridLayout(central);
    PlaceFieldRow(*grid, 0, 0, {.editWidth = 80});
  }

  void AddLayer(double metres) {
    model.layers.push_back(metres);
    layers.push_back(std::make_unique<OpticsField>());
    const std::array<OpticsField*, 1> added = {layers.back().get()};
    AppendFields("stack", kLayerRow, added);
    PlaceFieldRow(*grid, FieldCount() - 1, FieldCount() - 1, {.editWidth = 80});
    for (int i = 0; i < FieldCount(); ++i) FieldAt(i).Recompute();
  }
  void RemoveLast() {
    RemoveFieldsFrom(FieldCount() - 1);
    layers.pop_back();
    model.layers.pop_back();
    FieldAt(0).Recompute();
  }
  void AddFaultyRow() {
    OpticsField field;
    const std::array<OpticsField*, 1> added = {&field};
    AppendFields("stack", kLayerWithDependent, added);
  }
  void ModelTaken(int /*index*/) override { FieldAt(0).Recompute(); }

  StackModel model;
  std::array<OpticsField, 1> total;
  std::vector<std::unique_ptr<OpticsField>> layers;
  QGridLayout* grid = nullptr;
};

class FieldRows : public test_support::OpticsWindowTest {
 protected:
  StackWindow& Open() {
    auto created = std::make_unique<StackWindow>();
    StackWindow& opened = *created;
    Show(std::move(created));
    return opened;
  }
};

TEST_F(FieldRows, AppendedFieldsTakeTheNextIndicesAndCommitLikeTheOthers) {
  StackWindow& stack = Open();
  stack.AddLayer(2e-3);
  stack.AddLayer(3e-3);
  ASSERT_EQ(stack.FieldCount(), 3);
  EXPECT_EQ(Texts(), QStringList({"0.005", "2", "3"}));
  // A value typed with a unit of the row's own reaches the model and the total follows.
  Commit(2, QStringLiteral("1 m"));
  EXPECT_EQ(stack.model.layers[1], 1.0);
  EXPECT_EQ(Texts(), QStringList({"1.002", "2", "1000"}));
  // A value the row's range refuses leaves it.
  Commit(1, QStringLiteral("-4"));
  EXPECT_EQ(stack.model.layers[0], 2e-3);
}

TEST_F(FieldRows, RemovedFieldsLeaveTheWindowWithTheirControls) {
  StackWindow& stack = Open();
  stack.AddLayer(2e-3);
  stack.AddLayer(3e-3);
  const QPointer<QLineEdit> edit = stack.FieldEdit(2);
  stack.RemoveLast();
  EXPECT_EQ(stack.FieldCount(), 2);
  EXPECT_EQ(Text(0), QStringLiteral("0.002"));
  EXPECT_THROW(static_cast<void>(stack.FieldAt(2)), std::out_of_range);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(edit.isNull());
  // Rows appended again take the freed index.
  stack.AddLayer(4e-3);
  EXPECT_EQ(Texts(), QStringList({"0.006", "2", "4"}));
}

TEST_F(FieldRows, AppendedRowsNameNoDependentsAndTheDefaultsKnowNoCommands) {
  StackWindow& stack = Open();
  EXPECT_THROW(stack.AddFaultyRow(), std::logic_error);
  EXPECT_FALSE(stack.RunOwnCommand("add", "1 mm").has_value());
}

}  // namespace
}  // namespace korvalin::fields
