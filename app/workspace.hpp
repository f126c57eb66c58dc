// The windows around the calculator: the lists, the mini window, the help and the windows handed
// over; where each reopens, the remembered work and the worksheet.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "calculator/companions.hpp"
#include "calculator/file_stamp.hpp"
#include "calculator/workspace_link.hpp"

class QTimer;
class QWidget;

namespace korvalin::calculator {
class TRechner;
struct RememberedWork;
}  // namespace korvalin::calculator

namespace korvalin::app {

// The windows' own parts of the remembered work, which the workspace keeps without reading them:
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

// Made right after the calculator and gone before it: it hands itself to the calculator, whose
// window items, help item and close then reach it.
class Workspace final : public QObject, public calculator::WorkspaceLink {
 public:
  explicit Workspace(calculator::TRechner& rechner);
  ~Workspace() override;
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // Companion windows plug in here once they exist; until then their items and buttons stay disabled.
  // The workspace places, shows and hides the window; it notices by itself when the window is
  // closed or hidden, and then unchecks the item and releases the button.
  void AttachWindow(calculator::Companion which, QWidget* window, std::function<void()> refreshList = {});
  // The same for a list made the first time it is opened; refreshList is called only once it exists.
  void AttachWindow(calculator::Companion which, std::function<QWidget*()> make, std::function<void()> refreshList);
  // Adds an item to the calculator's "windows" menu, and a tool-bar button where the entry names
  // one, for a window made the first time it is opened. Returns the handle WindowMade takes.
  std::size_t AddWindow(calculator::WindowEntry entry);
  // The window of that handle was made by other means than its item (a script, a test): the
  // workspace watches it from now on as if its item had made it. A list's handle is its Companion.
  void WindowMade(std::size_t handle, QWidget* window);
  // The help window: scrollTo brings a heading of the help text to the top; setVersion fills its
  // version label at each activation of the calculator. With make, the window is made the first
  // time it is to be shown; scrollTo and setVersion are called only once it exists.
  void AttachHelp(QWidget* window, std::function<void(const QString& heading)> scrollTo,
                  std::function<void(const QString& version)> setVersion);
  void AttachHelp(std::function<QWidget*()> make, std::function<void(const QString& heading)> scrollTo,
                  std::function<void(const QString& version)> setVersion);
  // The mini window: takeInput receives the calculator's input line when the calculator shrinks
  // to it; the calculator hides and the mini window is placed and shown, keeps itself on top and
  // takes the focus.
  void AttachMini(QWidget* window, std::function<void(const QString& text)> takeInput);

  // With "remember my work" on, restores the work remembered at the last close (or crash) now,
  // and from then on keeps the windows' parts with the calculator's at every change.
  void AttachWork(WorkHooks hooks);
  // The remembered windows come back one a turn of the event loop after the calculator shows, so
  // a start with a full day remembered is as quick to the first keystroke as a fresh one.
  [[nodiscard]] bool RestoringWork() const { return restoringWork_; }
  // Brings back every window still waiting, now: before the work is saved at a close.
  void FinishRestoringWork();

  // Writes the worksheet of the work now on screen to path (Markdown, the plots beside it); empty
  // on success, else what was not written and why.
  [[nodiscard]] QString WriteWorksheet(const QString& path);

  // What the optics windows ask, through their link: the calculator's input line, the help,
  // whether a window of that object name was left showing its plot, and their commits.
  void InsertIntoInputLine(const QString& text);
  [[nodiscard]] bool PlotShown(const QString& window) const;
  void RememberPlotShown(const QString& window, bool shown);

  // What the calculator asks.
  void WindowToggled(std::size_t handle, bool checked) override;
  void RefreshList(calculator::Companion list) override;
  void ShowHelpAt(const QString& heading) override;
  void ShowMini() override;
  // Something worth keeping changed (a calculation, a commit in a window, a window opened or
  // closed): with "remember my work" on, it is written as soon as the current event is handled.
  void WorkChanged() override;
  void RememberWorkSwitched(bool on) override;
  void ExportWorksheet() override;
  void CalculatorActivated() override;
  void CalculatorShown() override;
  [[nodiscard]] bool OtherWindowsOpen() const override;
  void CalculatorClosing() override;
  void CalculatorClosed(bool settingsKept) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Slot {
    QPointer<QWidget> window;
    std::function<void()> refreshList;
    std::function<QWidget*()> make;  // for a window made when first opened
  };

  // A window that exists from now on: the workspace watches it show and hide.
  void Adopt(QWidget& window);
  void Adopt(Slot& slot, QWidget* window);
  // Opens the window of that handle, made now if it is not yet, or closes it when it is open.
  void OpenOrClose(std::size_t handle);
  // The help window, made now if it is not yet.
  [[nodiscard]] QWidget* HelpWindow();
  // Puts a window about to show where it was last left, kept on a screen; at fallback when it
  // was never left anywhere.
  void PlaceWindow(QWidget& window, QPoint fallback);
  // Keeps where the window is now, for its next opening.
  void KeepPlace(const QWidget& window);
  // The other windows of the program now on screen: the lists and windows handed over, the help
  // and the mini window.
  [[nodiscard]] std::vector<QWidget*> OpenWindows() const;

  // The remembered work: the file written now, or read and taken at the start.
  void SaveWork();
  void RestoreWork();
  void TakeWork(const calculator::RememberedWork& work);
  void RestoreNextWindow();
  // The file this program writes its work to: work.korvalin, or its own once another took that.
  [[nodiscard]] std::filesystem::path WorkFile() const;

  calculator::TRechner& rechner_;
  // By handle: the lists first, in the order of their Companion, then the windows handed over.
  std::vector<Slot> slots_;
  QPointer<QWidget> helpWindow_;
  std::function<QWidget*()> makeHelp_;
  std::function<void(const QString&)> scrollHelpTo_;
  std::function<void(const QString&)> setHelpVersion_;
  QPointer<QWidget> miniWindow_;
  std::function<void(const QString&)> miniTakeInput_;
  // Set by the calculator's close: the windows that go with the program keep the places they had
  // when it closed (or none, after RegClean), not what their destruction leaves.
  bool closed_ = false;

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
  calculator::FileStamp workStamp_;
  // Where this program keeps its work once another one wrote work.korvalin: a file of its own
  // beside it, so neither overwrites the other. Empty while it shares work.korvalin.
  std::filesystem::path ownWorkFile_;
};

}  // namespace korvalin::app
