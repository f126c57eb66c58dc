// Parsing korvalin's arguments into a run: the windows, -e statements or a batch.
#include "app/command_line.hpp"

#include <array>
#include <optional>

#include "program_version.hpp"

namespace korvalin::app {
namespace {

struct FormatName {
  std::string_view name;
  NumberFormat format;
};

// The full names, and the calculator's own keywords for them as short forms.
constexpr std::array kFormatNames{
    FormatName{"standard", NumberFormat::Standard},
    FormatName{"std", NumberFormat::Standard},
    FormatName{"engineering", NumberFormat::Engineering},
    FormatName{"eng", NumberFormat::Engineering},
    FormatName{"hexadecimal", NumberFormat::Hexadecimal},
    FormatName{"hex", NumberFormat::Hexadecimal},
    FormatName{"octal", NumberFormat::Octal},
    FormatName{"oct", NumberFormat::Octal},
    FormatName{"binary", NumberFormat::Binary},
    FormatName{"bin", NumberFormat::Binary},
};

std::optional<NumberFormat> FindFormat(std::string_view name) {
  for (const FormatName& entry : kFormatNames) {
    if (entry.name == name) return entry.format;
  }
  return std::nullopt;
}

UsageError Error(std::string_view message) { return UsageError{std::string(message)}; }

UsageError Error(std::string_view first, std::string_view quoted, std::string_view rest = {}) {
  std::string message(first);
  message.append(" '").append(quoted).append("'").append(rest);
  return UsageError{std::move(message)};
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  if (args.empty()) return line;  // a bare "korvalin" opens the calculator window

  bool batch = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool hasNext = i + 1 < args.size();

    if (arg == "-e") {
      if (!hasNext) return Error("-e needs a text to evaluate");
      line.expressions.emplace_back(args[++i]);
    } else if (arg == "--batch") {
      batch = true;
    } else if (arg == "--format" || arg.starts_with("--format=")) {
      std::string_view name;
      if (arg != "--format") {
        name = arg.substr(arg.find('=') + 1);
      } else {
        if (!hasNext) return Error("--format needs a format name");
        name = args[++i];
      }
      const std::optional<NumberFormat> format = FindFormat(name);
      if (!format) {
        return Error("unknown format", name, " (standard, engineering, hexadecimal, octal or binary)");
      }
      line.format = *format;
    } else if (arg == "--degree") {
      line.degree = true;
    } else if (arg == "--no-definitions") {
      line.loadDefinitions = false;
    } else if (arg == "--help" || arg == "-h") {
      line.mode = Mode::Help;
      return line;
    } else if (arg == "--version") {
      line.mode = Mode::Version;
      return line;
    } else if (arg == "--window") {
      // Everything from here on belongs to the window driver, which reads its own options.
      if (batch || !line.expressions.empty()) return Error("--window cannot be combined with -e or --batch");
      if (!hasNext) return Error("--window needs a window name");
      line.mode = Mode::Window;
      return line;
    } else if (arg.starts_with('-')) {
      return Error("unknown option", arg);
    } else {
      return Error("unexpected argument", arg, " (use -e TEXT to evaluate a text)");
    }
  }

  if (batch && !line.expressions.empty()) return Error("-e and --batch cannot be combined");
  if (!batch && line.expressions.empty()) return Error("nothing to evaluate: give -e TEXT or --batch");
  line.mode = batch ? Mode::Batch : Mode::Expressions;
  return line;
}

std::string UsageText() {
  return "usage: korvalin [OPTIONS] -e TEXT [-e TEXT ...]\n"
         "       korvalin [OPTIONS] --batch < FILE\n"
         "       korvalin                       open the calculator window\n"
         "       korvalin --window NAME ...     open an optics window\n"
         "\n"
         "  -e TEXT            evaluate TEXT; several texts run in order in one session\n"
         "  --batch            evaluate each line of standard input\n"
         "  --format NAME      result notation: standard (default), engineering,\n"
         "                     hexadecimal, octal or binary\n"
         "  --degree           trigonometric functions work in degrees (default radians)\n"
         "  --no-definitions   do not run function.lst and variable.lst at start\n"
         "  --help             print this text\n"
         "  --version          print the version\n"
         "\n"
         "Each statement prints one line: its result, \"definition ok.\" or \"error: \" and\n"
         "the message. Exit status: 0 all statements succeeded, 1 one failed, 2 usage error.\n";
}

std::string VersionText() { return std::string(kProgramVersion) + '\n'; }

}  // namespace korvalin::app
