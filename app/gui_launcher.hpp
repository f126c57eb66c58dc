// Handing the command line over to korvalin-gui, the window program: beside korvalin in the build
// folder, in libexec/korvalin of an installed prefix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalin::app {

inline constexpr std::string_view kGuiProgramName = "korvalin-gui";

// Where to look for the window program, in order, for the executable at selfPath: its own
// folder, then the installed place relative to it (none when selfPath has no folder).
[[nodiscard]] std::vector<std::string> GuiProgramPaths(std::string_view selfPath);

// Replaces this process with korvalin-gui, passing argv[1..] on. Returns only when that failed,
// after printing why on standard error; the result is then the exit status to use.
[[nodiscard]] int ExecGui(int argc, char* argv[]);

}  // namespace korvalin::app
