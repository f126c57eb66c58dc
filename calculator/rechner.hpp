// TRechner: the main calculator window, its calculation loop, its menus and its input line.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/calculation.hpp"
#include "calculator/companions.hpp"
#include "calculator/dialogs.hpp"
#include "calculator/file_stamp.hpp"
#include "calculator/settings_store.hpp"
#include "calculator/tool_icons.hpp"
#include "calculator/worksheet.hpp"
#include "calculator/workspace_link.hpp"
#include "engine/engine.hpp"
#include "engine/number_format.hpp"

class QAction;
class QSettings;
class QActionGroup;
class QButtonGroup;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolBar;
class QToolButton;

namespace korvalin::calculator {

class ResultPreview;
struct RememberedWork;

class TRechner final : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the constants menus, runs the definition files of the data folder and reads the settings.
  explicit TRechner(SettingsOpener openSettings = OpenUserSettings, Dialogs dialogs = StandardDialogs(),
                    QWidget* parent = nullptr);
  ~TRechner() override;

  // The input line's text as the calculation will read it; the mini window writes it.
  QString CurrentExpression;

  // Evaluates CurrentExpression and shows the outcome in the history and the input line.
  void DoCalculation();
  [[nodiscard]] QString InputText() const;
  // Replaces the input line's selection (or inserts at the caret), then brings the window to the front.
  void InsertIntoInputLine(const QString& text);
  // Sets the whole input line, then brings the window to the front.
  void SetInputLine(const QString& text);
  // The engine the calculator evaluates in; its companion windows are handed the same one.
  [[nodiscard]] Engine& CalculatorEngine() const { return engine_; }
  // Shows the help at heading, through the workspace: the one way every window's help key and
  // item open the help.
  void ShowHelpAt(const QString& heading);
  // Opens the help at the calculator's own part, as its help item does.
  void Info1Click();

  // The workspace around the calculator, or none; it takes the windows the calculator's items
  // and buttons open, the help and the remembered work. It must outlive its link or end it with
  // SetWorkspace(nullptr).
  void SetWorkspace(WorkspaceLink* link) { workspace_ = link; }
  // Adds an item to the "windows" menu, and a tool-bar button where the entry names one, for a
  // window handed over: its item stands before the lists' items, ordered by menuPosition; its
  // button after the lists' buttons in the order the windows were added. Returns the handle the
  // other item calls take; a list's handle is its Companion.
  std::size_t AddWindowItem(const WindowEntry& entry);
  void EnableWindowItem(std::size_t handle, bool enabled);
  // Checks or unchecks the window's item and button to show whether it is open.
  void ShowWindowOpen(std::size_t handle, bool open);
  [[nodiscard]] QString WindowItemName(std::size_t handle) const;
  void EnableHelp(bool enabled);
  void EnableMini(bool enabled);
  [[nodiscard]] QString HelpItemName() const;
  // Whether "remember my work" is on.
  [[nodiscard]] bool RemembersWork() const;
  // The calculator's own part of the remembered work: the history, the input line, the angle
  // unit, the result format and the definitions not saved.
  void WriteWork(RememberedWork& work) const;
  void TakeWork(const RememberedWork& work);
  // The history as steps of input and result, without the start's greeting.
  [[nodiscard]] std::vector<HistoryRow> HistoryRows() const;
  // The settings and the questions the calculator was given, for the windows around it.
  [[nodiscard]] std::unique_ptr<QSettings> OpenSettings() const;
  [[nodiscard]] const Dialogs& Asks() const { return dialogs_; }

  // The save buttons of the list windows.
  void SaveFunctionFile();
  void SaveVariableFile();

  // Deletes the stored settings; closing with the maintenance number in RegClean calls it.
  void CleanRegistry();

  // The result format the preview of an input line uses; nothing while the preview is turned off.
  [[nodiscard]] std::optional<NumberFormat> PreviewFormat() const;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  QMenu* createPopupMenu() override;

 private:
  // A window's item in the "windows" menu and its tool-bar button, where it has one.
  struct WindowItem {
    QAction* item = nullptr;
    QToolButton* button = nullptr;
    int menuPosition = 0;
  };

  void createActions();
  void createMenus();
  void createToolBar();
  void createCentralWidgets();
  QToolButton* addToolButton(const char* name, const QString& hint, const QString& caption, ToolImage image);
  QToolButton* addToolButton(const QString& name, const QString& hint, const QString& caption, const QIcon& icon,
                             QSize iconSize, QAction* before = nullptr);
  // Start and close.
  void ReloadFunctions();
  void ReadSettings();
  // False when the maintenance number erased the settings instead.
  [[nodiscard]] bool WriteSettings();
  void FormActivate();
  void FitWidthToToolBar();
  [[nodiscard]] bool FormCloseQuery();
  void RememberWork1Click(bool on);
  void ExportWorksheet1Click();
  // Tells the workspace, if there is one, that something worth keeping changed.
  void WorkChanged();

  // Input line and window keys; each returns true when it consumed the key.
  void Edit1Change();
  [[nodiscard]] bool Edit1Complete(const QKeyEvent& key);
  [[nodiscard]] bool Edit1KeyDown(const QKeyEvent& key);
  [[nodiscard]] bool ListBox1Key(const QKeyEvent& key);

  // Tool bar and menus.
  void SpeedButton10Click();
  void SpeedButton11Click();
  void C1Click();
  void BitBtn3Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void convClick(QAction* item);
  void FormatClick(QAction* item);
  void SIconstClick(QAction* item);
  void labConstClick(QAction* item);
  // Whatever checks or unchecks a window's item or button (a click, the keyboard, an assistive
  // technology's toggle, a program) has the workspace open or close the window to match.
  void CompanionToggled(std::size_t handle, bool checked);
  // Whatever checks a format item switches to its format; unchecking the current one is choosing
  // it again.
  void FormatToggled(QAction* item, bool checked);
  void Mini1Click();
  void PreviewToggled(bool shown);

  // History list.
  void copyalltoclipboard1Click();
  void copyselectedtoclipboard1Click();
  void defineasvariableCTRLX1Click();
  void ListBox1Click();

  void ApplyStep(const CalculationStep& step);
  void RefreshList(Companion list);
  void AppendHistory(const std::vector<std::string>& lines);
  void ScrollHistoryToEnd();
  void BrowseHistory(bool up);
  // The input line forgets its selection when it loses the focus; commands from the history list
  // act on the selection it had then.
  void RememberInputSelection();
  void RestoreInputSelection();
  void ShiftPoint(int mode);
  void InsertCurrentLine();
  void SaveDefinitions(const char* fileName, std::vector<std::string> lines);
  // The definitions made or changed since their file was last read or saved, as lines that define
  // them again: functions oldest first, then variables oldest first.
  [[nodiscard]] QStringList UnsavedDefinitions() const;
  // Adds the definitions only the file on disk has to ours; false when the user cancels the save.
  [[nodiscard]] bool SettleChangedFile(const char* fileName, const std::optional<QByteArray>& onDisk,
                                       std::vector<std::string>& lines);
  [[nodiscard]] WindowItem& Item(Companion which);

  // The program's default engine: the mini window and the lists read its tables too.
  Engine& engine_ = DefaultEngine();
  SettingsOpener openSettings_;
  Dialogs dialogs_;

  // Each definition file as this program last read or wrote it, by file name.
  std::map<std::string, FileStamp, std::less<>> knownFiles_;
  // The definitions as the tables held them when each file was last read or saved, by file name:
  // remembered work keeps the others, so that nothing defined since is lost at a restart. Sorted.
  std::map<std::string, std::vector<std::string>, std::less<>> savedDefinitions_;

  std::int32_t ResultFormat = 0;
  bool ShowHelpOnActivate = false;
  WorkspaceLink* workspace_ = nullptr;

  QLineEdit* Edit1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* KonstanenSi1 = nullptr;
  QMenu* Konstantenbequem1 = nullptr;
  QMenu* conv1 = nullptr;
  QActionGroup* formatGroup_ = nullptr;
  std::array<QAction*, 5> formatItems_{};
  std::array<QAction*, 4> convItems_{};
  QAction* AutoMarker1 = nullptr;
  QAction* Mini1 = nullptr;
  QAction* RememberWork1 = nullptr;
  QAction* ExportWorksheet1 = nullptr;
  QAction* Info1 = nullptr;
  QAction* Preview1 = nullptr;
  ResultPreview* preview_ = nullptr;
  QAction* copyalltoclipboard1 = nullptr;
  QAction* copyselectedtoclipboard1 = nullptr;
  QAction* defineasvariableCTRLX1 = nullptr;
  QToolButton* SpeedButton13 = nullptr;
  QToolButton* SpeedButton7 = nullptr;
  QToolButton* SpeedButton8 = nullptr;
  QToolButton* SpeedButton9 = nullptr;
  QButtonGroup* angleGroup_ = nullptr;

  // The input line's selection (or caret, with length 0) when it last lost the focus, valid while
  // its text is the same.
  struct InputSelection {
    QString text;
    int start = 0;
    int length = 0;
  };
  std::optional<InputSelection> inputSelection_;

  // The lists' items first, in the order of their Companion, then the windows handed over.
  std::vector<WindowItem> windowItems_;
  QMenu* windowsMenu_ = nullptr;
  // The separator after the buttons of the windows handed over.
  QAction* windowButtonsEnd_ = nullptr;
};

// Puts "set variable:=" and text into an input line with the word variable selected and the
// focus there, so the name the user types replaces it (Ctrl+X in the calculator and the mini window).
void StartVariableDefinition(QLineEdit& line, const QString& text);

}  // namespace korvalin::calculator
