// The framework's Changed and Recompute on a small window with a bound model: an update some
// field cannot show is refused as a whole, a field that does not follow the model is not asked,
// and a start state some field cannot show is a programming error.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLineEdit>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "fields/core/field_table.hpp"
#include "fields/optics_window.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::fields {
namespace {

// A slab: its thickness, its reciprocal, and a note of the thickness that shows only up to 1 m.
struct SlabModel {
  double Thickness = 0;

  bool SetFromField(int index, double x) {
    if (index == 0) Thickness = x;
    if (index == 1) Thickness = 1 / x;
    return true;
  }
  [[nodiscard]] std::optional<double> FieldValue(int index) const {
    if (index == 1) return 1 / Thickness;
    if (index == 0 || index == 2) return Thickness;
    return std::nullopt;
  }
};

constexpr std::array<FieldRow, 3> kSlabRows = {{
    {"Edit1", "ComboBox1", "thickness", nullptr, nullptr, "]0,+inf[", 8, "m=1,mm=1e-3,fm=1e-15", 1, "1,2"},
    {"Edit2", nullptr, "reciprocal", nullptr, nullptr, "]0,+inf[", 8, "", 0, "0,2"},
    {"Edit3", nullptr, "thin", nullptr, nullptr, "]0,1]", 8, "", 0, ""},
}};

class SlabWindow final : public OpticsWindow {
 public:
  explicit SlabWindow(double startMillimetres) : OpticsWindow(EvaluationFallback::Zero, nullptr, nullptr) {
    BindModel(model);
    CreateFields("slab", kSlabRows, fields);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* grid = new QGridLayout(central);
    for (int index = 0; index < FieldCount(); ++index) PlaceFieldRow(*grid, index, index, {.editWidth = 80});
    SetStartValues({{0, startMillimetres}});
  }

  // The note keeps its last value once the slab is thicker than it shows.
  [[nodiscard]] bool FollowsModel(int index) const override { return index != 2 || model.Thickness <= 1; }

  SlabModel model;
  std::array<OpticsField, 3> fields;
};

class ModelRule : public test_support::OpticsWindowTest {
 protected:
  SlabWindow& Open() {
    auto created = std::make_unique<SlabWindow>(2);
    SlabWindow& opened = *created;
    Show(std::move(created));
    return opened;
  }
};

TEST_F(ModelRule, TheStartValuesShowInEveryFieldThatFollowsThem) {
  const SlabWindow& slab = Open();
  EXPECT_EQ(Texts(), QStringList({"2", "500", "0.002"}));
  EXPECT_EQ(slab.model.Thickness, 2e-3);
}

TEST_F(ModelRule, AnUpdateSomeFieldCannotShowIsRefusedAsAWhole) {
  const struct {
    int field;
    const char* text;
    const char* unshowable;
  } cases[] = {
      {0, "1e-310", "a reciprocal of 1e313 1/m"},
      {1, "1e-300", "a thickness of 1e300 m, beyond the doubles in fm"},
      {1, "1e308", "a thickness of 1e-308 m, among the subnormal doubles that have lost digits"},
  };
  for (const auto& c : cases) {
    const SlabWindow& slab = Open();
    Commit(c.field, QString::fromLatin1(c.text));
    EXPECT_EQ(Texts(), QStringList({"2", "500", "0.002"})) << c.text << " in field " << c.field << ": " << c.unshowable;
    EXPECT_EQ(slab.model.Thickness, 2e-3) << c.text << " in field " << c.field;
  }
}

TEST_F(ModelRule, AFieldThatDoesNotFollowTheModelIsNotAsked) {
  const SlabWindow& slab = Open();
  Commit(0, QStringLiteral("5000"));
  EXPECT_EQ(Texts(), QStringList({"5000", "0.2", "0.002"}));
  EXPECT_EQ(slab.model.Thickness, 5);
}

TEST_F(ModelRule, AChangeOfTheWindowsOwnIsRefusedByTheSameRule) {
  SlabWindow& slab = Open();
  EXPECT_FALSE(slab.TakeModelChange([&slab] {
    slab.model.Thickness = 1e-320;
    return true;
  }));
  EXPECT_EQ(slab.model.Thickness, 2e-3);
  EXPECT_FALSE(slab.TakeModelChange([] { return false; })) << "the model's own refusal";
  EXPECT_TRUE(slab.TakeModelChange([&slab] {
    slab.model.Thickness = 0.5;
    return true;
  }));
  EXPECT_EQ(slab.model.Thickness, 0.5);
}

TEST_F(ModelRule, AStartStateSomeFieldCannotShowIsAProgrammingError) {
  EXPECT_THROW(SlabWindow(1e-310), std::logic_error);
}

}  // namespace
}  // namespace korvalin::fields
