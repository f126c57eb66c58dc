// The calculator window's start, activation and close, and the definition files it reads and writes.
#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <variant>

#include "calculator/definition_merge.hpp"
#include "calculator/definition_writer.hpp"
#include "calculator/rechner.hpp"
#include "calculator/result_preview.hpp"
#include "calculator/tool_icons.hpp"
#include "calculator/window_place.hpp"
#include "calculator/work_file.hpp"
#include "calculator/worksheet.hpp"
#include "engine/definition_files.hpp"
#include "engine/service.hpp"
#include "program_version.hpp"

namespace korvalin::calculator {
namespace {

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

std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

// ---- Start, activation and close ----

void TRechner::ReloadFunctions() {
  Edit1->selectAll();
  const std::filesystem::path folder = DataFolder();
  for (const char* name : {kFunctionFile, kVariableFile}) {
    const std::filesystem::path file = folder / name;
    RemoveLeftoverTemporaries(file);
    // Taken before the file runs: a change by another program after this moment is noticed at the save.
    knownFiles_[name] = StampOf(ReadWholeFile(file));
    if (ExecuteDefinitionFile(engine_, file) == LoadResult::ReadError)
      dialogs_.reportError(this, FileErrorMessage(file));
  }
  savedDefinitions_[kFunctionFile] = Sorted(FunctionFileLines());
  savedDefinitions_[kVariableFile] = Sorted(VariableFileLines());
}

void TRechner::ReadSettings() {
  const std::unique_ptr<QSettings> settings = openSettings_();
  const StartSettings start = LoadSettings(*settings);
  ShowHelpOnActivate = start.showHelp;
  ResultFormat = start.resultFormat;
  AutoMarker1->setChecked(start.autoselect);
  {
    // As stored, without storing it again.
    const QSignalBlocker quiet(Preview1);
    Preview1->setChecked(LoadPreviewShown(*settings));
  }
  // Empty until the line changes: the start text is no calculation.
  preview_->setVisible(Preview1->isChecked());
  RememberWork1->setChecked(LoadRememberWork(*settings));
  if (ResultFormat >= 0 && ResultFormat < static_cast<std::int32_t>(formatItems_.size())) {
    formatItems_[static_cast<std::size_t>(ResultFormat)]->setChecked(true);
  }
  if (const std::optional<QRect> place = LoadWindowPlace(*settings, objectName())) {
    setGeometry(OntoAScreen(*place, ScreenAreas()));
  }
}

void TRechner::WriteSettings() {
  const ValueOutcome clean = engine_.EvaluateToValue("RegClean");
  if (clean.code == ErrorCode::Ok && clean.value == kMaintenanceNumber) {
    CleanRegistry();
    return;
  }
  const std::unique_ptr<QSettings> settings = openSettings_();
  SaveSettings(*settings, ResultFormat, AutoMarker1->isChecked());
  SaveWindowPlace(*settings, objectName(), geometry());
  for (const QWidget* window : OpenWindows()) SaveWindowPlace(*settings, window->objectName(), window->geometry());
}

void TRechner::PlaceWindow(QWidget& window, QPoint fallback) {
  const std::unique_ptr<QSettings> settings = openSettings_();
  if (const std::optional<QRect> place = LoadWindowPlace(*settings, window.objectName())) {
    window.setGeometry(OntoAScreen(*place, ScreenAreas()));
  } else {
    window.move(fallback);
  }
}

void TRechner::KeepPlace(const QWidget& window) {
  if (closed_) return;
  const std::unique_ptr<QSettings> settings = openSettings_();
  SaveWindowPlace(*settings, window.objectName(), window.geometry());
}

bool TRechner::PlotShown(const QString& window) const {
  const std::unique_ptr<QSettings> settings = openSettings_();
  return LoadPlotShown(*settings, window);
}

void TRechner::RememberPlotShown(const QString& window, bool shown) {
  const std::unique_ptr<QSettings> settings = openSettings_();
  SavePlotShown(*settings, window, shown);
}

std::optional<NumberFormat> TRechner::PreviewFormat() const {
  if (!Preview1->isChecked()) return std::nullopt;
  return static_cast<NumberFormat>(ResultFormat);
}

void TRechner::PreviewToggled(bool shown) {
  const std::unique_ptr<QSettings> settings = openSettings_();
  SavePreviewShown(*settings, shown);
  preview_->Refresh();
}

void TRechner::CleanRegistry() {
  const std::unique_ptr<QSettings> settings = openSettings_();
  EraseSettings(*settings);
}

void TRechner::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TRechner::FormActivate() {
  // A help window not yet made gets its version when it is.
  if (helpWindow_ && setHelpVersion_) setHelpVersion_(QString::fromLatin1(kVersionText));
  if (ShowHelpOnActivate) {
    ShowHelpOnActivate = false;
    ShowHelpAt(QStringLiteral("GENERAL"));
  }
  FitWidthToToolBar();
}

void TRechner::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  closed_ = false;
  // Also on showing: a desktop without a window manager never activates the window.
  if (!event->spontaneous()) FitWidthToToolBar();
}

void TRechner::FitWidthToToolBar() {
  // The window is exactly as wide as its tool bar (or its menu, should that be wider), so no
  // button is ever folded away.
  ToolBar1->setMinimumHeight(ToolImageSize(ToolImage::Degree).height() + 12);
  const int toolBarRight = ToolBar1->geometry().left() + ToolBar1->sizeHint().width();
  const int width = std::max(toolBarRight, menuBar()->sizeHint().width()) + 3;
  setMinimumWidth(width);
  resize(width, height());
}

std::vector<QWidget*> TRechner::OpenWindows() const {
  std::vector<QWidget*> open;
  for (const CompanionSlot& slot : companions_) {
    if (slot.window && slot.window->isVisible()) open.push_back(slot.window);
  }
  for (const QPointer<QWidget>& window : {helpWindow_, miniWindow_}) {
    if (window && window->isVisible()) open.push_back(window);
  }
  return open;
}

bool TRechner::FormCloseQuery() {
  if (OpenWindows().empty()) return true;
  return dialogs_.confirm(this, QStringLiteral("There are other Korvalin windows open. Do you really want to quit?"));
}

void TRechner::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  if (RememberWork1->isChecked()) {
    FinishRestoringWork();
    workTimer_->stop();
    SaveWork();
  }
  WriteSettings();
  closed_ = true;
  event->accept();
}

// ---- Remembered work ----

void TRechner::AttachWork(WorkHooks hooks) {
  workHooks_ = std::move(hooks);
  if (RememberWork1->isChecked()) RestoreWork();
}

void TRechner::WorkChanged() {
  if (RememberWork1->isChecked() && !restoringWork_ && !closed_) workTimer_->start();
}

void TRechner::RememberWork1Click(bool on) {
  {
    const std::unique_ptr<QSettings> settings = openSettings_();
    SaveRememberWork(*settings, on);
  }
  if (on) {
    SaveWork();
  } else {
    // Off means nothing is kept: what was remembered goes too.
    std::error_code ignored;
    std::filesystem::remove(WorkFile(), ignored);
  }
}

std::filesystem::path TRechner::WorkFile() const {
  return ownWorkFile_.empty() ? DataFolder() / kWorkFile : ownWorkFile_;
}

void TRechner::SaveWork() {
  // A save before every window is back would forget the windows still waiting.
  if (!RememberWork1->isChecked() || restoringWork_) return;
  RememberedWork work;
  const int first = std::max(0, ListBox1->count() - kRememberedHistoryLines);
  for (int row = first; row < ListBox1->count(); ++row) work.history << ListBox1->item(row)->text();
  work.input = Edit1->text();
  work.degree = SpeedButton7->isChecked();
  work.resultFormat = ResultFormat;
  for (const CompanionSlot& slot : companions_) {
    if (slot.window && slot.window->isVisible()) work.openWindows << slot.item->objectName();
  }
  if (helpWindow_ && helpWindow_->isVisible()) work.openWindows << Info1->objectName();
  if (workHooks_.collect) work.windows = workHooks_.collect();
  work.definitions = UnsavedDefinitions();

  if (ownWorkFile_.empty()) {
    // Another Korvalin with its work remembered wrote the file since this one read or wrote it:
    // it keeps the file, and this one goes on in a file of its own, said once.
    const std::filesystem::path shared = DataFolder() / kWorkFile;
    const std::optional<QByteArray> onDisk = ReadWholeFile(shared);
    if (onDisk && StampOf(onDisk) != workStamp_) {
      ownWorkFile_ = AsideName(shared, QStringLiteral("other-instance"));
      statusBar()->showMessage(QStringLiteral("Another Korvalin wrote its work to %1 since this one read it; this "
                                              "window's work is kept in %2 from now on.")
                                   .arg(Shown(shared), Shown(ownWorkFile_)));
    }
  }
  const std::filesystem::path file = WorkFile();
  const QByteArray bytes = WorkFileBytes(work);
  if (const std::optional<SaveFailure> failure = SaveDefinitionFile(file, bytes)) {
    if (!workSaveFailed_) {
      statusBar()->showMessage(QStringLiteral("Your work is not remembered: ") + SaveFailedMessage(file, *failure));
    }
    workSaveFailed_ = true;
    return;
  }
  workStamp_ = StampOf(bytes);
  workSaveFailed_ = false;
}

void TRechner::RestoreWork() {
  const std::filesystem::path file = DataFolder() / kWorkFile;
  RemoveLeftoverTemporaries(file);
  std::error_code error;
  const std::variant<QByteArray, ReadRefusal> bytes = ReadRegularFile(file);
  if (bytes == std::variant<QByteArray, ReadRefusal>(ReadRefusal::Missing)) return;
  if (const auto* content = std::get_if<QByteArray>(&bytes)) workStamp_ = StampOf(*content);
  const std::variant<RememberedWork, WorkFault> read = std::holds_alternative<QByteArray>(bytes)
                                                           ? ReadWorkFile(std::get<QByteArray>(bytes))
                                                           : WorkFaultOf(std::get<ReadRefusal>(bytes));
  if (const auto* work = std::get_if<RememberedWork>(&read)) {
    TakeWork(*work);
    return;
  }
  // Moved aside, not removed: the user or a newer Korvalin may still want it. An earlier file of
  // the same fault keeps its name; this one gets the time in its own.
  const WorkFault fault = std::get<WorkFault>(read);
  const std::filesystem::path aside = AsideName(file, WorkFaultWord(fault));
  std::filesystem::rename(file, aside, error);
  if (!error) workStamp_ = {};  // the next save makes a new file; a file that stayed is overwritten as it was
  const QString movedTo = error
                              ? QStringLiteral("nowhere (it stays %1)").arg(QString::fromStdU16String(file.u16string()))
                              : QString::fromStdU16String(aside.u16string());
  statusBar()->showMessage(WorkFaultMessage(fault, movedTo));
}

void TRechner::TakeWork(const RememberedWork& work) {
  restoringWork_ = true;
  if (!work.definitions.isEmpty()) {
    // Run as the definition files are, in radians whatever the remembered mode, after them.
    const AngleMode userMode = CurrentAngleMode();
    SetAngleMode(AngleMode::Radian);
    for (const QString& line : work.definitions) (void)EvaluateToValue(line.toStdString());
    SetAngleMode(userMode);
    for (const Companion list : {Companion::Functions, Companion::Variables}) RefreshList(list);
  }
  ListBox1->clear();
  ListBox1->addItems(work.history);
  Edit1->setText(work.input);
  CurrentExpression = work.input;
  (work.degree ? SpeedButton7 : SpeedButton8)->setChecked(true);
  if (work.resultFormat >= 0 && work.resultFormat < static_cast<std::int32_t>(formatItems_.size())) {
    // Taken before the item is checked, so checking it reformats nothing.
    ResultFormat = work.resultFormat;
    formatItems_[static_cast<std::size_t>(ResultFormat)]->setChecked(true);
  }
  ScrollHistoryToEnd();

  // The windows follow, each its own step: replaying a window's work and showing a window are
  // what takes the time of a remembered start.
  for (auto part = work.windows.begin(); part != work.windows.end(); ++part) {
    pendingRestore_.push_back([this, one = QJsonObject{{part.key(), part.value()}}] {
      if (workHooks_.restore) skippedWork_ << workHooks_.restore(one);
    });
  }
  for (std::size_t index = 0; index < companions_.size(); ++index) {
    if (!work.openWindows.contains(companions_[index].item->objectName())) continue;
    pendingRestore_.push_back([this, index] {
      const CompanionSlot& slot = companions_[index];
      if (!(slot.window && slot.window->isVisible())) CompanionClick(index);
    });
  }
  if (work.openWindows.contains(Info1->objectName()) && makeHelp_) {
    pendingRestore_.push_back([this] { Info1Click(); });
  }
  if (pendingRestore_.empty()) {
    restoringWork_ = false;
    return;
  }
  QTimer::singleShot(0, this, &TRechner::RestoreNextWindow);
}

void TRechner::RestoreNextWindow() {
  if (pendingRestore_.empty()) return;
  const std::function<void()> step = std::move(pendingRestore_.front());
  pendingRestore_.pop_front();
  step();
  if (!pendingRestore_.empty()) {
    QTimer::singleShot(0, this, &TRechner::RestoreNextWindow);
    return;
  }
  restoringWork_ = false;
  if (!skippedWork_.isEmpty()) {
    statusBar()->showMessage(
        QStringLiteral("Remembered work: %1; it was left out.").arg(skippedWork_.join(QStringLiteral("; "))));
    skippedWork_.clear();
  }
  // Whatever the user did while the windows came back is kept now.
  WorkChanged();
}

void TRechner::FinishRestoringWork() {
  while (!pendingRestore_.empty()) RestoreNextWindow();
}

// ---- Worksheet ----

void TRechner::ExportWorksheet1Click() {
  if (!dialogs_.askSaveFile) return;
  const QString path = dialogs_.askSaveFile(this, SuggestedWorksheetPath(QDate::currentDate()));
  if (path.isEmpty()) return;
  if (const QString failure = WriteWorksheet(path); !failure.isEmpty()) dialogs_.reportError(this, failure);
}

QString TRechner::WriteWorksheet(const QString& path) {
  const auto texts = [](const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list;
  };
  QStringList failures;
  QString stem = path;
  if (stem.endsWith(QLatin1String(".md"), Qt::CaseInsensitive)) stem.chop(3);
  WorksheetContent content{.at = QDateTime::currentDateTime(),
                           .version = QString::fromLatin1(kProgramVersion),
                           .history = HistoryRows(),
                           .variables = texts(VariableFileLines(engine_)),
                           .functions = texts(FunctionFileLines(engine_)),
                           .windows = workHooks_.worksheet ? workHooks_.worksheet(stem, failures) : QString()};
  const QByteArray bytes = WorksheetMarkdown(content).toUtf8();
  if (const std::optional<SaveFailure> failure = fields::SaveWholeFile(path, bytes)) {
    failures.prepend(QStringLiteral("The worksheet %1 was not written: %2.").arg(path, failure->reason));
  }
  return failures.join(QLatin1Char('\n'));
}

// ---- Definition files ----

void TRechner::SaveFunctionFile() { SaveDefinitions(kFunctionFile, FunctionFileLines(engine_)); }

void TRechner::SaveVariableFile() { SaveDefinitions(kVariableFile, VariableFileLines(engine_)); }

void TRechner::SaveDefinitions(const char* fileName, std::vector<std::string> lines) {
  const std::filesystem::path file = DataFolder() / fileName;
  const std::optional<QByteArray> onDisk = ReadWholeFile(file);
  if (StampOf(onDisk) != knownFiles_[fileName] && !SettleChangedFile(fileName, onDisk, lines)) return;
  const QByteArray content = DefinitionFileBytes(lines);
  if (const std::optional<SaveFailure> failure = SaveDefinitionFile(file, content)) {
    dialogs_.reportError(this, SaveFailedMessage(file, *failure));
    return;
  }
  knownFiles_[fileName] = StampOf(content);
  savedDefinitions_[fileName] =
      Sorted(fileName == std::string_view(kFunctionFile) ? FunctionFileLines() : VariableFileLines());
  WorkChanged();
}

QStringList TRechner::UnsavedDefinitions() const {
  QStringList unsaved;
  const auto add = [&](const char* fileName, std::vector<std::string> lines, bool newestFirst) {
    if (newestFirst) std::reverse(lines.begin(), lines.end());
    const auto saved = savedDefinitions_.find(fileName);
    for (const std::string& line : lines) {
      if (saved == savedDefinitions_.end() || !std::binary_search(saved->second.begin(), saved->second.end(), line)) {
        unsaved << QString::fromStdString(line);
      }
    }
  };
  add(kFunctionFile, FunctionFileLines(), true);
  add(kVariableFile, VariableFileLines(), false);
  return unsaved;
}

bool TRechner::SettleChangedFile(const char* fileName, const std::optional<QByteArray>& onDisk,
                                 std::vector<std::string>& lines) {
  const QString question =
      QStringLiteral("%1 was changed by another program since Korvalin last read or saved it.").arg(fileName);
  switch (dialogs_.askChangedFile(this, question)) {
    case ChangedFileChoice::Cancel:
      return false;
    case ChangedFileChoice::Overwrite:
      return true;
    case ChangedFileChoice::KeepBoth:
      break;
  }
  const std::vector<std::string> theirs = LinesOnlyInFile(lines, FileLines(onDisk.value_or(QByteArray())));
  // Run as at a start, in radians whatever the user's mode, so the tables hold them too, with
  // the values a start gives them, and the next save keeps them.
  const AngleMode userMode = engine_.Angle();
  engine_.SetAngleMode(AngleMode::Radian);
  for (const std::string& line : theirs) (void)engine_.EvaluateToValue(line);
  engine_.SetAngleMode(userMode);
  lines.insert(lines.end(), theirs.begin(), theirs.end());
  for (const Companion list : {Companion::Functions, Companion::Variables}) RefreshList(list);
  return true;
}

}  // namespace korvalin::calculator
