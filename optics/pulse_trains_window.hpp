// TPulstrainsForm: the pulse trains window, seven linked fields relating one laser pulse (shape,
// duration, peak power, energy) to a periodic train of them, with a warning when pulses overlap.
#pragma once

#include <array>

#include "fields/core/help_section.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/pulse_train_model.hpp"

class QComboBox;
class QPainter;

namespace korvalin::optics {

using physics::kPulseTrainFieldCount;

class TPulstrainsForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // The window's plots from the values its fields show.
  [[nodiscard]] std::vector<physics::Plot> Plots() override;
  // Opens (when shown) with gaussian pulses of 100 fs at 80 MHz and 1 mW.
  explicit TPulstrainsForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "pulse trains";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "pulse-trains";
  // The window's section of the help (pulse_trains_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (pulse_trains_icon.cpp).
  static void PaintIcon(QPainter& p);

 protected:
  void ModelTaken(int index) override;
  // Its shapes are the laser's pulsed ones; a continuous wave it has not.
  [[nodiscard]] std::optional<physics::LaserShape> ModelLaserShape() const override;
  [[nodiscard]] bool SetModelLaserShape(physics::LaserShape shape) override;
  void LaserShapeShown() override;

 private:
  void createWidgets();
  void FormCreate();
  // The pulse shape: peak power, duration and rate stay; energy and average power follow.
  void ComboBox1Change(int item);
  // The status line warns when neighbouring pulses cross above 1 % of their peak.
  void CheckPulseOverlap();

  physics::PulseTrainModel Model;
  std::array<fields::OpticsField, kPulseTrainFieldCount> Fields;
  QComboBox* ComboBox1 = nullptr;
};

}  // namespace korvalin::optics
