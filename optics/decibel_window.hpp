// TDecibelForm: the decibel conversion window, nine linked fields for a power and its level, the
// rms voltage and its level across a termination, with the absolute scales of both levels.
#pragma once

#include <array>

#include "fields/core/help_section.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/decibel_model.hpp"

namespace korvalin::optics {

using physics::kDecibelFieldCount;

class TDecibelForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // Opens (when shown) at 1 W into 50 Ohm against 1 W and 1 V, both levels in plain dB.
  explicit TDecibelForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "decibel conversion";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "decibel";
  // The window's section of the help (decibel_help.cpp).
  static const fields::HelpSection kHelp;

 protected:
  // The unit lists of the two levels choose their scales.
  void UnitChanged(int index, int item) override;

 private:
  void createWidgets();
  void FormCreate();
  // The power level's scale: fixes the reference power (greyed) or, for dB, frees it.
  void ComboBox3Change(int item);
  // The voltage level's scale: fixes the reference voltage and, for dBmV and dBv, the termination.
  void ComboBox8Change(int item);
  // A scale that some field could not show (its ratio would leave the doubles) is not taken: its
  // list shows the previous scale again.
  [[nodiscard]] bool TakeScale(const physics::DecibelModel& candidate, int levelIndex, int& scale, int item);
  void SelectFieldUnit(int index, int item);
  // A reference fixed by a scale is read-only and greyed, with its unit list and caption.
  void SetFixed(int index, bool fixed);

  physics::DecibelModel Model;
  std::array<fields::OpticsField, kDecibelFieldCount> Fields;
  int powerScale_ = 0;
  int voltageScale_ = 0;
};

}  // namespace korvalin::optics
