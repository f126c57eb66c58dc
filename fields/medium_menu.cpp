// The medium menu's items and what each does to its window's index of refraction.
#include "fields/medium_menu.hpp"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "fields/core/medium_texts.hpp"
#include "fields/core/work_log.hpp"
#include "fields/index_dialog.hpp"
#include "fields/optics_window.hpp"
#include "physics/air_index.hpp"

namespace korvalin::fields {
namespace {

// The caption the air item has until the window first computes the index at its wavelength.
constexpr double kNominalAirIndex = 1.000293;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MediumMenu::MediumMenu(OpticsWindow& window, MediumClient& client, SharedIndexDialog* dialog, MediumMenuSetup setup)
    : QObject(&window),
      window_(window),
      client_(client),
      ownDialog_(dialog == nullptr ? std::make_unique<SharedIndexDialog>() : nullptr),
      dialog_(dialog == nullptr ? *ownDialog_ : *dialog),
      setup_(std::move(setup)) {
  speedoflight1 = window.menuBar()->addMenu(setup_.title);
  speedoflight1->setObjectName(QStringLiteral("speedoflight1"));
  auto* group = new QActionGroup(speedoflight1);
  const auto addItem = [&](const char* name, const QString& caption) {
    QAction* item = speedoflight1->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    group->addAction(item);
    return item;
  };
  vacuum1 = addItem("vacuum1", QStringLiteral("vacuum (n=1)"));
  airn10002931 = addItem("airn10002931", FromUtf8(AirCaption(setup_.fixedAirIndex.value_or(kNominalAirIndex))));
  userdefined1 = addItem("userdefined1", QStringLiteral("user defined"));
  vacuum1->setChecked(true);
  window_.SetStatusText(FromUtf8(VacuumStatusText(setup_.vacuumWord)));

  connect(vacuum1, &QAction::triggered, this, &MediumMenu::vacuum1Click);
  connect(airn10002931, &QAction::triggered, this, &MediumMenu::airn10002931Click);
  connect(userdefined1, &QAction::triggered, this, &MediumMenu::userdefined1Click);
}

QAction* MediumMenu::Item(Medium medium) const {
  switch (medium) {
    case Medium::Vacuum:
      return vacuum1;
    case Medium::Air:
      return airn10002931;
    case Medium::UserDefined:
      return userdefined1;
  }
  return vacuum1;
}

QString MediumMenu::Title() const { return speedoflight1->title(); }

QString MediumMenu::ChosenText() const {
  if (checked_ == Medium::UserDefined) return FromUtf8(UserCaption(client_.MediumIndex()));
  return Item(checked_)->text();
}

void MediumMenu::Check(Medium medium) {
  // The group has already checked whatever the user picked; a cancelled dialog puts it back.
  checked_ = medium;
  Item(medium)->setChecked(true);
}

bool MediumMenu::Take(double n) {
  return window_.TakeModelChange([this, n] {
    client_.SetMediumIndex(n);
    return true;
  });
}

std::optional<double> MediumMenu::AirIndexNow() const {
  const double wavelength = client_.AirWavelength();
  const double n = physics::AirIndex(wavelength);
  // A wavelength too long to name in nanometres has no status text either.
  if (!physics::IsPhysicalIndex(n) || !std::isfinite(wavelength * 1e9)) return std::nullopt;
  return n;
}

void MediumMenu::vacuum1Click() {
  if (!Take(1.0)) {
    Check(checked_);
    return;
  }
  Check(Medium::Vacuum);
  window_.SetStatusText(FromUtf8(VacuumStatusText(setup_.vacuumWord)));
  client_.RecomputeForMedium(Medium::Vacuum);
  window_.NoteWork("medium", "vacuum");
}

void MediumMenu::airn10002931Click() {
  const std::optional<double> n = setup_.fixedAirIndex ? setup_.fixedAirIndex : AirIndexNow();
  if (n && !Take(*n)) {
    Check(checked_);
    return;
  }
  Check(Medium::Air);
  if (setup_.fixedAirIndex) {
    window_.SetStatusText(FromUtf8(FixedAirStatusText(*setup_.fixedAirIndex)));
  } else if (n) {
    airn10002931->setText(FromUtf8(AirCaption(*n)));
    window_.SetStatusText(FromUtf8(AirStatusText(*n, client_.AirWavelength())));
  }
  client_.RecomputeForMedium(Medium::Air);
  window_.NoteWork("medium", "air");
}

MediumMenu::~MediumMenu() = default;

void MediumMenu::userdefined1Click() {
  TIndexForm& dialog = dialog_.Get();
  dialog.TellIndex(client_.MediumIndex());
  if (dialog.exec() != QDialog::Accepted) {
    Check(checked_);
    return;
  }
  TakeUserIndex(dialog.GetIndex());
}

void MediumMenu::TakeUserIndex(double n) {
  if (!Take(n)) {
    Check(checked_);
    return;
  }
  Check(Medium::UserDefined);
  window_.SetStatusText(FromUtf8(UserStatusText(n)));
  client_.RecomputeForMedium(Medium::UserDefined);
  window_.NoteWork("medium", "user " + ExactNumber(n));
}

void MediumMenu::Replay(std::string_view step) {
  if (step == "vacuum") {
    vacuum1->trigger();
  } else if (step == "air") {
    airn10002931->trigger();
  } else if (step.starts_with("user ")) {
    const std::optional<double> n = ParseExactNumber(step.substr(5));
    // The dialog admits only physical indices; a remembered one is held to the same.
    if (n && physics::IsPhysicalIndex(*n)) TakeUserIndex(*n);
  }
}

void MediumMenu::newAirIndex() {
  if (setup_.fixedAirIndex) return;
  const std::optional<double> n = AirIndexNow();
  if (!n) return;
  airn10002931->setText(FromUtf8(AirCaption(*n)));
  if (checked_ != Medium::Air || !Take(*n)) return;
  window_.SetStatusText(FromUtf8(AirStatusText(*n, client_.AirWavelength())));
}

}  // namespace korvalin::fields
