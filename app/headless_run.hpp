// Running statements without windows: the -e texts or the lines of standard input, one output line each.
#pragma once

#include "app/command_line.hpp"

namespace korvalin::app {

// Starts the engine, loads the definition files unless told not to, evaluates the statements of
// line (mode Expressions or Batch) and shuts the engine down. Returns the exit status. A reader
// that has gone away is reported as a write error only while SIGPIPE is ignored, as main has it.
[[nodiscard]] int RunHeadless(const CommandLine& line);

}  // namespace korvalin::app
