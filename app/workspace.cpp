// The windows around the calculator: opening, placing and watching them, the help, the remembered
// work and the worksheet.
#include "app/workspace.hpp"

#include <QDateTime>
#include <QEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <variant>

#include "calculator/definition_writer.hpp"
#include "calculator/rechner.hpp"
#include "calculator/settings_store.hpp"
#include "calculator/window_place.hpp"
#include "calculator/work_file.hpp"
#include "calculator/worksheet.hpp"
#include "engine/definition_files.hpp"
#include "engine/service.hpp"
#include "fields/file_save.hpp"
#include "program_version.hpp"

namespace korvalin::app {
namespace {

using calculator::Companion;
using calculator::RememberedWork;

constexpr QPoint kCompanionOffset(60, 200);
constexpr QPoint kMiniOffset(60, 0);

// The name a file of work is kept under beside file: its name, "." and word, with the time added
// when a file of that name is there already.
std::filesystem::path AsideName(const std::filesystem::path& file, const QString& word) {
  std::filesystem::path aside = file;
  aside += ".";
  aside += word.toStdString();
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
    aside += "-";
    aside += QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
  }
  return aside;
}

QString Shown(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

std::size_t HandleOf(Companion which) { return static_cast<std::size_t>(which); }

}  // namespace

Workspace::Workspace(calculator::TRechner& rechner) : rechner_(rechner), slots_(calculator::kCompanionRows.size()) {
  // The save waits for the handler that changed something to finish, and no longer.
  workTimer_ = new QTimer(this);
  workTimer_->setSingleShot(true);
  workTimer_->setInterval(0);
  connect(workTimer_, &QTimer::timeout, this, &Workspace::SaveWork);
  rechner_.SetWorkspace(this);
}

Workspace::~Workspace() { rechner_.SetWorkspace(nullptr); }

// ---- The windows ----

void Workspace::AttachWindow(Companion which, QWidget* window, std::function<void()> refreshList) {
  AttachWindow(
      which, window == nullptr ? std::function<QWidget*()>() : [window] { return window; }, std::move(refreshList));
  if (window != nullptr) Adopt(slots_[HandleOf(which)], window);
}

void Workspace::AttachWindow(Companion which, std::function<QWidget*()> make, std::function<void()> refreshList) {
  Slot& slot = slots_[HandleOf(which)];
  slot.window = nullptr;
  slot.make = std::move(make);
  slot.refreshList = std::move(refreshList);
  rechner_.EnableWindowItem(HandleOf(which), static_cast<bool>(slot.make));
}

void Workspace::Adopt(QWidget& window) {
  // Closing the calculator ends the program, whichever companion is still open.
  window.setAttribute(Qt::WA_QuitOnClose, false);
  window.installEventFilter(this);
}

void Workspace::Adopt(Slot& slot, QWidget* window) {
  slot.window = window;
  Adopt(*window);
}

std::size_t Workspace::AddWindow(calculator::WindowEntry entry) {
  const std::size_t handle = rechner_.AddWindowItem(entry);
  slots_.resize(std::max(slots_.size(), handle + 1));
  slots_[handle].make = std::move(entry.make);
  return handle;
}

void Workspace::WindowMade(std::size_t handle, QWidget* window) {
  Slot& slot = slots_.at(handle);
  if (!slot.window && window != nullptr) Adopt(slot, window);
}

void Workspace::WindowToggled(std::size_t handle, bool checked) {
  const Slot& slot = slots_.at(handle);
  // The window's own show or hide, or the handler matching item and button to it: nothing to do.
  if ((slot.window && slot.window->isVisible()) == checked) return;
  OpenOrClose(handle);
}

void Workspace::OpenOrClose(std::size_t handle) {
  Slot& slot = slots_.at(handle);
  if (!slot.window && slot.make) {
    QWidget* made = slot.make();
    if (made != nullptr && !slot.window) Adopt(slot, made);
  }
  if (slot.window) {
    if (slot.window->isVisible()) {
      slot.window->close();
    } else {
      PlaceWindow(*slot.window, rechner_.pos() + kCompanionOffset);
      slot.window->show();
      slot.window->raise();
    }
  }
  // The item and the button show what came of it, also when a window refused to close.
  rechner_.ShowWindowOpen(handle, slot.window && slot.window->isVisible());
}

void Workspace::RefreshList(Companion list) {
  // A list not made yet fills itself when it is.
  const Slot& slot = slots_[HandleOf(list)];
  if (slot.window && slot.refreshList) slot.refreshList();
}

bool Workspace::eventFilter(QObject* watched, QEvent* event) {
  // Every window watched keeps the place it is hidden or closed at.
  if (event->type() == QEvent::Hide && !event->spontaneous()) {
    if (const auto* window = qobject_cast<const QWidget*>(watched)) KeepPlace(*window);
  }
  // A companion that shows or hides by any means, its own close box included, is mirrored by
  // its menu item and button. Minimising is a spontaneous hide and leaves them alone.
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous()) {
    for (std::size_t handle = 0; handle < slots_.size(); ++handle) {
      if (slots_[handle].window != watched) continue;
      rechner_.ShowWindowOpen(handle, event->type() == QEvent::Show);
      WorkChanged();
    }
  }
  return QObject::eventFilter(watched, event);
}

std::vector<QWidget*> Workspace::OpenWindows() const {
  std::vector<QWidget*> open;
  for (const Slot& slot : slots_) {
    if (slot.window && slot.window->isVisible()) open.push_back(slot.window);
  }
  for (const QPointer<QWidget>& window : {helpWindow_, miniWindow_}) {
    if (window && window->isVisible()) open.push_back(window);
  }
  return open;
}

// ---- Help and the mini window ----

void Workspace::AttachHelp(QWidget* window, std::function<void(const QString&)> scrollTo,
                           std::function<void(const QString&)> setVersion) {
  AttachHelp(
      window == nullptr ? std::function<QWidget*()>() : [window] { return window; }, std::move(scrollTo),
      std::move(setVersion));
  static_cast<void>(HelpWindow());
}

void Workspace::AttachHelp(std::function<QWidget*()> make, std::function<void(const QString&)> scrollTo,
                           std::function<void(const QString&)> setVersion) {
  helpWindow_ = nullptr;
  makeHelp_ = std::move(make);
  scrollHelpTo_ = std::move(scrollTo);
  setHelpVersion_ = std::move(setVersion);
  rechner_.EnableHelp(static_cast<bool>(makeHelp_));
}

QWidget* Workspace::HelpWindow() {
  if (!helpWindow_ && makeHelp_) {
    helpWindow_ = makeHelp_();
    if (helpWindow_) {
      Adopt(*helpWindow_);
      if (setHelpVersion_) setHelpVersion_(QString::fromLatin1(calculator::kVersionText));
    }
  }
  return helpWindow_;
}

void Workspace::ShowHelpAt(const QString& heading) {
  QWidget* help = HelpWindow();
  if (help == nullptr) return;
  if (!help->isVisible()) PlaceWindow(*help, help->pos());
  help->show();
  help->raise();
  help->activateWindow();
  if (scrollHelpTo_) scrollHelpTo_(heading);
}

void Workspace::CalculatorActivated() {
  // A help window not yet made gets its version when it is.
  if (helpWindow_ && setHelpVersion_) setHelpVersion_(QString::fromLatin1(calculator::kVersionText));
}

void Workspace::AttachMini(QWidget* window, std::function<void(const QString&)> takeInput) {
  miniWindow_ = window;
  miniTakeInput_ = std::move(takeInput);
  rechner_.EnableMini(window != nullptr);
  if (window != nullptr) Adopt(*window);
}

void Workspace::ShowMini() {
  if (!miniWindow_) return;
  rechner_.hide();
  if (miniTakeInput_) miniTakeInput_(rechner_.InputText());
  PlaceWindow(*miniWindow_, rechner_.pos() + kMiniOffset);
  miniWindow_->show();
  miniWindow_->raise();
  miniWindow_->activateWindow();
}

void Workspace::InsertIntoInputLine(const QString& text) { rechner_.InsertIntoInputLine(text); }

// ---- Placement ----

void Workspace::PlaceWindow(QWidget& window, QPoint fallback) {
  const std::unique_ptr<QSettings> settings = rechner_.OpenSettings();
  if (const std::optional<QRect> place = calculator::LoadWindowPlace(*settings, window.objectName())) {
    window.setGeometry(calculator::OntoAScreen(*place, calculator::ScreenAreas()));
  } else {
    window.move(fallback);
  }
}

void Workspace::KeepPlace(const QWidget& window) {
  if (closed_) return;
  const std::unique_ptr<QSettings> settings = rechner_.OpenSettings();
  calculator::SaveWindowPlace(*settings, window.objectName(), window.geometry());
}

bool Workspace::PlotShown(const QString& window) const {
  const std::unique_ptr<QSettings> settings = rechner_.OpenSettings();
  return calculator::LoadPlotShown(*settings, window);
}

void Workspace::RememberPlotShown(const QString& window, bool shown) {
  const std::unique_ptr<QSettings> settings = rechner_.OpenSettings();
  calculator::SavePlotShown(*settings, window, shown);
}

// ---- The calculator's start and close ----

void Workspace::CalculatorShown() { closed_ = false; }

bool Workspace::OtherWindowsOpen() const { return !OpenWindows().empty(); }

void Workspace::CalculatorClosing() {
  if (!rechner_.RemembersWork()) return;
  FinishRestoringWork();
  workTimer_->stop();
  SaveWork();
}

void Workspace::CalculatorClosed(bool settingsKept) {
  if (settingsKept) {
    const std::unique_ptr<QSettings> settings = rechner_.OpenSettings();
    for (const QWidget* window : OpenWindows()) {
      calculator::SaveWindowPlace(*settings, window->objectName(), window->geometry());
    }
  }
  closed_ = true;
}

// ---- Remembered work ----

void Workspace::AttachWork(WorkHooks hooks) {
  workHooks_ = std::move(hooks);
  if (rechner_.RemembersWork()) RestoreWork();
}

void Workspace::WorkChanged() {
  if (rechner_.RemembersWork() && !restoringWork_ && !closed_) workTimer_->start();
}

void Workspace::RememberWorkSwitched(bool on) {
  if (on) {
    SaveWork();
  } else {
    // Off means nothing is kept: what was remembered goes too.
    std::error_code ignored;
    std::filesystem::remove(WorkFile(), ignored);
  }
}

std::filesystem::path Workspace::WorkFile() const {
  return ownWorkFile_.empty() ? DataFolder() / calculator::kWorkFile : ownWorkFile_;
}

void Workspace::SaveWork() {
  // A save before every window is back would forget the windows still waiting.
  if (!rechner_.RemembersWork() || restoringWork_) return;
  RememberedWork work;
  rechner_.WriteWork(work);
  for (std::size_t handle = 0; handle < slots_.size(); ++handle) {
    const Slot& slot = slots_[handle];
    if (slot.window && slot.window->isVisible()) work.openWindows << rechner_.WindowItemName(handle);
  }
  if (helpWindow_ && helpWindow_->isVisible()) work.openWindows << rechner_.HelpItemName();
  if (workHooks_.collect) work.windows = workHooks_.collect();

  if (ownWorkFile_.empty()) {
    // Another Korvalin with its work remembered wrote the file since this one read or wrote it:
    // it keeps the file, and this one goes on in a file of its own, said once.
    const std::filesystem::path shared = DataFolder() / calculator::kWorkFile;
    const std::optional<QByteArray> onDisk = calculator::ReadWholeFile(shared);
    if (onDisk && calculator::StampOf(onDisk) != workStamp_) {
      ownWorkFile_ = AsideName(shared, QStringLiteral("other-instance"));
      rechner_.statusBar()->showMessage(
          QStringLiteral("Another Korvalin wrote its work to %1 since this one read it; this "
                         "window's work is kept in %2 from now on.")
              .arg(Shown(shared), Shown(ownWorkFile_)));
    }
  }
  const std::filesystem::path file = WorkFile();
  const QByteArray bytes = WorkFileBytes(work);
  if (const std::optional<calculator::SaveFailure> failure = calculator::SaveDefinitionFile(file, bytes)) {
    if (!workSaveFailed_) {
      rechner_.statusBar()->showMessage(QStringLiteral("Your work is not remembered: ") +
                                        calculator::SaveFailedMessage(file, *failure));
    }
    workSaveFailed_ = true;
    return;
  }
  workStamp_ = calculator::StampOf(bytes);
  workSaveFailed_ = false;
}

void Workspace::RestoreWork() {
  using calculator::ReadRefusal;
  using calculator::WorkFault;
  const std::filesystem::path file = DataFolder() / calculator::kWorkFile;
  calculator::RemoveLeftoverTemporaries(file);
  std::error_code error;
  const std::variant<QByteArray, ReadRefusal> bytes = calculator::ReadRegularFile(file);
  if (bytes == std::variant<QByteArray, ReadRefusal>(ReadRefusal::Missing)) return;
  if (const auto* content = std::get_if<QByteArray>(&bytes)) workStamp_ = calculator::StampOf(*content);
  const std::variant<RememberedWork, WorkFault> read = std::holds_alternative<QByteArray>(bytes)
                                                           ? calculator::ReadWorkFile(std::get<QByteArray>(bytes))
                                                           : calculator::WorkFaultOf(std::get<ReadRefusal>(bytes));
  if (const auto* work = std::get_if<RememberedWork>(&read)) {
    TakeWork(*work);
    return;
  }
  // Moved aside, not removed: the user or a newer Korvalin may still want it. An earlier file of
  // the same fault keeps its name; this one gets the time in its own.
  const WorkFault fault = std::get<WorkFault>(read);
  const std::filesystem::path aside = AsideName(file, calculator::WorkFaultWord(fault));
  std::filesystem::rename(file, aside, error);
  if (!error) workStamp_ = {};  // the next save makes a new file; a file that stayed is overwritten as it was
  const QString movedTo = error ? QStringLiteral("nowhere (it stays %1)").arg(Shown(file)) : Shown(aside);
  rechner_.statusBar()->showMessage(calculator::WorkFaultMessage(fault, movedTo));
}

void Workspace::TakeWork(const RememberedWork& work) {
  restoringWork_ = true;
  rechner_.TakeWork(work);

  // The windows follow, each its own step: replaying a window's work and showing a window are
  // what takes the time of a remembered start.
  for (auto part = work.windows.begin(); part != work.windows.end(); ++part) {
    pendingRestore_.push_back([this, one = QJsonObject{{part.key(), part.value()}}] {
      if (workHooks_.restore) skippedWork_ << workHooks_.restore(one);
    });
  }
  for (std::size_t handle = 0; handle < slots_.size(); ++handle) {
    if (!work.openWindows.contains(rechner_.WindowItemName(handle))) continue;
    pendingRestore_.push_back([this, handle] {
      const Slot& slot = slots_[handle];
      if (!(slot.window && slot.window->isVisible())) OpenOrClose(handle);
    });
  }
  if (work.openWindows.contains(rechner_.HelpItemName()) && makeHelp_) {
    pendingRestore_.push_back([this] { rechner_.Info1Click(); });
  }
  if (pendingRestore_.empty()) {
    restoringWork_ = false;
    return;
  }
  QTimer::singleShot(0, this, &Workspace::RestoreNextWindow);
}

void Workspace::RestoreNextWindow() {
  if (pendingRestore_.empty()) return;
  const std::function<void()> step = std::move(pendingRestore_.front());
  pendingRestore_.pop_front();
  step();
  if (!pendingRestore_.empty()) {
    QTimer::singleShot(0, this, &Workspace::RestoreNextWindow);
    return;
  }
  restoringWork_ = false;
  if (!skippedWork_.isEmpty()) {
    rechner_.statusBar()->showMessage(
        QStringLiteral("Remembered work: %1; it was left out.").arg(skippedWork_.join(QStringLiteral("; "))));
    skippedWork_.clear();
  }
  // Whatever the user did while the windows came back is kept now.
  WorkChanged();
}

void Workspace::FinishRestoringWork() {
  while (!pendingRestore_.empty()) RestoreNextWindow();
}

// ---- Worksheet ----

void Workspace::ExportWorksheet() {
  const calculator::Dialogs& dialogs = rechner_.Asks();
  if (!dialogs.askSaveFile) return;
  const QString path = dialogs.askSaveFile(&rechner_, calculator::SuggestedWorksheetPath(QDate::currentDate()));
  if (path.isEmpty()) return;
  if (const QString failure = WriteWorksheet(path); !failure.isEmpty()) dialogs.reportError(&rechner_, failure);
}

QString Workspace::WriteWorksheet(const QString& path) {
  const auto texts = [](const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list;
  };
  QStringList failures;
  QString stem = path;
  if (stem.endsWith(QLatin1String(".md"), Qt::CaseInsensitive)) stem.chop(3);
  calculator::WorksheetContent content{
      .at = QDateTime::currentDateTime(),
      .version = QString::fromLatin1(kProgramVersion),
      .history = rechner_.HistoryRows(),
      .variables = texts(VariableFileLines(rechner_.CalculatorEngine())),
      .functions = texts(FunctionFileLines(rechner_.CalculatorEngine())),
      .windows = workHooks_.worksheet ? workHooks_.worksheet(stem, failures) : QString()};
  const QByteArray bytes = WorksheetMarkdown(content).toUtf8();
  if (const std::optional<calculator::SaveFailure> failure = fields::SaveWholeFile(path, bytes)) {
    failures.prepend(QStringLiteral("The worksheet %1 was not written: %2.").arg(path, failure->reason));
  }
  return failures.join(QLatin1Char('\n'));
}

}  // namespace korvalin::app
