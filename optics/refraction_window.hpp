// TRefractionForm: refraction at the plane surface between vacuum and a glass, nine linked fields
// with the glass list and the two panels that show total internal reflection.
#pragma once

#include <array>

#include "fields/core/help_section.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/refraction_model.hpp"

class QComboBox;
class QLabel;
class QPainter;

namespace korvalin::optics {

using physics::kRefractionFieldCount;

class TRefractionForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // Opens (when shown) with BK7 at 800 nm and normal incidence. The window has no medium menu:
  // its outside is vacuum.
  explicit TRefractionForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "refraction at plane surface";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "refraction";
  // The window's section of the help (refraction_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (refraction_icon.cpp).
  static void PaintIcon(QPainter& p);

  // status: empty, or where the glass reaches the typed index at none of its wavelengths (the
  // wavelength then shows the nearer end) "n = 1.6 lies outside what BK7 reaches from 0.3 to 3 µm";
  // panels: "visible" while the total-reflection panels cover the window, else "hidden";
  // material: the chosen material's source and range, while one of the library or the user's
  // file is chosen.
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;
  // The window's plots from the values its fields show.
  [[nodiscard]] std::vector<physics::Plot> Plots() override;

  // The glass list picked item `item`: the index follows the wavelength, and everything the index.
  // A heading, or a material whose formula does not hold at the wavelength, is refused.
  void ComboBox2Change(int item);
  // Normal incidence, which ends a total reflection.
  void Panel1Click();

 protected:
  // A wavelength outside the chosen material's range.
  [[nodiscard]] QString RefusalNote(int index) const override;
  // After every Recompute: the panels show exactly while the glass reflects totally.
  void FieldShown(int index) override;

 private:
  void createWidgets();
  void FormCreate();
  // The status line after every change: whether the glass reaches the index.
  void ShowIndexReach();

  physics::RefractionModel Model;
  std::array<fields::OpticsField, kRefractionFieldCount> Fields;
  QComboBox* ComboBox2 = nullptr;
  // The chosen material's source and range; empty for the built-in glasses.
  QLabel* MaterialLabel = nullptr;
  QLabel* Panel1 = nullptr;
  QLabel* Panel2 = nullptr;
};

}  // namespace korvalin::optics
