// TPulstrainsForm: the pulse trains window, seven linked fields relating one laser pulse (shape,
// duration, peak power, energy) to a periodic train of them, with a warning when pulses overlap.
#pragma once

#include <array>

#include "fields/core/linked_field.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/pulse_train_model.hpp"

class QComboBox;

namespace korvalin::optics {

using physics::kPulseTrainFieldCount;

class TPulstrainsForm;

class TPulstrainsField final : public fields::TWindowField<TPulstrainsForm> {
 public:
  void Changed() override;
  void Recompute() override;
};

class TPulstrainsForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // The window's plots from the values its fields show.
  [[nodiscard]] std::vector<physics::Plot> Plots() override;
  // Opens (when shown) with gaussian pulses of 100 fs at 80 MHz and 1 mW.
  explicit TPulstrainsForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "pulse trains";

 private:
  friend class TPulstrainsField;

  void createWidgets();
  void FormCreate();
  // The pulse shape: peak power, duration and rate stay; energy and average power follow.
  void ComboBox1Change(int item);
  // The status line warns when neighbouring pulses cross above 1 % of their peak.
  void CheckPulseOverlap();
  // Whether every field can show what it derives from this model.
  [[nodiscard]] bool EveryFieldShows(const physics::PulseTrainModel& model) const;

  physics::PulseTrainModel Model;
  std::array<TPulstrainsField, kPulseTrainFieldCount> Fields;
  QComboBox* ComboBox1 = nullptr;
};

}  // namespace korvalin::optics
