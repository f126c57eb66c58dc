// TFabryPerotForm: the Fabry-Perot window, twelve linked fields in three independent groups
// (free spectral range, reflectivity finesse, throughput), with the medium menu and the
// throughput pop-up menu that decides whether an entered throughput moves the losses or the
// reflectivity.
#pragma once

#include <array>
#include <vector>

#include "fields/core/help_section.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/fabry_perot_model.hpp"

class QPainter;

namespace korvalin::optics {

using physics::kFabryPerotFieldCount;

class TFabryPerotForm final : public fields::OpticsWindow, private fields::MediumClient {
  Q_OBJECT

 public:
  // Opens (when shown) at 100 mm spacing, finesse 10, R 99 % and losses 0.3 %, in vacuum.
  explicit TFabryPerotForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);

  // The window's title, as its registry row lists it too.
  static constexpr const char* kCaption = "Fabry-Perot calculations";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "fabry-perot";
  // The window's section of the help (fabry_perot_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (fabry_perot_icon.cpp).
  static void PaintIcon(QPainter& p);

  // status and air (the air item's caption).
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;
  // The window's plots from the values its fields show.
  [[nodiscard]] std::vector<physics::Plot> Plots() override;

 private:
  void createWidgets();
  void FormCreate();
  // The items of PopupMenu3 on the two throughput edits.
  void calculatelosses1Click();
  void calculatereflectivity1Click();
  // The throughput field the pop-up menu was opened on, after storing its text as a plain number.
  [[nodiscard]] fields::OpticsField* TakeThroughputText();

  [[nodiscard]] double MediumIndex() const override;
  void SetMediumIndex(double n) override;
  [[nodiscard]] double AirWavelength() const override;
  void RecomputeForMedium(fields::Medium chosen) override;

  physics::FabryPerotModel Model;
  std::array<fields::OpticsField, kFabryPerotFieldCount> Fields;
};

}  // namespace korvalin::optics
