// Wiring of the windows around the calculator, each made when it is first needed.
#include "app/program_windows.hpp"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "fields/drawn_icon.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_worksheet.hpp"
#include "physics/laser_names.hpp"

namespace korvalin::app {
namespace {

QString Latin1(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

ProgramWindows::ProgramWindows(calculator::TRechner& rechner, Workspace& workspace)
    : rechner_(rechner),
      workspace_(workspace),
      link_(workspace),
      mini_(rechner),
      optics_(optics::OpticsWindowRows().size()) {
  using calculator::Companion;
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    calculator::WindowEntry entry{
        .menuName = Latin1(row.menuName),
        .menuCaption = Latin1(row.menuCaption),
        .menuPosition = row.menuPosition,
        .buttonName = Latin1(row.buttonName),
        .buttonHint = Latin1(row.buttonHint),
        .icon = row.icon != nullptr ? fields::DrawnIcon(row.icon) : QIcon(),
        .make = [this, &row]() -> QWidget* { return &Optics(row); },
    };
    handles_.push_back(workspace.AddWindow(std::move(entry)));
  }
  workspace.AttachHelp([this]() -> QWidget* { return &Help(); },
                       [this](const QString& heading) { Help().ScrollTo(heading); },
                       [this](const QString& version) { Help().SetVersion(version); });
  workspace.AttachWindow(
      Companion::Functions, [this]() -> QWidget* { return &Functions(); }, [this] { functions_->RefreshList(); });
  workspace.AttachWindow(
      Companion::Variables, [this]() -> QWidget* { return &Variables(); }, [this] { variables_->RefreshList(); });
  workspace.AttachMini(&mini_, [this](const QString& text) { mini_.TakeInput(text); });
  // The calculator line reads the laser, whichever window changed it.
  ProvideLaser();
  static_cast<void>(laser_.Listen([this](const void*) { ProvideLaser(); }));
  // Last: restoring remembered work may open any of the windows above.
  workspace.AttachWork(
      {.collect = [this] { return CollectWork(); },
       .restore = [this](const QJsonObject& parts) { return RestoreWork(parts); },
       .worksheet = [this](const QString& stem, QStringList& failures) { return WorksheetSections(stem, failures); }});
}

QString ProgramWindows::WorksheetSections(const QString& stem, QStringList& failures) {
  QString sections;
  const auto rows = optics::OpticsWindowRows();
  const bool followed = std::ranges::any_of(optics_, [](const std::unique_ptr<fields::OpticsWindow>& window) {
    return window && window->isVisible() && window->FollowsLaser();
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The laser a window on the sheet follows is on the sheet too, its window open or not.
    const bool laser = followed && std::string_view(rows[i].name) == "laser";
    if (laser && !optics_[i]) static_cast<void>(Optics(rows[i]));
    if (optics_[i] && (optics_[i]->isVisible() || laser)) {
      sections += fields::WindowWorksheetSection(*optics_[i], Latin1(rows[i].name), stem, failures);
    }
  }
  return sections;
}

QJsonObject ProgramWindows::CollectWork() const {
  QJsonObject parts;
  const auto rows = optics::OpticsWindowRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!optics_[i]) continue;
    QJsonArray steps;
    for (const fields::WorkStep& step : optics_[i]->Work().Steps()) {
      steps.append(QJsonArray{QString::fromStdString(step.target), QString::fromStdString(step.value)});
    }
    parts.insert(Latin1(rows[i].name), steps);
  }
  return parts;
}

QStringList ProgramWindows::RestoreWork(const QJsonObject& parts) {
  QStringList skipped;
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    const optics::OpticsWindowRow* row = optics::FindOpticsWindow(part.key().toStdString());
    if (row == nullptr || !part.value().isArray()) continue;
    std::vector<fields::WorkStep> steps;
    for (const QJsonValue& step : part.value().toArray()) {
      const QJsonArray pair = step.toArray();
      if (pair.size() != 2 || !pair[0].isString() || !pair[1].isString()) continue;
      steps.push_back({pair[0].toString().toStdString(), pair[1].toString().toStdString()});
    }
    skipped << Optics(*row).ReplayWork(steps);
  }
  return skipped;
}

ProgramWindows::~ProgramWindows() { rechner_.CalculatorEngine().ClearProvided(physics::kLaserPrefix); }

void ProgramWindows::ProvideLaser() {
  fields::ProvideLaser(rechner_.CalculatorEngine(), laser_.Model());
  if (variables_) variables_->RefreshList();
}

fields::OpticsWindow& ProgramWindows::Optics(const optics::OpticsWindowRow& row) {
  const auto rows = optics::OpticsWindowRows();
  const auto index = static_cast<std::size_t>(&row - rows.data());
  std::unique_ptr<fields::OpticsWindow>& window = optics_.at(index);
  if (!window) {
    window = row.create(fields::WindowContext{
        .engine = &rechner_.CalculatorEngine(), .link = &link_, .indexDialog = &indexDialog_, .laser = &laser_});
    workspace_.WindowMade(handles_.at(index), window.get());
  }
  return *window;
}

fields::OpticsWindow* ProgramWindows::OpticsIfMade(std::string_view name) const {
  const auto rows = optics::OpticsWindowRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].name == name) return optics_[i].get();
  }
  return nullptr;
}

calculator::TForm3& ProgramWindows::Functions() {
  if (!functions_) {
    functions_ = std::make_unique<calculator::TForm3>(rechner_);
    workspace_.WindowMade(static_cast<std::size_t>(calculator::Companion::Functions), functions_.get());
  }
  return *functions_;
}

calculator::TForm4& ProgramWindows::Variables() {
  if (!variables_) {
    variables_ = std::make_unique<calculator::TForm4>(rechner_);
    workspace_.WindowMade(static_cast<std::size_t>(calculator::Companion::Variables), variables_.get());
  }
  return *variables_;
}

calculator::TForm2& ProgramWindows::Help() {
  if (!help_) help_ = std::make_unique<calculator::TForm2>(optics::OpticsWindowHelp());
  return *help_;
}

}  // namespace korvalin::app
