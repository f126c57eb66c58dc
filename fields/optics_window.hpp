// OpticsWindow: the behaviour all optics windows share, once: committing typed expressions,
// Enter and Escape, unit change, the field pop-up menus, the status line and the calculator link.
#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QAction;

namespace korvalin::fields {

class CalculatorLink;
class MediumClient;
class MediumMenu;
struct MediumMenuSetup;
class TIndexForm;
class TLinkedField;

// What a text that fails to evaluate leaves in a field: the spectral window keeps the field's
// value; the others take 0, which a range excluding 0 turns back into the kept value.
enum class EvaluationFallback { KeepValue, Zero };

// The pop-up menu of a field edit: copy, paste and copy to calculator, or only copy and copy to
// calculator for result fields.
enum class FieldPopup { Edit, CopyOnly };

struct FieldEditStyle {
  bool readOnly = false;
  bool tabStop = true;
  // Leaving the edit, Enter and Escape run the shared handlers.
  bool commits = true;
  FieldPopup popup = FieldPopup::Edit;
};

// One of the window's outputs besides its fields, by the name scripts use ("status", ...).
struct NamedText {
  QString name;
  QString text;
};

class OpticsWindow : public QMainWindow {
  Q_OBJECT

 public:
  ~OpticsWindow() override;

  [[nodiscard]] virtual int FieldCount() const = 0;
  [[nodiscard]] virtual TLinkedField& FieldAt(int index) = 0;
  [[nodiscard]] QLineEdit* FieldEdit(int index) const;
  // Null for a field without a unit list.
  [[nodiscard]] QComboBox* FieldUnitBox(int index) const;
  // A list of the window's own by its script name (glass, shape, power-scale, ...); null if none.
  [[nodiscard]] virtual QComboBox* ChoiceList(std::string_view name) const;
  // Null for a window without a refractive-index menu.
  [[nodiscard]] MediumMenu* Medium() const { return medium_; }
  // The status line first (when the window has one), then the window's own outputs.
  [[nodiscard]] virtual std::vector<NamedText> OutputTexts() const;

  [[nodiscard]] QString StatusText() const;
  void SetStatusText(const QString& text);

  // Opens the pop-up menu of a field edit at globalPos, as a right click does, and returns it.
  QMenu* PopupFieldMenu(QLineEdit* edit, const QPoint& globalPos);

  // Commits the edit's text: evaluates it with the calculator's engine, stores the value (or the
  // window's fallback) in the field's unit, and lets the field propagate, always.
  void Edit1Change(QLineEdit* sender);
  // Enter commits; Escape shows the field's value again (or sets 0 where 0 is allowed) without
  // propagating. Returns whether it consumed the key.
  [[nodiscard]] bool Edit1KeyPress(QLineEdit* sender, int key);
  void ComboBox1Change(QComboBox* sender);
  void PopupMenu1Popup();
  void copy1Click();
  void paste1Click();
  void copytocalculator1Click();
  void MenuItem1Click();
  void MenuItem3Click();

 protected:
  OpticsWindow(EvaluationFallback fallback, CalculatorLink* link, QWidget* parent);

  // The edit of a field, with its hint, accessible name, handlers and pop-up menu.
  QLineEdit* CreateFieldEdit(const char* objectName, const QString& hint, const FieldEditStyle& style = {});
  // A read-only unit list with a hand cursor; sharedHandler binds ComboBox1Change.
  QComboBox* CreateUnitBox(const char* objectName, const QString& hint, bool sharedHandler = true);
  // Init of the field on its Qt controls; records them under the field's index.
  void InitField(TLinkedField& field, int index, QLineEdit* edit, QComboBox* unitBox, std::string_view rangeText,
                 int digits, int defaultUnit, std::string_view unitTableText, std::string_view dependentsText);
  void CreateMediumMenu(MediumClient& client, TIndexForm& dialog, const MediumMenuSetup& setup);
  // Keeps the window at the size of its contents and offers only minimising and closing.
  void FixSize();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createActions();
  [[nodiscard]] QLineEdit* PopupComponent() const { return popupComponent_; }

  const EvaluationFallback fallback_;
  CalculatorLink* const link_;
  std::vector<QLineEdit*> edits_;
  std::vector<QComboBox*> unitBoxes_;
  QPointer<QLineEdit> popupComponent_;
  QMenu* PopupMenu1 = nullptr;
  QAction* copy1 = nullptr;
  QAction* paste1 = nullptr;
  QAction* copytocalculator1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* MenuItem1 = nullptr;
  QAction* MenuItem3 = nullptr;
  QLabel* statusLabel_ = nullptr;
  MediumMenu* medium_ = nullptr;
};

}  // namespace korvalin::fields
