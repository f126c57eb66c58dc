// The refractive-index menu (vacuum, air, user defined) of the optics windows that compute in a medium.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QMenu;

namespace korvalin::fields {

class OpticsWindow;
class SharedIndexDialog;

enum class Medium { Vacuum, Air, UserDefined };

// What the menu needs from its window. The window keeps the medium as its own model variable
// (a speed of light, or the index itself) and knows which fields follow it.
class MediumClient {
 public:
  virtual ~MediumClient() = default;
  [[nodiscard]] virtual double MediumIndex() const = 0;
  virtual void SetMediumIndex(double n) = 0;
  // The vacuum wavelength, in metres, at which the air index is taken.
  [[nodiscard]] virtual double AirWavelength() const = 0;
  // Recomputes the fields that depend on the medium; their model quantities stay.
  virtual void RecomputeForMedium(Medium chosen) = 0;
};

struct MediumMenuSetup {
  QString title = QStringLiteral("index of refraction");
  // How the vacuum status text spells the word; some windows have always written "vaccum".
  std::string vacuumWord = "vacuum";
  // Air of this fixed index; without it the air index follows the wavelength.
  std::optional<double> fixedAirIndex;
};

class MediumMenu final : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to the window's menu bar with vacuum checked, and shows the vacuum status text.
  // Without a shared dialog the menu makes one of its own when the user first asks for an index.
  MediumMenu(OpticsWindow& window, MediumClient& client, SharedIndexDialog* dialog, MediumMenuSetup setup);
  ~MediumMenu() override;

  // Each medium is taken by the window's rule for model changes: an index some field could not
  // show with is refused, and the medium checked before stays, with its status text.
  void vacuum1Click();
  void airn10002931Click();
  // Asks the index dialog; only Ok changes anything.
  void userdefined1Click();
  // The window calls this whenever its wavelength changes: the air item always shows the index
  // at that wavelength, and with air chosen the medium follows it (unless some field could not
  // show with it: the medium then keeps its index, and the status text says which).
  void newAirIndex();

  // Takes the medium of a remembered step as the user's choice of it would ("vacuum", "air", or
  // "user" and the index as an exact number); a step the window refuses leaves the medium as it is.
  void Replay(std::string_view step);

  [[nodiscard]] Medium Checked() const { return checked_; }
  [[nodiscard]] QAction* Item(Medium medium) const;
  // The menu's title, and the checked medium as its item reads; a user-defined one with its index.
  [[nodiscard]] QString Title() const;
  [[nodiscard]] QString ChosenText() const;

 private:
  void Check(Medium medium);
  // The user index n, as the dialog's Ok gives it.
  void TakeUserIndex(double n);
  // Gives the window index n when every field can show what follows; false when it is refused.
  [[nodiscard]] bool Take(double n);
  // The air's index at the window's wavelength; nothing near the poles of the formula, where air
  // keeps the index it had: an infinite one would stop light, one below 1 is no medium.
  [[nodiscard]] std::optional<double> AirIndexNow() const;

  OpticsWindow& window_;
  MediumClient& client_;
  std::unique_ptr<SharedIndexDialog> ownDialog_;
  SharedIndexDialog& dialog_;
  const MediumMenuSetup setup_;
  Medium checked_ = Medium::Vacuum;
  QMenu* speedoflight1 = nullptr;
  QAction* vacuum1 = nullptr;
  QAction* airn10002931 = nullptr;
  QAction* userdefined1 = nullptr;
};

}  // namespace korvalin::fields
