// TConversionForm: the spectral unit conversion window, eleven linked fields for one spectral
// position and one width, with the region name, the approximate colour and the medium menu.
#pragma once

#include <array>

#include "fields/core/help_section.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/spectral_model.hpp"

class QFrame;
class QLabel;
class QPainter;

namespace korvalin::optics {

using physics::kSpectralFieldCount;

class SpectrumStrip;

class TConversionForm final : public fields::OpticsWindow, private fields::MediumClient {
  Q_OBJECT

 public:
  // Opens (when shown) at 800 nm with a wavelength difference of 1 nm, in vacuum.
  explicit TConversionForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "spectral unit conversion";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "spectral";
  // The window's section of the help (spectral_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (spectral_icon.cpp).
  static void PaintIcon(QPainter& p);

  // status, region, colour (#rrggbb) and air (the air item's caption).
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;

 protected:
  // The air index and the colour follow a new position.
  void ModelTaken(int index) override;

 private:
  void createWidgets();
  void FormCreate();
  void ShowColourInformation();

  [[nodiscard]] double MediumIndex() const override;
  void SetMediumIndex(double n) override;
  [[nodiscard]] double AirWavelength() const override;
  void RecomputeForMedium(fields::Medium chosen) override;

  physics::SpectralModel Model;
  std::array<fields::OpticsField, kSpectralFieldCount> Fields;
  QFrame* Shape1 = nullptr;
  QLabel* StaticText7 = nullptr;
  SpectrumStrip* Image1 = nullptr;
};

}  // namespace korvalin::optics
