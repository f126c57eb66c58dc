// TPhaseMatchingForm: three-wave mixing in a nonlinear crystal; the process, crystal and type
// lists, the wavelengths, temperature and length, and the match with its walk-off, group-velocity
// mismatch, acceptance widths, d_eff and poling period.
#pragma once

#include <array>

#include "fields/core/help_section.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/phase_matching_model.hpp"

class QComboBox;
class QLabel;
class QPainter;

namespace korvalin::optics {

using physics::kPhaseMatchingFieldCount;

class TPhaseMatchingForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // Opens (when shown) with the type I second harmonic of 1064 nm in 1 mm of BBO at 20 °C.
  explicit TPhaseMatchingForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "phase matching";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "phase-matching";
  // The window's section of the help (phase_matching_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (phase_matching_icon.cpp).
  static void PaintIcon(QPainter& p);

  // process: the process list's item; solutions: every type's matched angle (or period) for the
  // same waves; crystal: the crystal's index and tensor sources and range.
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;
  [[nodiscard]] std::vector<physics::Plot> Plots() override;

  // The lists picked an item: the match follows.
  void CrystalChange(int item);
  void ProcessChange(int item);
  void TypeChange(int item);

 protected:
  // After any input: every output shows the model again, and the status line and greying follow.
  void ModelTaken(int index) override;

 private:
  void createWidgets();
  void FormCreate();
  // The status line, the crystal's sources and which fields are greyed, after every change.
  void ShowState();
  // Takes a list's change to the model and shows it, or puts the lists back.
  void TakeListChange(const std::function<bool()>& change);

  physics::PhaseMatchingModel Model;
  std::array<fields::OpticsField, kPhaseMatchingFieldCount> Fields;
  QComboBox* CrystalList = nullptr;
  QComboBox* ProcessList = nullptr;
  QComboBox* TypeList = nullptr;
  QLabel* CrystalLabel = nullptr;
  QString Solutions;
};

}  // namespace korvalin::optics
