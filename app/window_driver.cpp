// The scripted window driver: parsing its lines and arguments, running them through a window's
// widgets, and printing what the window shows.
#include "app/window_driver.hpp"

#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/buffered_io.hpp"
#include "engine/definition_files.hpp"
#include "engine/engine.hpp"
#include "engine/service.hpp"
#include "fields/core/shared_laser.hpp"
#include "fields/material_catalog.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_actions.hpp"
#include "fields/window_context.hpp"
#include "fields/window_table.hpp"
#include "optics/optics_windows.hpp"
#include "physics/laser_names.hpp"
#include "physics/plot.hpp"

namespace korvalin::app {
namespace {

using fields::OpticsWindow;

constexpr int kExitScriptError = 1;
constexpr int kExitUsage = 2;

std::string WindowNameList() {
  std::string names;
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    names.append(names.empty() ? "" : ", ").append(row.name);
  }
  return names;
}

// The window names come from the registry, so a new window appears here by itself; a window's
// own lists are named by the window when a script asks for one it lacks.
std::string Usage() {
  return "usage: korvalin [--degree] [--no-definitions] --window NAME [--json] < SCRIPT\n"
         "  NAME: " +
         WindowNameList() +
         "\n"
         "  SCRIPT, one command a line (blank lines and # comments ignored):\n"
         "    set N TEXT      type TEXT into field N and press Enter\n"
         "    type N TEXT     replace the text of field N without committing it\n"
         "    leave N         the focus leaves field N\n"
         "    escape N        press Escape in field N\n"
         "    unit N UNIT     pick unit UNIT (or #K, item K from 0) of field N\n"
         "    choose LIST ITEM  medium (vacuum, air, user VALUE) or a list of the window's own\n"
         "                    (glass, shape, power-scale, ...)\n"
         "    popup N ITEM    pick ITEM of the pop-up menu of field N\n"
         "    click NAME      click the control of that object name\n"
         "    print           one line per field: N, text, unit; then the window's other outputs\n"
         "    plot FILE       write the window's plot to FILE: .png, .svg or .csv\n"
         "    table FILE      write the window's fields to FILE: .md (Markdown) or .tsv (tab-separated)\n"
         "    window NAME     go on in window NAME of the same run (made when first named); all\n"
         "                    windows of a run share one laser\n"
         "    follow on|off   the window's item \"follow the laser\"\n"
         "  and a window's own commands, such as the dispersion budget's\n"
         "    add KIND ...    add an element: glass, mirrors, grating-pair, prism-pair, fixed\n"
         "    remove K, move K J, off K, on K, solve K [insertion], undo, redo\n";
}

// What Qt says when it runs without a display, on every run: no news to the script's user.
constexpr std::array<std::string_view, 2> kHeadlessRemarks = {
    "This plugin does not support",
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

bool IsHeadlessRemark(const QString& message) {
  const std::string text = message.toStdString();
  return std::any_of(kHeadlessRemarks.begin(), kHeadlessRemarks.end(),
                     [&text](std::string_view remark) { return text.starts_with(remark); });
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The next blank-separated word of rest, which moves on past it and the blanks after it.
std::string_view NextWord(std::string_view& rest) {
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest = TrimBlanks(rest.substr(end));
  return word;
}

std::optional<int> FieldNumber(std::string_view word) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// What follows the verb: a field index, a name, and whether a text is required, allowed or not.
enum class Operand { None, Field, Name };
enum class Rest { None, Optional, Required };

struct VerbRow {
  std::string_view word;
  DriverVerb verb;
  Operand operand;
  Rest rest;
  std::string_view restName;
};

constexpr std::array<VerbRow, 13> kVerbs = {{
    {"set", DriverVerb::Set, Operand::Field, Rest::Optional, "text"},
    {"type", DriverVerb::Type, Operand::Field, Rest::Optional, "text"},
    {"leave", DriverVerb::Leave, Operand::Field, Rest::None, ""},
    {"escape", DriverVerb::Escape, Operand::Field, Rest::None, ""},
    {"unit", DriverVerb::Unit, Operand::Field, Rest::Required, "unit"},
    {"choose", DriverVerb::Choose, Operand::Name, Rest::Required, "item"},
    {"popup", DriverVerb::Popup, Operand::Field, Rest::Required, "item"},
    {"click", DriverVerb::Click, Operand::Name, Rest::None, ""},
    {"print", DriverVerb::Print, Operand::None, Rest::None, ""},
    {"plot", DriverVerb::Plot, Operand::None, Rest::Required, "file"},
    {"table", DriverVerb::Table, Operand::None, Rest::Required, "file"},
    {"window", DriverVerb::Window, Operand::Name, Rest::None, ""},
    {"follow", DriverVerb::Follow, Operand::Name, Rest::None, ""},
}};

// The windows of one run, by script name, with the laser they share; the script works in one at
// a time.
struct DriverWindows {
  DriverWindows() {
    // Every field of the run reads the laser by name, whichever window changed it.
    fields::ProvideLaser(DefaultEngine(), laser.Model());
    listener = laser.Listen([this](const void*) { fields::ProvideLaser(DefaultEngine(), laser.Model()); });
  }
  ~DriverWindows() { DefaultEngine().ClearProvided(physics::kLaserPrefix); }
  DriverWindows(const DriverWindows&) = delete;
  DriverWindows& operator=(const DriverWindows&) = delete;

  fields::SharedLaser laser;
  int listener = 0;
  std::vector<std::pair<std::string, std::unique_ptr<OpticsWindow>>> windows;
  OpticsWindow* current = nullptr;
  std::string currentName;

  // Goes on in the window of that name, made and shown when first named; an error for no such window.
  std::string SwitchTo(std::string_view name) {
    const optics::OpticsWindowRow* row = optics::FindOpticsWindow(name);
    if (row == nullptr) return "unknown window " + Quoted(name) + " (" + WindowNameList() + ")";
    auto found = std::find_if(windows.begin(), windows.end(), [name](const auto& w) { return w.first == name; });
    if (found == windows.end()) {
      windows.emplace_back(std::string(name), row->create(fields::WindowContext{.laser = &laser}));
      found = windows.end() - 1;
      found->second->show();
      QApplication::processEvents();
    }
    current = found->second.get();
    currentName = name;
    return {};
  }
  // Sets the current window's item "follow the laser".
  [[nodiscard]] std::string Follow(std::string_view onOrOff) const {
    if (onOrOff != "on" && onOrOff != "off") return "follow takes on or off, not " + Quoted(onOrOff);
    if (current->FollowItem() == nullptr)
      return "the window " + Quoted(currentName) + " has nothing to take from the laser";
    current->SetFollowLaser(onOrOff == "on");
    return {};
  }
};

// ---- Writing ----

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr std::string_view kHex = "0123456789abcdef";
          out.append("\\u00");
          out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
          out.push_back(kHex[static_cast<unsigned char>(c) & 0xf]);
        } else {
          out.push_back(c);  // UTF-8 passes through
        }
    }
  }
  out.push_back('"');
}

const char* JsonBool(bool value) { return value ? "true" : "false"; }

// After a plot was written: a warning for each chart that had no finite point and holds a note
// in its place. The file was written, so none of them is an error.
std::vector<std::string> NothingToDrawWarnings(OpticsWindow& window, std::string_view file) {
  std::vector<std::string> warnings;
  for (const physics::Plot& plot : window.Plots()) {
    if (physics::HasFinitePoint(plot)) continue;
    warnings.push_back("warning: '" + plot.title + "' has " + std::string(physics::kNothingFiniteToDraw) + "; " +
                       std::string(file) + " holds a note in its place");
  }
  return warnings;
}

// Runs the script; every print goes out at once, so that it comes before a later line's error.
// A print that cannot be written ends the script: writeError is then its errno.
int RunScript(DriverWindows& run, bool json, std::istream& in, int& writeError) {
  bool printed = false;
  const auto print = [&] {
    const WindowState state = ReadWindowState(*run.current, run.currentName);
    if (!WriteAll(STDOUT_FILENO, json ? FormatStateJson(state) : FormatStateText(state))) writeError = errno;
    printed = true;
    return writeError == 0;
  };
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    const DriverLine parsed = ParseDriverLine(line);
    std::string error;
    if (const auto* bad = std::get_if<DriverError>(&parsed)) {
      error = bad->message;
    } else if (const auto* command = std::get_if<DriverCommand>(&parsed)) {
      if (command->verb == DriverVerb::Print) {
        if (!print()) return kExitScriptError;
      } else if (command->verb == DriverVerb::Window) {
        error = run.SwitchTo(command->name);
      } else if (command->verb == DriverVerb::Follow) {
        error = run.Follow(command->name);
      } else {
        error = RunDriverCommand(*run.current, *command);
        if (error.empty() && command->verb == DriverVerb::Plot) {
          for (const std::string& warning : NothingToDrawWarnings(*run.current, command->text)) {
            [[maybe_unused]] const bool warned =
                WriteAll(STDERR_FILENO, "korvalin: line " + std::to_string(lineNumber) + ": " + warning + "\n");
          }
        }
      }
      QApplication::processEvents();
    }
    if (!error.empty()) {
      if (!print()) return kExitScriptError;
      const std::string message = "korvalin: line " + std::to_string(lineNumber) + ": " + error + "\n";
      [[maybe_unused]] const bool reported = WriteAll(STDERR_FILENO, message);
      return kExitScriptError;
    }
  }
  if (!printed && !print()) return kExitScriptError;
  return 0;
}

}  // namespace

DriverLine ParseDriverLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string_view rest = TrimBlanks(line);
  if (rest.empty() || rest.front() == '#') return std::monostate{};
  const std::string_view word = NextWord(rest);
  const auto row = std::find_if(kVerbs.begin(), kVerbs.end(), [word](const VerbRow& r) { return r.word == word; });
  if (row == kVerbs.end()) {
    // Perhaps a command of the window's own: the window decides when it runs.
    const bool ownWord = !word.empty() && std::all_of(word.begin(), word.end(),
                                                      [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    if (!ownWord) return DriverError{"unknown command " + Quoted(word)};
    DriverCommand own;
    own.verb = DriverVerb::Own;
    own.name = word;
    own.text = rest;
    return own;
  }

  DriverCommand command;
  command.verb = row->verb;
  if (row->operand == Operand::Field) {
    const std::string_view number = NextWord(rest);
    const std::optional<int> field = FieldNumber(number);
    if (!field) {
      return DriverError{number.empty() ? std::string(word) + " needs a field number"
                                        : "field number expected, not " + Quoted(number)};
    }
    command.field = *field;
  } else if (row->operand == Operand::Name) {
    command.name = NextWord(rest);
    if (command.name.empty()) return DriverError{std::string(word) + " needs a name"};
  }
  if (row->rest == Rest::None && !rest.empty()) {
    return DriverError{"unexpected " + Quoted(rest) + " after " + std::string(word)};
  }
  if (row->rest == Rest::Required && rest.empty()) {
    return DriverError{std::string(word) + " needs " + (row->restName == "item" ? "an " : "a ") +
                       std::string(row->restName)};
  }
  command.text = rest;
  return command;
}

std::variant<DriverOptions, DriverError> ParseDriverArguments(std::span<const std::string_view> args) {
  DriverOptions options;
  bool haveWindow = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool hasNext = i + 1 < args.size();
    if (arg == "--window") {
      if (!hasNext) return DriverError{"--window needs a window name"};
      options.window = args[++i];
      haveWindow = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg == "--degree") {
      options.degree = true;
    } else if (arg == "--no-definitions") {
      options.loadDefinitions = false;
    } else if (arg == "--format") {
      // The notation of calculator results: nothing in a window is written in it.
      if (!hasNext) return DriverError{"--format needs a format name"};
      ++i;
    } else if (arg.starts_with("--format=")) {
      continue;
    } else {
      return DriverError{"unknown argument " + Quoted(arg)};
    }
  }
  if (options.help) return options;
  if (!haveWindow) return DriverError{"--window NAME is missing"};
  if (optics::FindOpticsWindow(options.window) == nullptr) {
    return DriverError{"unknown window " + Quoted(options.window) + " (" + WindowNameList() + ")"};
  }
  return options;
}

std::string FormatStateText(const WindowState& state) {
  std::string out;
  for (const FieldState& field : state.fields) {
    out.append(std::to_string(field.index)).append("\t").append(field.text).append("\t").append(field.unit);
    out.push_back('\n');
  }
  for (const auto& [name, text] : state.texts) out.append(name).append("\t").append(text).append("\n");
  return out;
}

std::string FormatStateJson(const WindowState& state) {
  std::string out = "{\"window\": ";
  AppendJsonString(out, state.window);
  out.append(", \"fields\": [");
  for (std::size_t i = 0; i < state.fields.size(); ++i) {
    const FieldState& field = state.fields[i];
    if (i > 0) out.append(", ");
    out.append("{\"index\": ").append(std::to_string(field.index)).append(", \"text\": ");
    AppendJsonString(out, field.text);
    out.append(", \"unit\": ");
    AppendJsonString(out, field.unit);
    out.append(", \"readOnly\": ").append(JsonBool(field.readOnly));
    out.append(", \"enabled\": ").append(JsonBool(field.enabled)).append("}");
  }
  out.append("], \"texts\": {");
  for (std::size_t i = 0; i < state.texts.size(); ++i) {
    if (i > 0) out.append(", ");
    AppendJsonString(out, state.texts[i].first);
    out.append(": ");
    AppendJsonString(out, state.texts[i].second);
  }
  out.append("}}\n");
  return out;
}

WindowState ReadWindowState(OpticsWindow& window, std::string_view name) {
  WindowState state;
  state.window = name;
  for (int index = 0; index < window.FieldCount(); ++index) {
    const QLineEdit* edit = window.FieldEdit(index);
    const QComboBox* unitBox = window.FieldUnitBox(index);
    state.fields.push_back({index, edit->text().toStdString(),
                            unitBox != nullptr ? unitBox->currentText().toStdString() : std::string(),
                            edit->isReadOnly(), edit->isEnabled()});
  }
  for (const fields::NamedText& text : window.OutputTexts()) {
    state.texts.emplace_back(text.name.toStdString(), text.text.toStdString());
  }
  return state;
}

std::string RunDriverCommand(OpticsWindow& window, const DriverCommand& command) {
  const QString text = QString::fromStdString(command.text);
  switch (command.verb) {
    case DriverVerb::Set:
      return fields::TypeIntoField(window, command.field, text, true);
    case DriverVerb::Type:
      return fields::TypeIntoField(window, command.field, text, false);
    case DriverVerb::Leave:
      return fields::LeaveField(window, command.field);
    case DriverVerb::Escape:
      return fields::PressEscapeInField(window, command.field);
    case DriverVerb::Unit:
      return fields::PickUnit(window, command.field, command.text);
    case DriverVerb::Choose:
      return fields::Choose(window, command.name, command.text);
    case DriverVerb::Popup:
      return fields::PickPopupItem(window, command.field, command.text);
    case DriverVerb::Click:
      return fields::ClickControl(window, command.name);
    case DriverVerb::Print:
      return {};
    case DriverVerb::Plot:
      return window.WritePlot(text).toStdString();
    case DriverVerb::Table:
      return fields::WriteWindowTable(window, text).toStdString();
    case DriverVerb::Window:
    case DriverVerb::Follow:
      return "'window' and 'follow' work in a script of several windows";
    case DriverVerb::Own:
      return window.RunOwnCommand(command.name, command.text).value_or("unknown command " + Quoted(command.name));
  }
  return {};
}

bool WantsWindowDriver(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--window") return true;
  }
  return false;
}

int RunWindowDriver(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = ParseDriverArguments(args);
  if (const auto* bad = std::get_if<DriverError>(&parsed)) {
    std::cerr << "korvalin: " << bad->message << '\n' << Usage();
    return kExitUsage;
  }
  // A reader that went away shows as a failed write, reported, instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  const DriverOptions& options = std::get<DriverOptions>(parsed);
  if (options.help) return WriteOutputOrReport(Usage()) ? 0 : kExitScriptError;
  const optics::OpticsWindowRow& entry = *optics::FindOpticsWindow(options.window);

  // Scripts run without a display; a platform given explicitly (xcb to watch) still wins.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Standard error carries the script's errors and Qt's warnings, less the remarks of running
  // without a display: the off-screen platform comments on every raise and keyboard grab it cannot do.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || IsHeadlessRemark(message)) return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
  });
  StartEngine();
  int status = 0;
  int writeError = 0;
  {
    QApplication app(argc, argv);
    // QApplication has just taken the locale from the environment; numbers keep their point.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QApplication::setQuitOnLastWindowClosed(false);
    // As at the calculator's start: in radians, a missing or faulty file skipped.
    if (options.loadDefinitions) static_cast<void>(ReloadDefinitions(DataFolder()));
    if (options.degree) SetAngleMode(AngleMode::Degree);

    // The faults of the user's glasses file go where the driver's own remarks go.
    fields::SetMaterialFaultReporter([](QWidget*, const QString& message) {
      [[maybe_unused]] const bool reported = WriteAll(STDERR_FILENO, "korvalin: " + message.toStdString() + "\n");
    });
    DriverWindows run;
    static_cast<void>(run.SwitchTo(entry.name));
    status = RunScript(run, options.json, std::cin, writeError);
  }
  ShutdownEngine();
  if (writeError != 0) ReportWriteError(writeError);
  return status;
}

}  // namespace korvalin::app
