// korvalin_hunt: random scripts for every optics window, run in process through the window
// driver's commands, each twice; after every print each field must show a finite number, the
// physical relations between the fields must hold within the digits shown, and both runs must
// print the same transcript. A failure prints its seed and its script, which replay it.
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/window_driver.hpp"
#include "engine/service.hpp"
#include "fields/optics_window.hpp"
#include "optics/optics_windows.hpp"
#include "tools/hunt_relations.hpp"
#include "tools/hunt_script.hpp"

namespace {

using korvalin::app::DriverCommand;
using korvalin::app::DriverError;
using korvalin::app::DriverLine;
using korvalin::app::WindowState;
using korvalin::fields::OpticsWindow;
using korvalin::hunt::Factor;
using korvalin::hunt::Relation;

struct Script {
  std::string window;
  std::uint64_t seed = 0;
  std::vector<std::string> lines;
};

struct Options {
  std::uint64_t seed = 1;
  long scripts = 100;
  int lines = 40;
  double seconds = 60;
  std::string window;             // empty: every window in turn
  std::vector<std::string> skip;  // relations not checked, by name
};

struct Run {
  std::string transcript;
  std::string failure;              // the first, with the line after which it showed
  std::vector<std::string> errors;  // per line: what the driver refused, else empty
};

bool Skipped(const Options& options, const Relation& relation) {
  return std::find(options.skip.begin(), options.skip.end(), relation.name) != options.skip.end();
}

Run RunScript(const korvalin::optics::OpticsWindowRow& row, const std::vector<std::string>& lines,
              const Options& options) {
  // The clipboard outlives the window; each run starts from an empty one.
  QGuiApplication::clipboard()->setText(QString());
  const std::unique_ptr<OpticsWindow> window = row.create({});
  window->show();
  QApplication::processEvents();
  Run run;
  run.errors.resize(lines.size());
  // Fields with a typed text not yet committed: they show the user's text, not the model's, until
  // Enter, Escape or the focus leaving them.
  std::vector<bool> typed(static_cast<std::size_t>(window->FieldCount()));
  for (std::size_t number = 0; number < lines.size(); ++number) {
    const std::string& line = lines[number];
    run.transcript += "> " + line + "\n";
    const DriverLine parsed = korvalin::app::ParseDriverLine(line);
    if (const auto* bad = std::get_if<DriverError>(&parsed)) {
      run.transcript += "! " + bad->message + "\n";
      run.errors[number] = bad->message;
      continue;
    }
    const auto* command = std::get_if<DriverCommand>(&parsed);
    if (command == nullptr) continue;
    if (command->field >= 0 && static_cast<std::size_t>(command->field) < typed.size()) {
      using korvalin::app::DriverVerb;
      const DriverVerb verb = command->verb;
      if (verb == DriverVerb::Type) typed[static_cast<std::size_t>(command->field)] = true;
      if (verb == DriverVerb::Set || verb == DriverVerb::Leave || verb == DriverVerb::Escape) {
        typed[static_cast<std::size_t>(command->field)] = false;
      }
    }
    if (command->verb != korvalin::app::DriverVerb::Print) {
      const std::string message = korvalin::app::RunDriverCommand(*window, *command);
      QApplication::processEvents();
      if (!message.empty()) run.transcript += "! " + message + "\n";
      run.errors[number] = message;
      continue;
    }
    const WindowState state = korvalin::app::ReadWindowState(*window, row.name);
    run.transcript += korvalin::app::FormatStateText(state);
    if (!run.failure.empty()) continue;
    std::string status;
    for (const auto& [name, text] : state.texts) {
      if (name == "status") status = " (status: " + text + ")";
    }
    const std::string after = "after line " + std::to_string(number + 1) + status + ": ";
    for (const korvalin::app::FieldState& field : state.fields) {
      if (!typed[static_cast<std::size_t>(field.index)] && korvalin::hunt::NotFinite(field.text)) {
        run.failure = after + "field " + std::to_string(field.index) + " shows '" + field.text + "'";
        break;
      }
    }
    for (const Relation& relation : korvalin::hunt::Relations()) {
      if (!run.failure.empty()) break;
      if (relation.window != row.name || Skipped(options, relation)) continue;
      const bool anyTyped = std::any_of(relation.factors.begin(), relation.factors.end(), [&typed](const Factor& f) {
        return f.field >= 0 && typed[static_cast<std::size_t>(f.field)];
      });
      if (anyTyped) continue;
      if (std::string fault = korvalin::hunt::CheckRelation(*window, state, relation); !fault.empty())
        run.failure = after + fault;
    }
  }
  return run;
}

// The script as the driver takes it: a line the window refused stays in as a comment, since the
// driver would stop there.
void Report(const Script& script, const Run& run, const std::string& what, int lines) {
  std::cout << "FAILURE in window " << script.window << ", seed " << script.seed << ": " << what << "\n"
            << "replay: korvalin_hunt --window " << script.window << " --seed " << script.seed << " --lines " << lines
            << " --scripts 1, or korvalin --window " << script.window << " < SCRIPT\n"
            << "--- SCRIPT\n";
  for (std::size_t i = 0; i < script.lines.size(); ++i) {
    if (run.errors[i].empty()) {
      std::cout << script.lines[i] << "\n";
    } else {
      std::cout << "# " << script.lines[i] << "   (" << run.errors[i] << ")\n";
    }
  }
  std::cout << "---" << std::endl;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasNext = i + 1 < argc;
    if (!hasNext) return std::nullopt;
    const char* next = argv[++i];
    if (arg == "--seed") {
      options.seed = std::strtoull(next, nullptr, 10);
    } else if (arg == "--scripts") {
      options.scripts = std::strtol(next, nullptr, 10);
    } else if (arg == "--lines") {
      options.lines = static_cast<int>(std::strtol(next, nullptr, 10));
    } else if (arg == "--seconds") {
      options.seconds = std::strtod(next, nullptr);
    } else if (arg == "--window") {
      options.window = next;
    } else if (arg == "--skip") {
      options.skip.emplace_back(next);
    } else {
      return std::nullopt;
    }
  }
  if (options.scripts < 1 || options.lines < 1 || !(options.seconds > 0)) return std::nullopt;
  if (!options.window.empty() && korvalin::optics::FindOpticsWindow(options.window) == nullptr) return std::nullopt;
  for (const std::string& name : options.skip) {
    if (std::ranges::none_of(korvalin::hunt::Relations(),
                             [&name](const Relation& relation) { return relation.name == name; })) {
      return std::nullopt;
    }
  }
  return options;
}

constexpr std::string_view kUsage =
    "usage: korvalin_hunt [--seed N] [--scripts N] [--lines N] [--seconds S] [--window NAME] [--skip RELATION]...\n"
    "  Script k (from 0) has seed N+k and runs in the windows in turn (or in NAME alone); the run\n"
    "  stops after N scripts or S seconds, whichever comes first. Exit status 1 after a failure.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> parsed = ParseOptions(argc, argv);
  if (!parsed) {
    std::cerr << kUsage << "  RELATION:";
    for (const Relation& relation : korvalin::hunt::Relations()) std::cerr << " " << relation.name;
    std::cerr << "\n";
    return 2;
  }
  const Options& options = *parsed;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's remarks on the off-screen platform and the windows' own warnings are no findings.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  korvalin::StartEngine();
  int status = 0;
  {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QApplication::setQuitOnLastWindowClosed(false);

    std::vector<const korvalin::optics::OpticsWindowRow*> rows;
    for (const korvalin::optics::OpticsWindowRow& row : korvalin::optics::OpticsWindowRows()) {
      if (options.window.empty() || row.name == options.window) rows.push_back(&row);
    }
    const auto start = std::chrono::steady_clock::now();
    long run = 0;
    long lines = 0;
    for (; run < options.scripts; ++run) {
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      if (elapsed.count() >= options.seconds) break;
      Script script;
      script.seed = options.seed + static_cast<std::uint64_t>(run);
      const korvalin::optics::OpticsWindowRow& row = *rows[script.seed % rows.size()];
      script.window = row.name;
      {
        // The script is made against a fresh window of its own, for its fields, units and lists.
        const std::unique_ptr<OpticsWindow> window = row.create({});
        script.lines = korvalin::hunt::MakeScript(script.seed, row, *window, options.lines);
      }
      lines += static_cast<long>(script.lines.size());
      const Run first = RunScript(row, script.lines, options);
      const Run second = RunScript(row, script.lines, options);
      std::string failure = first.failure;
      if (failure.empty() && first.transcript != second.transcript) {
        const auto [a, b] = std::mismatch(first.transcript.begin(), first.transcript.end(), second.transcript.begin(),
                                          second.transcript.end());
        const std::size_t at = static_cast<std::size_t>(a - first.transcript.begin());
        const std::size_t from = first.transcript.rfind("\n> ", at);
        failure = "the second run printed otherwise, from: " +
                  first.transcript.substr(from == std::string::npos ? 0 : from + 1,
                                          at - (from == std::string::npos ? 0 : from + 1) + 40);
        static_cast<void>(b);
      }
      if (!failure.empty()) {
        Report(script, first, failure, options.lines);
        status = 1;
        break;
      }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cout << "korvalin_hunt: " << run + (status != 0 ? 1 : 0) << " scripts, " << lines
              << " lines, each run twice, in " << elapsed.count() << " s from seed " << options.seed
              << (status == 0 ? ": no failure\n" : "\n");
  }
  korvalin::ShutdownEngine();
  return status;
}
