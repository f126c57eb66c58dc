// The program's windows around its calculator, wired once for the program, the screenshot tool
// and the tests: the mini window at once; the lists, the help, the optics windows and their index
// dialog the first time they are needed.
#pragma once

#include <QJsonObject>
#include <memory>
#include <string_view>
#include <vector>

#include "app/workspace.hpp"
#include "calculator/funk_list.hpp"
#include "calculator/mini_rechner.hpp"
#include "calculator/rechner.hpp"
#include "calculator/rechner_info.hpp"
#include "calculator/var_list.hpp"
#include "fields/calculator_link.hpp"
#include "fields/core/shared_laser.hpp"
#include "fields/index_dialog.hpp"
#include "optics/optics_windows.hpp"

namespace korvalin::fields {
class OpticsWindow;
}

namespace korvalin::app {

class ProgramWindows {
 public:
  // Hands every window to the workspace: the mini window now, the lists, the help and the optics
  // windows as makers it calls when one is first opened.
  ProgramWindows(calculator::TRechner& rechner, Workspace& workspace);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // The optics window of that registry row, made now if it is not yet (hidden).
  fields::OpticsWindow& Optics(const optics::OpticsWindowRow& row);
  // Null while the window of that script name has not been made.
  [[nodiscard]] fields::OpticsWindow* OpticsIfMade(std::string_view name) const;
  // The help window, made now if it is not yet.
  calculator::TForm2& Help();
  // The lists, each made now if it is not yet.
  calculator::TForm3& Functions();
  calculator::TForm4& Variables();
  [[nodiscard]] calculator::TForm5& Mini() { return mini_; }
  [[nodiscard]] fields::SharedIndexDialog& IndexDialog() { return indexDialog_; }
  [[nodiscard]] fields::SharedLaser& Laser() { return laser_; }

 private:
  // The optics windows' parts of the remembered work: each made window's steps by its name.
  [[nodiscard]] QJsonObject CollectWork() const;
  [[nodiscard]] QStringList RestoreWork(const QJsonObject& parts);
  // The worksheet's sections of the optics windows on screen, in registry order.
  [[nodiscard]] QString WorksheetSections(const QString& stem, QStringList& failures);
  // The laser's quantities as the calculator's engine reads them by name (laser_E, laser_F, ...).
  void ProvideLaser();

  calculator::TRechner& rechner_;
  Workspace& workspace_;
  fields::CalculatorLinkTo<Workspace> link_;
  calculator::TForm5 mini_;
  std::unique_ptr<calculator::TForm3> functions_;
  std::unique_ptr<calculator::TForm4> variables_;
  std::unique_ptr<calculator::TForm2> help_;
  // Made before the optics windows and gone after them, since they ask it.
  fields::SharedIndexDialog indexDialog_;
  // The laser the laser window sets and the windows that follow it share; outlives them too.
  fields::SharedLaser laser_;
  // By registry row; null until made.
  std::vector<std::unique_ptr<fields::OpticsWindow>> optics_;
  // The workspace's handle of each row's window.
  std::vector<std::size_t> handles_;
};

}  // namespace korvalin::app
