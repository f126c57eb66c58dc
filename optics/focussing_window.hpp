// TFocussingForm: the focussing window, twelve linked fields for the lens, the gaussian beam at
// the lens and the diffraction-limited spot, with the regime of the k-factor estimate and the
// immersion menu whose air follows the window's wavelength.
#pragma once

#include <array>
#include <vector>

#include "fields/core/help_section.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/focussing_model.hpp"

class QLabel;
class QPainter;

namespace korvalin::optics {

using physics::kFocussingFieldCount;

class TFocussingForm final : public fields::OpticsWindow, private fields::MediumClient {
  Q_OBJECT

 public:
  // Opens (when shown) with D = f = 5 mm, 800 nm and a 5 mm beam FWHM, in vacuum.
  explicit TFocussingForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "focussing of a gaussian beam";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "focussing";
  // The window's section of the help (focussing_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (focussing_icon.cpp).
  static void PaintIcon(QPainter& p);

  // status, air (the air item's caption) and regime.
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;
  // The window's plots from the values its fields show.
  [[nodiscard]] std::vector<physics::Plot> Plots() override;

 protected:
  // The air index follows a new wavelength.
  void ModelTaken(int index) override;
  // The spot fields show the regime their k-factor comes from.
  void FieldShown(int index) override;

 private:
  void createWidgets();
  void FormCreate();

  [[nodiscard]] double MediumIndex() const override;
  void SetMediumIndex(double n) override;
  [[nodiscard]] double AirWavelength() const override;
  void RecomputeForMedium(fields::Medium chosen) override;

  physics::FocussingModel Model;
  std::array<fields::OpticsField, kFocussingFieldCount> Fields;
  QLabel* regime = nullptr;
};

}  // namespace korvalin::optics
