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

std::string GuiProgramPath(std::string_view selfPath) {
  const std::size_t slash = selfPath.rfind('/');
  if (slash == std::string_view::npos) return {};
  std::string path(selfPath.substr(0, slash + 1));
  path.append(kGuiProgramName);
  return path;
}

int ExecGui(int argc, char* argv[]) {
  const std::string gui = GuiProgramPath(SelfPath(argc > 0 ? argv[0] : nullptr));
  if (gui.empty()) {
    WriteError("korvalin: cannot find the folder of korvalin, so korvalin-gui cannot be started\n");
    return kExitFailed;
  }
  std::vector<char*> guiArgv;
  guiArgv.reserve(static_cast<std::size_t>(argc) + 1);
  guiArgv.push_back(const_cast<char*>(gui.c_str()));
  for (int i = 1; i < argc; ++i) guiArgv.push_back(argv[i]);
  guiArgv.push_back(nullptr);

  execv(gui.c_str(), guiArgv.data());
  const int error = errno;
  std::string message = "korvalin: cannot start the window program " + gui + ": " + std::strerror(error) + "\n";
  if (error == ENOENT) {
    message += "korvalin: the headless modes still work; see korvalin --help\n";
  }
  WriteError(message);
  return kExitFailed;
}

}  // namespace korvalin::app
