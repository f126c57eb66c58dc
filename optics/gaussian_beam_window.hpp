// TGaussianBeamForm: the gaussian beam window, eighteen linked fields for a beam of given waist
// and M² in a medium (its Rayleigh range and divergence), the beam at a distance from its waist,
// and the new waist a thin lens makes of it; with the medium menu whose air follows the wavelength.
#pragma once

#include <array>
#include <vector>

#include "fields/core/help_section.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/gaussian_beam_model.hpp"

class QPainter;

namespace korvalin::optics {

using physics::kGaussianBeamFieldCount;

class TGaussianBeamForm final : public fields::OpticsWindow, private fields::MediumClient {
  Q_OBJECT

 public:
  // Opens (when shown) at 1064 nm, M² 1, w0 1 mm, z 0, a lens of 100 mm at the waist, in vacuum.
  explicit TGaussianBeamForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "gaussian beam propagation";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "gaussian-beam";
  // The window's section of the help (gaussian_beam_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (gaussian_beam_icon.cpp).
  static void PaintIcon(QPainter& p);

  // status and air (the air item's caption).
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;
  // The window's plots from the values its fields show.
  [[nodiscard]] std::vector<physics::Plot> Plots() override;

 protected:
  // The air index follows a new wavelength.
  void ModelTaken(int index) override;

 private:
  void createWidgets();
  void FormCreate();

  [[nodiscard]] double MediumIndex() const override;
  void SetMediumIndex(double n) override;
  [[nodiscard]] double AirWavelength() const override;
  void RecomputeForMedium(fields::Medium chosen) override;

  physics::GaussianBeamModel Model;
  std::array<fields::OpticsField, kGaussianBeamFieldCount> Fields;
};

}  // namespace korvalin::optics
