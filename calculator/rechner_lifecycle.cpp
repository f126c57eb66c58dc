// The calculator window's start, activation and close, and the definition files it reads and writes.
#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "calculator/definition_merge.hpp"
#include "calculator/definition_writer.hpp"
#include "calculator/rechner.hpp"
#include "calculator/result_preview.hpp"
#include "calculator/tool_icons.hpp"
#include "calculator/window_place.hpp"
#include "calculator/work_file.hpp"
#include "engine/definition_files.hpp"
#include "engine/service.hpp"

namespace korvalin::calculator {
namespace {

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

bool TRechner::WriteSettings() {
  const ValueOutcome clean = engine_.EvaluateToValue("RegClean");
  if (clean.code == ErrorCode::Ok && clean.value == kMaintenanceNumber) {
    CleanRegistry();
    return false;
  }
  const std::unique_ptr<QSettings> settings = openSettings_();
  SaveSettings(*settings, ResultFormat, AutoMarker1->isChecked());
  SaveWindowPlace(*settings, objectName(), geometry());
  return true;
}

std::unique_ptr<QSettings> TRechner::OpenSettings() const { return openSettings_(); }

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
  if (workspace_ != nullptr) workspace_->CalculatorActivated();
  if (ShowHelpOnActivate) {
    ShowHelpOnActivate = false;
    ShowHelpAt(QStringLiteral("GENERAL"));
  }
  FitWidthToToolBar();
}

void TRechner::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (workspace_ != nullptr) workspace_->CalculatorShown();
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

bool TRechner::FormCloseQuery() {
  if (workspace_ == nullptr || !workspace_->OtherWindowsOpen()) return true;
  return dialogs_.confirm(this, QStringLiteral("There are other Korvalin windows open. Do you really want to quit?"));
}

void TRechner::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  if (workspace_ != nullptr) workspace_->CalculatorClosing();
  const bool kept = WriteSettings();
  if (workspace_ != nullptr) workspace_->CalculatorClosed(kept);
  event->accept();
}

// ---- Remembered work: the calculator's own part ----

void TRechner::RememberWork1Click(bool on) {
  {
    const std::unique_ptr<QSettings> settings = openSettings_();
    SaveRememberWork(*settings, on);
  }
  if (workspace_ != nullptr) workspace_->RememberWorkSwitched(on);
}

void TRechner::ExportWorksheet1Click() {
  if (workspace_ != nullptr) workspace_->ExportWorksheet();
}

void TRechner::WriteWork(RememberedWork& work) const {
  const int first = std::max(0, ListBox1->count() - kRememberedHistoryLines);
  for (int row = first; row < ListBox1->count(); ++row) work.history << ListBox1->item(row)->text();
  work.input = Edit1->text();
  work.degree = SpeedButton7->isChecked();
  work.resultFormat = ResultFormat;
  work.definitions = UnsavedDefinitions();
}

void TRechner::TakeWork(const RememberedWork& work) {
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
