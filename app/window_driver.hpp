// The scriptable window driver: "korvalin --window NAME [--json]" runs an optics window
// off-screen and drives it with the commands on standard input.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvalin::fields {
class OpticsWindow;
}

namespace korvalin::app {

// set N TEXT, type N TEXT, leave N, escape N, unit N UNIT, choose LIST ITEM, popup N ITEM,
// click NAME, print, plot FILE, table FILE; window NAME, follow on|off; Own: a command of the
// window's own, its word in name and the rest of the line in text.
enum class DriverVerb { Set, Type, Leave, Escape, Unit, Choose, Popup, Click, Print, Plot, Table, Window, Follow, Own };

struct DriverCommand {
  DriverVerb verb = DriverVerb::Print;
  int field = -1;    // N
  std::string name;  // LIST or NAME
  std::string text;  // TEXT, UNIT or ITEM: the rest of the line, inner blanks kept
  friend bool operator==(const DriverCommand&, const DriverCommand&) = default;
};

struct DriverError {
  std::string message;
};

// A blank line or a "#" comment gives monostate.
using DriverLine = std::variant<std::monostate, DriverCommand, DriverError>;
[[nodiscard]] DriverLine ParseDriverLine(std::string_view line);

struct DriverOptions {
  std::string window;
  bool json = false;
  bool degree = false;
  bool loadDefinitions = true;
  bool help = false;  // print the usage and run nothing
};

// The arguments after the program name. The front end passes its own options (--degree,
// --no-definitions, --format) on in front of --window; they are honoured where they mean
// something to a window.
[[nodiscard]] std::variant<DriverOptions, DriverError> ParseDriverArguments(std::span<const std::string_view> args);

struct FieldState {
  int index = 0;
  std::string text;
  std::string unit;
  bool readOnly = false;
  bool enabled = true;
};

struct WindowState {
  std::string window;
  std::vector<FieldState> fields;
  std::vector<std::pair<std::string, std::string>> texts;  // status, region, ... in window order
};

// "N<TAB>text<TAB>unit" per field, then "name<TAB>text" per other output.
[[nodiscard]] std::string FormatStateText(const WindowState& state);
// One JSON object on one line.
[[nodiscard]] std::string FormatStateJson(const WindowState& state);

// What the window shows now, read from its widgets.
[[nodiscard]] WindowState ReadWindowState(fields::OpticsWindow& window, std::string_view name);
// Runs one command through the window's widgets. An empty result means success, otherwise the
// message of what was unknown or impossible.
[[nodiscard]] std::string RunDriverCommand(fields::OpticsWindow& window, const DriverCommand& command);

// True when korvalin-gui was started to drive a window rather than to open the calculator.
[[nodiscard]] bool WantsWindowDriver(int argc, char** argv);
// The whole run: creates the application (off-screen unless QT_QPA_PLATFORM says otherwise),
// starts the engine, loads the definition files, runs the script from standard input and prints.
// Exit status 0, 1 after a script error or a failed write of the output (reported as
// "korvalin: write error: REASON"), 2 for a usage error.
int RunWindowDriver(int argc, char** argv);

}  // namespace korvalin::app
