// The program's icon from the PNG sizes built in as resources.
#include "app/program_icon.hpp"

#include <QString>
#include <array>

namespace korvalin::app {

QIcon ProgramIcon() {
  // The sizes of the hicolor theme that the install puts on the desktop, built in as resources.
  constexpr std::array kSizes{KORVALIN_ICON_SIZES};
  QIcon icon;
  for (const int size : kSizes) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/" KORVALIN_APP_ID ".png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace korvalin::app
