// How an optics window follows the run's laser: the "follow the laser" item, the laser's values
// taken into the linked fields as one change, and the fields' values given back after a commit.
#include <QAction>
#include <QFont>
#include <QLineEdit>
#include <QMenuBar>
#include <vector>

#include "fields/core/shared_laser.hpp"
#include "fields/optics_window.hpp"

namespace korvalin::fields {
namespace {

const QString kFollows = QStringLiteral("follows the laser");
const QString kFieldHint = QStringLiteral(" (follows the laser)");

}  // namespace

void OpticsWindow::CreateFollowItem(SharedLaser* laser, std::span<const LaserLink> links) {
  laser_ = laser;
  laserLinks_ = links;
  followItem_ = menuBar()->addAction(QStringLiteral("follow the laser"));
  followItem_->setObjectName(QStringLiteral("FollowLaserItem"));
  followItem_->setCheckable(true);
  followItem_->setChecked(false);
  followItem_->setToolTip(
      QStringLiteral("Take the wavelength, pulses and beam from the laser window, and give them back"));
  followItem_->setEnabled(laser_ != nullptr && model_ != nullptr);
  connect(followItem_, &QAction::toggled, this, [this](bool on) {
    NoteWork("follow", on ? "on" : "off");
    if (on) {
      TakeLaser();
    } else {
      MarkFollowing();
    }
  });
  if (laser_ == nullptr) return;
  laserListener_ = laser_->Listen([this](const void* source) {
    if (source != this && FollowsLaser()) TakeLaser();
  });
}

void OpticsWindow::SetFollowLaser(bool on) {
  if (followItem_ != nullptr && followItem_->isEnabled()) followItem_->setChecked(on);
}

void OpticsWindow::TakeLaser() {
  if (laser_ == nullptr || model_ == nullptr) return;
  std::vector<std::pair<int, double>> values;
  for (const LaserLink& link : laserLinks_) {
    const std::optional<double> value = laser_->Model().FieldValue(link.laserField);
    // A quantity the laser lacks (the pulses of a continuous wave) leaves the window as it is.
    if (!value) {
      SetStatusText(QStringLiteral("the laser has no %1: the window keeps its own values")
                        .arg(FieldEdit(link.field)->accessibleName()));
      return;
    }
    values.emplace_back(link.field, link.fromLaser != nullptr ? link.fromLaser(*value) : *value);
  }
  const bool taken = TakeModelChange([this, &values] {
    if (ModelLaserShape() && !SetModelLaserShape(laser_->Model().Shape)) return false;
    for (const auto& [field, value] : values) {
      if (!FieldAt(field).Accepts(value) || !model_->Update(field, value)) return false;
    }
    return true;
  });
  LaserShapeShown();
  if (!taken) {
    SetStatusText(QStringLiteral("the laser's values lie outside this window's ranges: it keeps its own"));
    return;
  }
  for (int index = 0; index < FieldCount(); ++index) FieldAt(index).Recompute();
  for (const auto& [field, value] : values) ModelTaken(field);
  MarkFollowing();
}

void OpticsWindow::GiveLaser() {
  if (laser_ == nullptr || model_ == nullptr) return;
  std::vector<LaserValue> values;
  for (const LaserLink& link : laserLinks_) {
    const std::optional<double> value = model_->FieldValue(link.field);
    if (!value) return;
    values.push_back({link.laserField, link.toLaser != nullptr ? link.toLaser(*value) : *value});
  }
  if (!laser_->Set(values, this, ModelLaserShape())) {
    SetStatusText(QStringLiteral("the laser refuses this value: it keeps its own"));
    return;
  }
  MarkFollowing();
}

void OpticsWindow::MarkFollowing() {
  const bool on = FollowsLaser();
  for (const LaserLink& link : laserLinks_) {
    QLineEdit* edit = FieldEdit(link.field);
    QFont font = edit->font();
    font.setItalic(on);
    edit->setFont(font);
    QString hint = edit->toolTip();
    if (hint.endsWith(kFieldHint)) hint.chop(kFieldHint.size());
    edit->setToolTip(on ? hint + kFieldHint : hint);
  }
  QString status = StatusText();
  const QString suffix = QStringLiteral("; ") + kFollows;
  if (status.endsWith(suffix)) {
    status.chop(suffix.size());
  } else if (status == kFollows) {
    status.clear();
  }
  if (on) status = status.isEmpty() ? kFollows : status + suffix;
  if (status != StatusText()) SetStatusText(status);
}

}  // namespace korvalin::fields
