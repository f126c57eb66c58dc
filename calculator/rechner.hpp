// TRechner: the main calculator window, its calculation loop, and the hooks its companion windows use.
#pragma once

#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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
#include "engine/engine.hpp"
#include "engine/number_format.hpp"

class QAction;
class QTimer;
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

// The windows' own parts of the remembered work, which the calculator keeps without reading them:
// collect gives the part of each window made so far by its name; restore takes them back at the
// start, making the windows it names.
// worksheet gives the open windows' sections of a worksheet whose path without ".md" is stem,
// adding every file it could not write to failures.
struct WorkHooks {
  std::function<QJsonObject()> collect;
  // Brings back the windows' parts; says what of them could not come back, one text for each.
  std::function<QStringList(const QJsonObject&)> restore;
  std::function<QString(const QString& stem, QStringList& failures)> worksheet;
};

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
  // Whether the optics window of that object name was left showing its plot, in the settings.
  [[nodiscard]] bool PlotShown(const QString& window) const;
  void RememberPlotShown(const QString& window, bool shown);
  // The engine the calculator evaluates in; its companion windows are handed the same one.
  [[nodiscard]] Engine& CalculatorEngine() const { return engine_; }

  // Companion windows plug in here once they exist; until then their items and buttons stay disabled.
  // The calculator places, shows and hides the window; it notices by itself when the window is
  // closed or hidden, and then unchecks the item and releases the button.
  void AttachWindow(Companion which, QWidget* window, std::function<void()> refreshList = {});
  // The same for a list made the first time it is opened; refreshList is called only once it exists.
  void AttachWindow(Companion which, std::function<QWidget*()> make, std::function<void()> refreshList);
  // Adds an item to the "windows" menu, and a tool-bar button where the entry names one, for a
  // window made the first time it is opened. Returns the handle WindowMade takes.
  std::size_t AddWindow(WindowEntry entry);
  // The window of that handle was made by other means than its item (a script, a test): the
  // calculator watches it from now on as if its item had made it. A list's handle is its Companion.
  void WindowMade(std::size_t handle, QWidget* window);
  // The help window: scrollTo brings a heading of the help text to the top; setVersion fills its
  // version label at each activation of the calculator. With make, the window is made the first
  // time it is to be shown; scrollTo and setVersion are called only once it exists.
  void AttachHelp(QWidget* window, std::function<void(const QString& heading)> scrollTo,
                  std::function<void(const QString& version)> setVersion);
  void AttachHelp(std::function<QWidget*()> make, std::function<void(const QString& heading)> scrollTo,
                  std::function<void(const QString& version)> setVersion);
  // Shows the help window, made now if it is not yet, with the first occurrence of heading at its
  // top: the one way every window's help key and item open the help.
  void ShowHelpAt(const QString& heading);
  // The mini window: takeInput receives the input line's text when the calculator shrinks to it;
  // the calculator hides itself and places and shows the mini window, which keeps itself on top
  // and takes the focus.
  void AttachMini(QWidget* window, std::function<void(const QString& text)> takeInput);

  // With "remember my work" on, restores the work remembered at the last close (or crash) now,
  // and from then on keeps the windows' parts with the calculator's at every change.
  void AttachWork(WorkHooks hooks);
  // Something worth keeping changed (a calculation, a commit in a window, a window opened or
  // closed): with "remember my work" on, it is written as soon as the current event is handled.
  void WorkChanged();
  // The remembered windows come back one a turn of the event loop after the calculator shows, so
  // a start with a full day remembered is as quick to the first keystroke as a fresh one.
  [[nodiscard]] bool RestoringWork() const { return restoringWork_; }
  // Brings back every window still waiting, now: before the work is saved at a close.
  void FinishRestoringWork();

  // Writes the worksheet of the work now on screen to path (Markdown, the plots beside it); empty
  // on success, else what was not written and why.
  [[nodiscard]] QString WriteWorksheet(const QString& path);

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
  struct CompanionSlot {
    QAction* item = nullptr;
    QToolButton* button = nullptr;
    QPointer<QWidget> window;
    std::function<void()> refreshList;
    std::function<QWidget*()> make;  // for a window made when first opened
    int menuPosition = 0;
  };

  void createActions();
  void createMenus();
  void createToolBar();
  void createCentralWidgets();
  QToolButton* addToolButton(const char* name, const QString& hint, const QString& caption, ToolImage image);
  QToolButton* addToolButton(const QString& name, const QString& hint, const QString& caption, const QIcon& icon,
                             QSize iconSize, QAction* before = nullptr);
  // A companion that exists from now on: the calculator watches it show and hide.
  void Adopt(CompanionSlot& slot, QWidget* window);
  // The help window, made now if it is not yet.
  [[nodiscard]] QWidget* HelpWindow();
  // Puts a window about to show where it was last left, kept on a screen; at fallback when it
  // was never left anywhere.
  void PlaceWindow(QWidget& window, QPoint fallback);
  // Keeps where the window is now, for its next opening.
  void KeepPlace(const QWidget& window);

  // Start and close.
  void ReloadFunctions();
  void ReadSettings();
  void WriteSettings();
  void FormActivate();
  void FitWidthToToolBar();
  [[nodiscard]] bool FormCloseQuery();
  // The remembered work: the file written now, or read and taken at the start.
  void SaveWork();
  void RestoreWork();
  void TakeWork(const RememberedWork& work);
  void RestoreNextWindow();
  void RememberWork1Click(bool on);
  void ExportWorksheet1Click();
  // The other windows of the program now on screen: the lists and windows handed over, the help
  // and the mini window.
  [[nodiscard]] std::vector<QWidget*> OpenWindows() const;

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
  void CompanionClick(std::size_t slot);
  // Whatever checks or unchecks a window's item or button (a click, the keyboard, an assistive
  // technology's toggle, a program) opens or closes the window to match.
  void CompanionToggled(std::size_t slot, bool checked);
  // Whatever checks a format item switches to its format; unchecking the current one is choosing
  // it again.
  void FormatToggled(QAction* item, bool checked);
  void Mini1Click();
  void Info1Click();
  void PreviewToggled(bool shown);

  // History list.
  void copyalltoclipboard1Click();
  void copyselectedtoclipboard1Click();
  void defineasvariableCTRLX1Click();
  void ListBox1Click();

  void ApplyStep(const CalculationStep& step);
  void RefreshList(Companion list);
  void AppendHistory(const std::vector<std::string>& lines);
  [[nodiscard]] std::vector<HistoryRow> HistoryRows() const;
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
  // The file this program writes its work to: work.korvalin, or its own once another took that.
  [[nodiscard]] std::filesystem::path WorkFile() const;
  // Adds the definitions only the file on disk has to ours; false when the user cancels the save.
  [[nodiscard]] bool SettleChangedFile(const char* fileName, const std::optional<QByteArray>& onDisk,
                                       std::vector<std::string>& lines);
  [[nodiscard]] CompanionSlot& Slot(Companion which);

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
  // Set by the close: the windows that go with the program keep the places they had when it
  // closed (or none, after RegClean), not what their destruction leaves.
  bool closed_ = false;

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
  QTimer* workTimer_ = nullptr;
  WorkHooks workHooks_;
  // From the reading of the remembered work until its last window is back: no save meanwhile.
  bool restoringWork_ = false;
  // The steps of a restore still to run, one a turn of the event loop.
  std::deque<std::function<void()>> pendingRestore_;
  // What of the remembered work could not come back, said in the status line once all is back.
  QStringList skippedWork_;
  // A failed save is reported once, until a save succeeds again.
  bool workSaveFailed_ = false;
  // The file of work as this program last read or wrote it: a save that finds another content
  // there knows that another Korvalin (or a person) wrote it meanwhile.
  FileStamp workStamp_;
  // Where this program keeps its work once another one wrote work.korvalin: a file of its own
  // beside it, so neither overwrites the other. Empty while it shares work.korvalin.
  std::filesystem::path ownWorkFile_;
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

  // The lists' slots first, in the order of their Companion, then the windows handed over.
  std::vector<CompanionSlot> companions_;
  QMenu* windowsMenu_ = nullptr;
  // The separator after the buttons of the windows handed over.
  QAction* windowButtonsEnd_ = nullptr;
  QPointer<QWidget> helpWindow_;
  std::function<QWidget*()> makeHelp_;
  std::function<void(const QString&)> scrollHelpTo_;
  std::function<void(const QString&)> setHelpVersion_;
  QPointer<QWidget> miniWindow_;
  std::function<void(const QString&)> miniTakeInput_;
};

// Puts "set variable:=" and text into an input line with the word variable selected and the
// focus there, so the name the user types replaces it (Ctrl+X in the calculator and the mini window).
void StartVariableDefinition(QLineEdit& line, const QString& text);

}  // namespace korvalin::calculator
