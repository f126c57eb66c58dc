// The program's icon for its windows, in every size the desktop gets.
#pragma once

#include <QIcon>

namespace korvalin::app {

[[nodiscard]] QIcon ProgramIcon();

}  // namespace korvalin::app
