// korvalin: evaluates calculator statements from the command line or standard input, or starts
// the windows through korvalin-gui.
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/buffered_io.hpp"
#include "app/command_line.hpp"
#include "app/gui_launcher.hpp"
#include "app/headless_run.hpp"

int main(int argc, char* argv[]) {
  using namespace korvalin::app;
  // Before anything opens a file, which would otherwise be read as the script or batch.
  KeepStandardInputOpen();
  // A reader that went away then shows as a failed write (EPIPE), reported like any other,
  // instead of a signal that ends the process without a word. korvalin-gui inherits this.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(args);

  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    const std::string text = "korvalin: " + error->message + "\n" + UsageText();
    [[maybe_unused]] const bool reported = WriteAll(STDERR_FILENO, text);
    return kExitUsage;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  switch (line.mode) {
    case Mode::Help:
      return WriteOutputOrReport(UsageText()) ? kExitOk : kExitFailed;
    case Mode::Version:
      return WriteOutputOrReport(VersionText()) ? kExitOk : kExitFailed;
    case Mode::Window:
      return ExecGui(argc, argv);
    case Mode::Expressions:
    case Mode::Batch:
      return RunHeadless(line);
  }
  return kExitFailed;
}
