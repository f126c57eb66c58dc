// Handing the command line over to korvalin-gui, the window program installed beside korvalin.
#pragma once

#include <string>
#include <string_view>

namespace korvalin::app {

inline constexpr std::string_view kGuiProgramName = "korvalin-gui";

// The window program in the folder of the executable at selfPath ("" when selfPath has no folder).
[[nodiscard]] std::string GuiProgramPath(std::string_view selfPath);

// Replaces this process with korvalin-gui, passing argv[1..] on. Returns only when that failed,
// after printing why on standard error; the result is then the exit status to use.
[[nodiscard]] int ExecGui(int argc, char* argv[]);

}  // namespace korvalin::app
