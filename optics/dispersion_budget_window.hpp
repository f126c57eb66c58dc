// TDispersionBudgetForm: the pulse that enters, a list of elements it passes (materials, mirrors,
// grating and prism pairs, fixed dispersion), each a row of fields of its own, the totals and the
// exact pulse that comes out.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fields/core/help_section.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/budget_form_model.hpp"

class QComboBox;
class QGridLayout;
class QLabel;
class QPainter;
class QVBoxLayout;
class QWidget;

namespace korvalin::optics {

class TDispersionBudgetForm final : public fields::OpticsWindow {
  Q_OBJECT

 public:
  // Opens with a 10 fs gaussian pulse at 800 nm, without chirp and without elements.
  explicit TDispersionBudgetForm(const fields::WindowContext& context = {}, QWidget* parent = nullptr);
  ~TDispersionBudgetForm() override;

  static constexpr const char* kCaption = "dispersion budget";
  // The window's name in scripts and remembered work; its section of the help is anchored under it.
  static constexpr const char* kName = "dispersion-budget";
  // The window's section of the help (dispersion_budget_help.cpp).
  static const fields::HelpSection kHelp;
  // The window's tool-bar picture (dispersion_budget_icon.cpp).
  static void PaintIcon(QPainter& p);

  // add KIND ..., remove K, move K J, off K, on K, solve K [insertion], material K NAME, undo;
  // elements count from 1.
  [[nodiscard]] std::optional<std::string> RunOwnCommand(std::string_view verb, std::string_view rest) override;
  // shape; elements: one entry per element; faults: what keeps an element from a phase; solved:
  // what the last solve reached, until the next change.
  [[nodiscard]] std::vector<fields::NamedText> OutputTexts() const override;
  [[nodiscard]] std::vector<physics::Plot> Plots() override;

  // The list's changes, as the row buttons and the commands make them; false for an element that
  // is not there or a change the budget refuses.
  bool AddElement(const physics::BudgetElement& element);
  bool RemoveElement(std::size_t k);
  bool MoveElement(std::size_t from, std::size_t to);
  bool SwitchElement(std::size_t k, bool on);
  bool ChooseMaterial(std::size_t k, int material);
  // The compressor's separation (or insertion) for zero total GDD; empty on success, else why not.
  std::string SolveElement(std::size_t k, physics::SolveFor target);
  // Takes back the last solve; false when there is none.
  bool UndoSolve();
  void ComboBox1Change(int item);

  [[nodiscard]] const physics::BudgetFieldModel& Budget() const { return Model; }

 protected:
  void ReplayOwnStep(const fields::WorkStep& step) override;
  [[nodiscard]] QString RefusalNote(int index) const override;
  void ModelTaken(int index) override;

 private:
  struct ElementRow;
  void createWidgets();
  // Every element's row made again from the model, and every field shown.
  void RebuildRows();
  void ShowAll();
  void NoteElements();
  // A change of the list itself (its length or order): kept when the budget is sound after it.
  bool TakeListChange(const std::function<bool()>& change);
  [[nodiscard]] std::string AddFromWords(std::string_view rest);

  physics::BudgetFieldModel Model;
  std::array<fields::OpticsField, physics::kBudgetFixedCount> Fields;
  std::vector<std::unique_ptr<fields::OpticsField>> elementFields_;
  std::vector<std::unique_ptr<ElementRow>> rows_;
  // Strings the element rows' tables point into while their fields are made.
  std::vector<std::string> rowTexts_;
  std::vector<physics::BudgetElement> beforeSolve_;
  bool solved_ = false;
  QString solvedText_;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* KindList = nullptr;
  QWidget* rowArea_ = nullptr;
  QVBoxLayout* rowLayout_ = nullptr;
  QWidget* rowsHolder_ = nullptr;
  QLabel* faultLabel_ = nullptr;
};

}  // namespace korvalin::optics
