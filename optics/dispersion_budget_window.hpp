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
#include "fields/core/undo_history.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "physics/budget_form_model.hpp"

class QAction;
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

  // add KIND ..., remove K, move K J, off K, on K, solve K [insertion], material K NAME, undo,
  // redo; elements count from 1.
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
  // Each committed change of the budget (a field, the shape, an element added, removed, moved,
  // switched or given a material, a solve) taken back one by one, and done again; false when
  // there is nothing to take back or do again.
  bool Undo();
  bool Redo();
  // The menu bar's "undo" (Ctrl+Z) and "redo" (Ctrl+Shift+Z, Ctrl+Y) items.
  [[nodiscard]] QAction* UndoItem() const { return undoItem_; }
  [[nodiscard]] QAction* RedoItem() const { return redoItem_; }
  void ComboBox1Change(int item);
  // Following the laser: its gaussian or sech² pulse is the budget's; another leaves the budget's own.
  [[nodiscard]] std::optional<physics::LaserShape> ModelLaserShape() const override;
  [[nodiscard]] bool SetModelLaserShape(physics::LaserShape shape) override;
  void LaserShapeShown() override;

  [[nodiscard]] const physics::BudgetFieldModel& Budget() const { return Model; }

 protected:
  [[nodiscard]] QStringList ReplayOwnStep(const fields::WorkStep& step) override;
  void WorkReplayed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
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
  void CreateUndoItems();
  // The budget as it now is, a step of the history when it changed.
  void Record();
  // The budget taken back to a state of the history, its rows, fields and remembered work with it.
  void Restore(const physics::DispersionBudget& state);
  void EnableUndoItems();

  physics::BudgetFieldModel Model;
  std::array<fields::OpticsField, physics::kBudgetFixedCount> Fields;
  std::vector<std::unique_ptr<fields::OpticsField>> elementFields_;
  std::vector<std::unique_ptr<ElementRow>> rows_;
  // Strings the element rows' tables point into while their fields are made.
  std::vector<std::string> rowTexts_;
  fields::UndoHistory<physics::DispersionBudget> history_;
  // While one command makes several changes (add with its values), they are one step.
  bool grouping_ = false;
  QAction* undoItem_ = nullptr;
  QAction* redoItem_ = nullptr;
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
