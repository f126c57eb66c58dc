// The materials library in the refraction and short-pulse windows: choosing a material by the
// list, the driver's verb and the keyboard, the range its formula holds in, the line naming its
// source, and the user's own glasses with the report of their faulty lines.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>

#include "fields/material_catalog.hpp"
#include "fields/window_actions.hpp"
#include "optics/refraction_window.hpp"
#include "optics/short_pulse_window.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using physics::kCentralWavelength;
using physics::kGroupVelocityDispersion;
using physics::kPulseGlassIndex;
using physics::kRefractionWavelength;
using physics::kRefractiveIndex;

// What the window shows of its chosen material, besides its index.
struct Shown {
  QString label;
  bool labelVisible;
  QString tip;
};

class MaterialWindows : public test_support::OpticsWindowTest {
 protected:
  [[nodiscard]] Shown MaterialShown() const {
    const auto* label = window->findChild<QLabel*>(QStringLiteral("MaterialLabel"));
    const QComboBox* list = window->ChoiceList("glass");
    return {label->text(), label->isVisible(), list->itemData(list->currentIndex(), Qt::ToolTipRole).toString()};
  }
  // The window's wavelength field: 0 in both.
  static constexpr int kWavelength = 0;
};

static_assert(kRefractionWavelength == 0 && kCentralWavelength == 0);

TEST_F(MaterialWindows, ACrystalChosenInEitherWindowShowsItsIndexSourceAndRange) {
  const QString sapphire =
      QStringLiteral("sapphire (o): I. H. Malitson and M. J. Dodge 1972, 0.2 to 5 µm, relative to air");
  for (const bool pulses : {false, true}) {
    if (pulses) {
      Open<TPulseWidthForm>();
    } else {
      Open<TRefractionForm>();
    }
    const int indexField = pulses ? static_cast<int>(kPulseGlassIndex) : static_cast<int>(kRefractiveIndex);
    EXPECT_EQ(Output("material"), "<none>") << "no material line for the built-in glasses";
    Choose("glass", QStringLiteral("sapphire (o)"));
    EXPECT_EQ(Text(indexField), "1.7601326") << "pulses " << pulses;
    const Shown shown = MaterialShown();
    EXPECT_EQ(shown.label, sapphire);
    EXPECT_TRUE(shown.labelVisible);
    EXPECT_EQ(shown.tip, sapphire);
    EXPECT_EQ(Output("material"), sapphire);
    Choose("glass", QStringLiteral("BK7"));
    EXPECT_FALSE(MaterialShown().labelVisible);
    EXPECT_EQ(Output("material"), "<none>");
    EXPECT_EQ(Text(indexField), "1.5107762") << "BK7 as before";
  }
}

TEST_F(MaterialWindows, TheShortPulseWindowsGvdOfCrystalsAndGlass) {
  Open<TPulseWidthForm>();
  const struct {
    const char* glass;
    double gvd;  // fs²/mm at 800 nm
  } cases[] = {{"CaF2", 27.87}, {"sapphire (o)", 58.04}, {"fused silica", 36.16}};
  for (const auto& c : cases) {
    Choose("glass", QString::fromLatin1(c.glass));
    EXPECT_NEAR(Text(kGroupVelocityDispersion).toDouble(), c.gvd, 0.005 * c.gvd) << c.glass;
  }
}

TEST_F(MaterialWindows, AWavelengthOutsideTheRangeIsRefusedWithTheRangeAsNote) {
  const QString note = QStringLiteral("CaF2: the formula holds from 0.23 to 9.7 µm");
  const struct {
    bool pulses;
    const char* typed;  // nm
  } cases[] = {
      {false, "9800"},
      {false, "229"},
      {true, "9690"},  // the fit around it reaches 9.74 µm
      {true, "270"},   // and 220 nm here
  };
  for (const auto& c : cases) {
    if (c.pulses) {
      Open<TPulseWidthForm>();
    } else {
      Open<TRefractionForm>();
    }
    Choose("glass", QStringLiteral("CaF2"));
    Commit(kWavelength, QString::fromLatin1(c.typed));
    EXPECT_EQ(Text(kWavelength), "800") << c.typed;
    EXPECT_EQ(Output("note"), note) << c.typed;
    Commit(kWavelength, QStringLiteral("9000"));
    EXPECT_EQ(Text(kWavelength), "9000") << "beyond the glasses' 3000 nm, inside CaF2's range";
  }
}

TEST_F(MaterialWindows, AMaterialWhoseRangeMissesTheWavelengthIsRefusedAndTheListGoesBack) {
  for (const bool pulses : {false, true}) {
    if (pulses) {
      Open<TPulseWidthForm>();
    } else {
      Open<TRefractionForm>();
    }
    EXPECT_EQ(fields::Choose(*window, "glass", "Si"),
              "the list 'glass' refused Si: the formula holds from 1.357 to 11.04 µm");
    EXPECT_EQ(window->ChoiceList("glass")->currentText(), "BK7") << "pulses " << pulses;
    EXPECT_EQ(Output("note"), "Si: the formula holds from 1.357 to 11.04 µm");
    EXPECT_EQ(Output("material"), "<none>");
    // Silicon through 2 µm, where both formulas hold, into its own infrared.
    Commit(kWavelength, QStringLiteral("2000"));
    Choose("glass", QStringLiteral("Si"));
    EXPECT_EQ(window->ChoiceList("glass")->currentText(), "Si");
    Commit(kWavelength, QStringLiteral("5000"));
    EXPECT_EQ(Text(kWavelength), "5000");
    EXPECT_EQ(Text(pulses ? static_cast<int>(kPulseGlassIndex) : static_cast<int>(kRefractiveIndex)), "3.4220672")
        << "pulses " << pulses;
    // Back to a glass out there: BK7's formula ends at 3000 nm.
    EXPECT_EQ(fields::Choose(*window, "glass", "BK7"), "the list 'glass' refused 'BK7'");
    EXPECT_EQ(window->ChoiceList("glass")->currentText(), "Si");
  }
}

TEST_F(MaterialWindows, HeadingsCannotBeChosenButTheKeyboardReachesEveryMaterial) {
  Open<TRefractionForm>();
  QComboBox* list = window->ChoiceList("glass");
  EXPECT_EQ(fields::Choose(*window, "glass", "— crystals —"),
            "the item '— crystals —' of the list 'glass' is a heading");
  EXPECT_EQ(list->currentText(), "BK7");
  list->setFocus();
  // The arrow keys pass over a heading; typing finds a material by its first letters.
  Choose("glass", QStringLiteral("N-LASF9"));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentText(), "CaF2");
  EXPECT_EQ(Text(kRefractiveIndex), "1.4305293");
  QTest::keyClicks(list, QStringLiteral("sa"));
  EXPECT_EQ(list->currentText(), "sapphire (o)");
  EXPECT_EQ(Text(kRefractiveIndex), "1.7601326");
}

class UserGlassWindows : public MaterialWindows {
 protected:
  void SetUp() override {
    MaterialWindows::SetUp();
    fields::SetMaterialFaultReporter([this](QWidget*, const QString& message) { reports << message; });
  }
  void TearDown() override {
    MaterialWindows::TearDown();
    fields::SetMaterialFaultReporter({});
    fields::ReloadMaterials(folder.filePath(QStringLiteral("none")).toStdString());
  }
  void WriteGlasses(const char* lines) {
    QFile file(folder.filePath(QStringLiteral("materials.lst")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines);
    file.close();
    fields::ReloadMaterials(file.fileName().toStdString());
  }
  QTemporaryDir folder;
  QStringList reports;
};

TEST_F(UserGlassWindows, TheUsersGlassesFollowTheLibraryAndTheirFaultsAreReportedOnce) {
  WriteGlasses(
      "\"my BK7\" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017\n"
      "broken 1.0 0.006\n");
  const QByteArray before = [this] {
    QFile file(folder.filePath(QStringLiteral("materials.lst")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  Open<TRefractionForm>();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("materials.lst, line 2: B2 is missing, the line is skipped")))
      << reports[0].toStdString();
  QComboBox* list = window->ChoiceList("glass");
  EXPECT_EQ(list->itemText(list->count() - 1), "my BK7");
  EXPECT_EQ(list->itemText(list->count() - 2), "— your glasses (materials.lst) —");
  Choose("glass", QStringLiteral("my BK7"));
  EXPECT_EQ(Text(kRefractiveIndex), "1.5107762") << "BK7's index";
  EXPECT_EQ(Output("material"), "my BK7: Schott 2017, 0.3 to 2.5 µm, relative to air");

  Open<TPulseWidthForm>();
  EXPECT_EQ(reports.size(), 1) << "reported once";
  QFile file(folder.filePath(QStringLiteral("materials.lst")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before) << "the user's file is never written";
}

TEST_F(UserGlassWindows, AFileOfManyGlassesListsEachInItsPlaceAndFindsEveryTakenName) {
  constexpr int kGlasses = 20000;
  std::string lines;
  for (int i = 0; i < kGlasses; ++i) {
    lines += "g" + std::to_string(i) +
             " 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 line " +
             std::to_string(i + 1) + "\n";
  }
  lines += "g7 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\nBK7 1.0 0.006 0.23 0.02 1.0 100 0.3 2.5\n";
  WriteGlasses(lines.c_str());
  Open<TRefractionForm>();
  ASSERT_EQ(reports.size(), 1);
  for (const QString& fault : {QStringLiteral("line 20001: the name \"g7\" is taken already"),
                               QStringLiteral("line 20002: the name \"BK7\" is taken already")}) {
    EXPECT_TRUE(reports[0].contains(fault)) << fault.toStdString();
  }
  const QComboBox* list = window->ChoiceList("glass");
  const int heading = list->findText(QStringLiteral("— your glasses (materials.lst) —"));
  ASSERT_EQ(list->count(), heading + 1 + kGlasses);
  for (const int i : {0, 7, kGlasses / 2, kGlasses - 1}) {
    const int item = heading + 1 + i;
    EXPECT_EQ(list->itemText(item).toStdString(), "g" + std::to_string(i));
    const physics::Material* material = fields::MaterialOfItem(list, item);
    ASSERT_NE(material, nullptr) << i;
    EXPECT_EQ(material->source, "line " + std::to_string(i + 1));
  }
  Choose("glass", QStringLiteral("g19999"));
  EXPECT_EQ(Output("material").toStdString().substr(0, 20), "g19999: line 20000, ");
}

}  // namespace
}  // namespace korvalin::optics
