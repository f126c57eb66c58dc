// Reading korvalin's command line into what to run: the windows, statements from -e, or a batch.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/number_format.hpp"

namespace korvalin::app {

enum class Mode {
  Window,       // hand the whole command line to korvalin-gui
  Expressions,  // evaluate the -e texts in order
  Batch,        // evaluate each line of standard input
  Help,         // print the usage
  Version,      // print the program's name and version
};

struct CommandLine {
  Mode mode = Mode::Window;
  std::vector<std::string> expressions;
  NumberFormat format = NumberFormat::Standard;
  bool degree = false;
  bool loadDefinitions = true;
};

struct UsageError {
  std::string message;  // one line, without the program name
};

using ParsedCommandLine = std::variant<CommandLine, UsageError>;

// Exit statuses of the front end.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a statement failed, or the window program did not start
inline constexpr int kExitUsage = 2;

// args are the arguments after the program name.
[[nodiscard]] ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

// The help text, several lines, each ended by a newline.
[[nodiscard]] std::string UsageText();
// "korvalin", the version and a newline.
[[nodiscard]] std::string VersionText();

}  // namespace korvalin::app
