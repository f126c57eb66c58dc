// TPulseWidthForm: a Fourier-limited short laser pulse, the glass plate it passes and the pulse
// the plate stretches; fourteen linked fields with the pulse-shape and glass lists.
#pragma once

#include <array>

#include "fields/core/help_section.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/short_pulse_model.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;

namespace korvalin::optics {

using physics::kPulseFieldCount;

class TPulseWidthForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // Opens (when shown) with a 10 fs gaussian pulse at 800 nm and 1 cm of BK7.
  explicit TPulseWidthForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "short laser pulses";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "short-pulses";
  // The window's section of the help (short_pulse_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (short_pulse_icon.cpp).
  static void PaintIcon(QPainter& p);

  // tbp: the time-bandwidth product shown beside the pulse shape; material: the chosen material's
  // source and range, while one of the library or the user's file is chosen.
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;
  // The window's plots from the values its fields show.
  [[nodiscard]] std::vector<physics::Plot> Plots() override;

  // An optical path of 0 takes the glass away (the pulse keeps its Fourier limit), a negative one
  // gives it a negative thickness (GD and GDD change sign); the thickness field, which shows only
  // a plate, keeps showing the last one meanwhile.
  [[nodiscard]] bool FollowsModel(int index) const override;

  // The pulse-shape list picked item `item`: its constants, then everything follows the wavelength.
  void ComboBox1Change(int item);
  // The laser's gaussian and sech² pulses are this window's two shapes; a rectangular pulse or a
  // continuous wave leaves the window its own shape.
  [[nodiscard]] std::optional<physics::LaserShape> ModelLaserShape() const override;
  [[nodiscard]] bool SetModelLaserShape(physics::LaserShape shape) override;
  void LaserShapeShown() override;
  // The glass list picked item `item`. A heading, or a material whose formula does not hold
  // across the fit around the wavelength, is refused.
  void ComboBox9Change(int item);
  // The list, the greyed estimate and the time-bandwidth product as the model's shape has them.
  void ShowShape();

 protected:
  // A wavelength whose fit reaches outside the chosen material's range.
  [[nodiscard]] QString RefusalNote(int index) const override;

 private:
  void createWidgets();
  void FormCreate();

  physics::ShortPulseModel Model;
  std::array<fields::OpticsField, kPulseFieldCount> Fields;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox9 = nullptr;
  // The chosen material's source and range; empty for the built-in glasses and air.
  QLabel* MaterialLabel = nullptr;
  QLineEdit* Edit1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
};

}  // namespace korvalin::optics
