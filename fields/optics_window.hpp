// OpticsWindow: the behaviour all optics windows share, once: creating the fields from their
// table, committing typed expressions, Enter and Escape, unit change, the field pop-up menus, the
// status line, the window's choice lists and the calculator link; and, for a window with a bound
// model, every field's Changed and Recompute, which take a model update only when every field can
// show it.
#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "fields/core/field_table.hpp"
#include "fields/core/linked_field.hpp"
#include "fields/core/model_binding.hpp"
#include "fields/core/work_log.hpp"
#include "fields/window_context.hpp"
#include "physics/laser_model.hpp"
#include "physics/plot.hpp"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QTimer;
class QLabel;
class QMenu;
class QAction;

namespace korvalin::fields {

class CalculatorLink;
class MediumClient;
class MediumMenu;
struct MediumMenuSetup;
class OpticsWindow;
class PlotView;
class SharedIndexDialog;

class SharedLaser;

// A field that carries one of the laser's quantities, with the conversions between the laser's
// value and the field's (both SI); null conversions: the same value.
struct LaserLink {
  int field;
  int laserField;
  double (*fromLaser)(double) = nullptr;
  double (*toLaser)(double) = nullptr;
};

// What a text that fails to evaluate leaves in a field: the spectral window keeps the field's
// value; the others take 0, which a range excluding 0 turns back into the kept value.
enum class EvaluationFallback { KeepValue, Zero };

// A field of a window with a bound model: its Changed and Recompute are the framework's, and the
// window adds what it does besides (OpticsWindow::ModelTaken, OpticsWindow::FieldShown).
class OpticsField final : public TLinkedField {
 public:
  void Changed() override;
  void Recompute() override;

 private:
  friend class OpticsWindow;
  OpticsWindow* window_ = nullptr;
};

// A field's value at the window's start, in the field's default unit.
struct StartValue {
  int field;
  double value;
};

// Where PlaceFieldRow puts a field's controls in a row of a grid, from firstColumn on: its caption
// (in a window with a caption column), its symbol (in one with a symbol column), the edit at
// least editWidth wide, and the unit list. A control the row lacks leaves its cell empty.
struct FieldRowColumns {
  int editWidth;
  bool captions = true;
  bool symbols = false;
  int firstColumn = 0;
};

// A titled box of field rows and its grid, for whatever the window places below them.
struct FieldGroup {
  QGroupBox* box = nullptr;
  QGridLayout* grid = nullptr;
};

// One of the window's outputs besides its fields, by the name scripts use ("status", ...).
struct NamedText {
  QString name;
  QString text;
};

// An item of a window's own field pop-up menu; it acts on PopupComponent().
struct PopupItem {
  const char* objectName;
  QString caption;
  std::function<void()> handler;
};

class OpticsWindow : public QMainWindow {
  Q_OBJECT

 public:
  ~OpticsWindow() override;

  [[nodiscard]] int FieldCount() const { return static_cast<int>(fields_.size()); }
  [[nodiscard]] TLinkedField& FieldAt(int index) const;
  [[nodiscard]] QLineEdit* FieldEdit(int index) const;
  // Null for a field without a unit list.
  [[nodiscard]] QComboBox* FieldUnitBox(int index) const;
  // The symbol and caption labels of a field; null where its row has none.
  [[nodiscard]] QLabel* FieldLabel(int index) const;
  [[nodiscard]] QLabel* FieldCaption(int index) const;
  // A list of the window's own by its script name (glass, shape, power-scale, ...); null if none.
  [[nodiscard]] QComboBox* ChoiceList(std::string_view name) const;
  // The script names of the window's own lists, in the order it added them.
  [[nodiscard]] std::vector<std::string> ChoiceListNames() const;
  // Null for a window without a refractive-index menu.
  [[nodiscard]] MediumMenu* Medium() const { return medium_; }
  // The status line first (when the window has one), the note on the last commit (when there is
  // one), then the window's own outputs.
  [[nodiscard]] virtual std::vector<NamedText> OutputTexts() const;

  [[nodiscard]] QString StatusText() const;
  void SetStatusText(const QString& text);

  // The window's plots from the model values its fields show; none for a window without plots.
  [[nodiscard]] virtual std::vector<physics::Plot> Plots() { return {}; }
  // The pane beside the fields, null until it was first shown, and the "plot" item of the menu
  // bar that shows it, null for a window without plots.
  [[nodiscard]] PlotView* Pane() const { return plotPane_; }
  [[nodiscard]] QAction* PlotItem() const { return plotItem_; }
  // The "help" item of the menu bar, on F1: the help at the window's own section; null until
  // CreateHelpItem.
  [[nodiscard]] QAction* HelpItem() const { return helpItem_; }
  // Draws the plots now when the pane is on screen; a hidden pane is drawn when it shows.
  void RedrawPlot();
  // Writes the window's plots, shown or not, to path as its extension says (.png, .svg, .csv).
  // Empty on success, else the reason.
  [[nodiscard]] QString WritePlot(const QString& path);

  // Greys a field, or brings it back: its edit, unit list and labels together.
  void SetFieldEnabled(int index, bool enabled);

  // What the window's model holds for field index, in SI units; nothing for a window without a
  // bound model, or where the model holds nothing for the field.
  [[nodiscard]] std::optional<double> ModelValue(int index);
  // Whether field index shows every model state the window takes (true for nearly every field).
  // A field that may keep its previous value instead is not asked before an update.
  [[nodiscard]] virtual bool FollowsModel(int /*index*/) const { return true; }
  // The window's rule for every change of its model: change() changes it (false: the model
  // refused), and the change is kept only when every field that follows the model can show what
  // it then holds; otherwise the model is as it was before. Shows nothing anew: the caller does.
  // Without a bound model, change() alone decides.
  [[nodiscard]] bool TakeModelChange(const std::function<bool()>& change);

  // Opens the pop-up menu of a field edit at globalPos, as a right click does, and returns it.
  QMenu* PopupFieldMenu(QLineEdit* edit, const QPoint& globalPos);

  // Commits the edit's text: evaluates it with the calculator's engine, stores the value (or the
  // window's fallback) in the field's unit, and lets the field propagate, always.
  void Edit1Change(QLineEdit* sender);
  // Enter commits; Escape shows the field's value again (or sets 0 where 0 is allowed) without
  // propagating. Returns whether it consumed the key.
  [[nodiscard]] bool Edit1KeyPress(QLineEdit* sender, int key);
  // The user picked an item of a field's unit list.
  void ComboBox1Change(QComboBox* sender);
  // Before any field pop-up menu opens: every paste item is enabled exactly when the clipboard
  // holds text.
  void PopupMenu1Popup();
  void copy1Click();
  void paste1Click();
  void copytocalculator1Click();
  void MenuItem1Click();
  void MenuItem3Click();
  // Puts every field on the clipboard as a tab-separated table: caption, value, unit per row.
  void CopyTable();
  // What the user last did to each field, unit, list and the medium; ReplayWork on a window just
  // made does it again, through the same paths, so a value the window refuses is skipped and the
  // field keeps its start value.
  // A remembered pick whose item the list no longer holds is skipped; what is returned says so,
  // one text for each.
  [[nodiscard]] const WorkLog& Work() const { return work_; }
  [[nodiscard]] QStringList ReplayWork(std::span<const WorkStep> steps);
  // Notes a step in the log and tells the calculator that there is work to keep.
  void NoteWork(std::string target, std::string value);

  // The menu bar's "follow the laser" item, checkable and off at the start; null for a window
  // without laser quantities, disabled for one without a laser to follow.
  [[nodiscard]] QAction* FollowItem() const { return followItem_; }
  [[nodiscard]] bool FollowsLaser() const { return followItem_ != nullptr && followItem_->isChecked(); }
  // Turns following on or off, as the item does.
  void SetFollowLaser(bool on);

  // The menu bar's "copy table" item (Ctrl+Shift+C).
  [[nodiscard]] QAction* CopyTableItem() const { return copyTableItem_; }

 protected:
  OpticsWindow(EvaluationFallback fallback, const WindowContext& context, QWidget* parent);
  // The same with the default engine.
  OpticsWindow(EvaluationFallback fallback, CalculatorLink* link, QWidget* parent);

  // Creates the controls of every row (edit, unit list, symbol and caption labels; the window
  // places them), then initialises the fields in table order. The table is checked first: a
  // dependent or default unit outside it throws std::logic_error naming the window and field, as
  // do OpticsFields created before BindModel.
  template <class Field, std::size_t N>
  void CreateFields(std::string_view windowName, const std::array<FieldRow, N>& rows, std::array<Field, N>& fields) {
    if constexpr (std::is_same_v<Field, OpticsField>) {
      if (model_ == nullptr) throw std::logic_error(std::string(windowName) + " window: fields without a bound model");
    }
    std::array<TLinkedField*, N> pointers{};
    for (std::size_t i = 0; i < N; ++i) {
      if constexpr (std::is_same_v<Field, OpticsField>) fields[i].window_ = this;
      pointers[i] = &fields[i];
    }
    CreateFieldsFrom(windowName, rows, pointers);
  }
  void CreateFieldsFrom(std::string_view windowName, std::span<const FieldRow> rows,
                        std::span<TLinkedField* const> fields);
  // For a window whose rows vary in number (a list of elements, each a row of fields): fields
  // after the others, with the next indices, their controls made as CreateFields makes them; the
  // rows are checked as a table of their own, so they name no dependents. The fields outlive
  // their place in the window (RemoveFieldsFrom).
  void AppendFields(std::string_view windowName, std::span<const FieldRow> rows, std::span<OpticsField* const> fields);
  // The fields from index first on leave the window, their controls deleted once the events
  // under way are done.
  void RemoveFieldsFrom(int first);
  // A step of the window's own in the work it replays (one ReplayWork does not know); the
  // default knows none. What is returned names what the step could not bring back, as ReplayWork's
  // own notes do.
  [[nodiscard]] virtual QStringList ReplayOwnStep(const WorkStep& /*step*/) { return {}; }
  // After ReplayWork did every step again: the state the window's own history starts from.
  virtual void WorkReplayed() {}

 public:
  // A command of the window's own for scripts ("add glass BK7 10 mm"): nothing where the window
  // has no command `verb`, else empty on success or the reason it failed.
  [[nodiscard]] virtual std::optional<std::string> RunOwnCommand(std::string_view /*verb*/, std::string_view /*rest*/) {
    return std::nullopt;
  }

 protected:
  // Binds the window's model (a member of the window, outliving the binding): the fields'
  // Changed and Recompute, TakeModelChange and ModelValue work on it from then on.
  template <class Model>
  void BindModel(Model& model) {
    model_ = std::make_unique<BoundModel<Model>>(model);
  }
  // Sets each start value as if it had been typed into its field, in order. The start values are
  // taken as one: a start state may need all of them before every field can show it (the spectral
  // window's width follows its position), so the fields are asked once, after the last. A start
  // state some field cannot show is a programming error and throws std::logic_error.
  void SetStartValues(std::initializer_list<StartValue> starts);
  // The dependents of field index show the model again, in list order.
  void RecomputeDependents(int index);
  // After the model took the update of field index, before its dependents show it.
  virtual void ModelTaken(int /*index*/) {}
  // After field index showed the model again.
  virtual void FieldShown(int /*index*/) {}
  // Places field index's controls in a row of grid.
  void PlaceFieldRow(QGridLayout& grid, int row, int index, const FieldRowColumns& columns);
  // A box titled title (its accessible name too) in parent, with a row for each field of indices
  // in that order.
  FieldGroup PlaceFieldGroup(QWidget* parent, const QString& title, std::initializer_list<int> indices,
                             const FieldRowColumns& columns);

  // Why field index refuses a typed value its range excludes, for the note at the field; nothing
  // by default, where the range speaks for itself.
  [[nodiscard]] virtual QString RefusalNote(int /*index*/) const { return {}; }
  // Shows a note at field index as a commit does, readable in OutputTexts until the next commit.
  void ShowFieldNote(int index, const QString& note);

  // What a pick in field index's unit list does: by default the field re-expresses its value in
  // that unit. A window whose unit lists mean more (decibel scales) overrides it.
  virtual void UnitChanged(int index, int item);

  // A pop-up menu of the window's own for field edits: its items, a separator, then the shared
  // "copy", "paste" and "copy to calculator" (named copyN, pasteN, copytocalculatorN for N =
  // sharedNumber); paste is enabled exactly when the clipboard holds text.
  QMenu* CreateFieldPopup(const char* menuName, int sharedNumber, const std::vector<PopupItem>& ownItems);
  void SetFieldPopup(int index, QMenu* menu);
  // The edit on which the last field pop-up menu was opened.
  [[nodiscard]] QLineEdit* PopupComponent() const { return popupComponent_; }

  // A list of the window's own that scripts reach by name.
  void AddChoiceList(std::string_view name, QComboBox* box);
  // Null for dialog gives the menu a dialog of its own.
  void CreateMediumMenu(MediumClient& client, SharedIndexDialog* dialog, const MediumMenuSetup& setup);
  // For a window with plots: a pane beside its fields, hidden until the user asks for it with the
  // "plot" item of the menu bar or its key, F9; whether it shows is remembered per window. Call
  // after setCentralWidget.
  void CreatePlotPane();
  // The "follow the laser" item for the fields of links (a static table of the window's); call
  // before CreateHelpItem. While it is on, the fields take the laser's values and give it theirs.
  void CreateFollowItem(SharedLaser* laser, std::span<const LaserLink> links);
  // A window with a pulse-shape list of its own: the shape its model holds, nothing for none.
  [[nodiscard]] virtual std::optional<physics::LaserShape> ModelLaserShape() const { return std::nullopt; }
  // Puts the laser's shape into the model only (false: the window has no such shape); the
  // window's list follows in LaserShapeShown, after the change was taken or refused.
  [[nodiscard]] virtual bool SetModelLaserShape(physics::LaserShape /*shape*/) { return true; }
  virtual void LaserShapeShown() {}
  // After a change the window made itself (its shape list): a window that follows gives it to the laser.
  void ChangedHere() {
    if (FollowsLaser()) GiveLaser();
  }
  // The "help" item, last in the menu bar, and its key F1: the calculator's help window opens
  // scrolled to the section anchored under section, the window's name. Disabled for a window
  // without a calculator.
  void CreateHelpItem(const char* section);
  void showEvent(QShowEvent* event) override;

  // Keeps the window at the size of its contents and offers only minimising and closing.
  void FixSize();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct FieldControls {
    QLineEdit* edit = nullptr;
    QComboBox* unitBox = nullptr;
    QLabel* label = nullptr;
    QLabel* caption = nullptr;
  };

  void createActions();
  friend class OpticsField;
  // The framework's Changed and Recompute of an OpticsField.
  void FieldChanged(TLinkedField& field);
  void ShowModel(TLinkedField& field);
  // Whether every field that follows the model accepts what the model holds for it.
  [[nodiscard]] bool EveryFieldShowsModel();
  // A field shows a new value: the plot follows once the handler that set it has finished.
  void PlotStale();
  void ShowPlot(bool shown);
  // Places the pane beside or under the fields and sizes its charts, so that the window with its
  // plot fits the free area of its screen.
  void ArrangePlot(int charts);
  void KeepOnScreen();
  // Null, with the reason in the status line, where the chart library cannot be loaded.
  PlotView* EnsurePlotPane();
  // A short-lived note at a field on what its commit took; the last one stays readable in OutputTexts.
  void ShowNote(QLineEdit* edit, const QString& note);
  void AppendFieldsFrom(std::string_view windowName, std::span<const FieldRow> rows,
                        std::span<TLinkedField* const> fields);
  QLineEdit* CreateFieldEdit(const FieldRow& row);
  QComboBox* CreateUnitBox(const FieldRow& row);
  [[nodiscard]] const FieldControls* Controls(int index) const;
  // The laser's values into the linked fields, all or none; the status line says which.
  void TakeLaser();
  // The linked fields' values to the laser after a commit, all or none.
  void GiveLaser();
  // The linked fields' mark and tool tips, and the status line's words, as following is on or off.
  void MarkFollowing();

  const EvaluationFallback fallback_;
  Engine& engine_;
  CalculatorLink* const link_;
  std::vector<TLinkedField*> fields_;
  std::vector<FieldControls> controls_;
  std::vector<std::pair<std::string, QComboBox*>> choiceLists_;
  std::vector<QAction*> pasteItems_;
  QPointer<QLineEdit> popupComponent_;
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QLabel* statusLabel_ = nullptr;
  QString note_;
  MediumMenu* medium_ = nullptr;
  QBoxLayout* plotLayout_ = nullptr;
  PlotView* plotPane_ = nullptr;
  QAction* plotItem_ = nullptr;
  QAction* helpItem_ = nullptr;
  QAction* copyTableItem_ = nullptr;
  QAction* followItem_ = nullptr;
  SharedLaser* laser_ = nullptr;
  std::span<const LaserLink> laserLinks_;
  int laserListener_ = -1;
  QTimer* plotTimer_ = nullptr;
  std::unique_ptr<ModelBinding> model_;
  bool starting_ = false;
  WorkLog work_;
};

}  // namespace korvalin::fields
