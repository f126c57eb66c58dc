// TLaserForm: the laser window, one laser set once: its wavelength, pulses and power, its focus
// behind a lens, the peak intensity, fluence and photon flux there, and the margin to an optic's
// damage threshold.
#pragma once

#include <array>

#include "fields/core/help_section.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/laser_model.hpp"

class QComboBox;
class QPainter;

namespace korvalin::fields {
class SharedLaser;
}

namespace korvalin::optics {

using physics::kLaserFieldCount;

class TLaserForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // Opens (when shown) with a Ti:sapphire oscillator, 800 nm, 12 fs sech² pulses at 80 MHz and
  // 2 W, its 1 mm beam focussed by a 50 mm lens, and an optic that stands 10 J/cm² at 10 ns.
  explicit TLaserForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);
  ~TLaserForm() override;

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "laser";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "laser";
  // The window's section of the help (laser_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (laser_icon.cpp).
  static void PaintIcon(QPainter& p);

  // A field shows the model only where the model holds a value for it: a continuous wave has no
  // pulses, and the margin exists only where the threshold scales.
  [[nodiscard]] bool FollowsModel(int index) const override;

  // The pulse shape: the average power, rate and duration stay; energy and peak power follow.
  void ShapeChange(int item);

 protected:
  // After any input every field shows the model again, and the status line follows.
  void ModelTaken(int index) override;

 private:
  void createWidgets();
  void FormCreate();
  // Every field but `typed` shows the model, a field the model holds nothing for shows nothing
  // and is greyed; then the status line.
  void ShowModel(int typed);
  void ShowStatus();
  // The run's laser, taken whole: a window that follows it changed it.
  void TakeLaser();
  void ShowShape();
  // Notes the laser taken from another window as this window's work, so that it comes back.
  void NoteLaser();

  // The run's laser, which this window sets after each of its changes and takes from the windows
  // that follow it; null when the window runs alone.
  fields::SharedLaser* Laser = nullptr;
  int LaserListener = -1;
  bool TakingLaser = false;
  physics::LaserModel Model;
  std::array<fields::OpticsField, kLaserFieldCount> Fields;
  QComboBox* ShapeList = nullptr;
};

}  // namespace korvalin::optics
