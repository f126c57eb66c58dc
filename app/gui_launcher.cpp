// Finding korvalin-gui beside korvalin (or where an install puts it) and handing the command line over.
#include "app/gui_launcher.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line.hpp"

namespace korvalin::app {
namespace {

// The path of the running executable. argv[0] is the fallback for systems without /proc, and
// holds a folder only when korvalin was started by path rather than found on PATH.
std::string SelfPath(const char* argv0) {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length > 0 && static_cast<std::size_t>(length) < path.size()) {
    path.resize(static_cast<std::size_t>(length));
    return path;
  }
  return argv0 != nullptr ? std::string(argv0) : std::string();
}

void WriteError(const std::string& text) {
  // Best effort: there is nowhere left to report a failed write of the error itself.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace

std::vector<std::string> GuiProgramPaths(std::string_view selfPath) {
  const std::size_t slash = selfPath.rfind('/');
  if (slash == std::string_view::npos) return {};
  const std::string folder(selfPath.substr(0, slash + 1));
  // The build keeps every program in one folder; an install puts the window program, which users
  // do not start themselves, out of PATH. The relative path follows the install's folder layout.
  return {folder + std::string(kGuiProgramName),
          folder + KORVALIN_GUI_FROM_BINDIR + "/" + std::string(kGuiProgramName)};
}

int ExecGui(int argc, char* argv[]) {
  const std::vector<std::string> paths = GuiProgramPaths(SelfPath(argc > 0 ? argv[0] : nullptr));
  if (paths.empty()) {
    WriteError("korvalin: cannot find the folder of korvalin, so korvalin-gui cannot be started\n");
    return kExitFailed;
  }
  std::vector<char*> guiArgv;
  guiArgv.reserve(static_cast<std::size_t>(argc) + 1);
  guiArgv.push_back(nullptr);  // each candidate's own path
  for (int i = 1; i < argc; ++i) guiArgv.push_back(argv[i]);
  guiArgv.push_back(nullptr);

  // A missing file sends us on to the next place; any other failure is the answer.
  std::string message;
  for (const std::string& gui : paths) {
    guiArgv.front() = const_cast<char*>(gui.c_str());
    execv(gui.c_str(), guiArgv.data());
    const int error = errno;
    message += "korvalin: cannot start the window program " + gui + ": " + std::strerror(error) + "\n";
    if (error != ENOENT) {
      WriteError(message);
      return kExitFailed;
    }
  }
  message += "korvalin: the headless modes still work; see korvalin --help\n";
  WriteError(message);
  return kExitFailed;
}

}  // namespace korvalin::app
