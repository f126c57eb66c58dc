// The window-free modes: each -e text or batch line evaluated and written on one line.
#include "app/headless_run.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/buffered_io.hpp"
#include "engine/definition_files.hpp"
#include "engine/engine.hpp"
#include "engine/service.hpp"

namespace korvalin::app {
namespace {

constexpr std::string_view kPrompt = "> ";

void LoadDefinitions(Engine& engine) {
  const std::filesystem::path folder = DataFolder();
  // Functions first: variable lines may call them.
  for (const char* name : {kFunctionFile, kVariableFile}) {
    const std::filesystem::path file = folder / name;
    if (ExecuteDefinitionFile(engine, file) == LoadResult::ReadError) {
      const std::string message =
          "korvalin: error while reading " + file.string() + "; the lines after it were not run\n";
      [[maybe_unused]] const bool reported = WriteAll(STDERR_FILENO, message);
    }
  }
}

// The engine reads a text up to its first NUL, so a line holding one would be cut there
// without a word, and what is left of it might even succeed.
constexpr std::string_view kNulInLine = "error: NUL character in the line.";

// Evaluates one statement and appends its outcome line. True when it succeeded.
bool Evaluate(Engine& engine, std::string_view text, NumberFormat format, OutputBuffer& out) {
  if (text.find('\0') != std::string_view::npos) {
    [[maybe_unused]] const bool written = out.AppendLine(kNulInLine);
    return false;
  }
  const TextOutcome outcome = engine.EvaluateToText(text, format);
  // A failed write stops the run; RunHeadless reports it.
  [[maybe_unused]] const bool written = out.AppendLine(OutcomeLine(outcome));
  return outcome.code == ErrorCode::Ok || outcome.code == ErrorCode::DefinitionOk;
}

// Returns the errno of a failed read of standard input, 0 when it was read to its end.
int RunBatch(Engine& engine, NumberFormat format, OutputBuffer& out, bool& allSucceeded) {
  const bool interactive = isatty(STDIN_FILENO) == 1;
  LineReader input(STDIN_FILENO);
  std::string_view line;
  for (;;) {
    if (interactive) {
      // The answer to the last line must be on screen before the next prompt.
      if (!out.Flush()) return 0;  // the final flush reports the failed output
      [[maybe_unused]] const bool prompted = WriteAll(STDERR_FILENO, kPrompt);
    }
    if (!input.Next(line)) break;
    allSucceeded = Evaluate(engine, line, format, out) && allSucceeded;
    if (out.error() != 0) break;  // the results could not be delivered: evaluating more is no use
  }
  if (interactive) {
    // Leave the shell's prompt on a line of its own after Ctrl-D.
    [[maybe_unused]] const bool ended = WriteAll(STDERR_FILENO, "\n");
  }
  return input.error();
}

}  // namespace

int RunHeadless(const CommandLine& line) {
  StartEngine();
  // The run's one engine: every -e text and batch line sees what the ones before it defined.
  Engine engine;
  if (line.loadDefinitions) LoadDefinitions(engine);
  // After the definitions, so that they give the same values as when the windows load them.
  if (line.degree) engine.SetAngleMode(AngleMode::Degree);

  OutputBuffer out(STDOUT_FILENO);
  bool allSucceeded = true;
  int readError = 0;
  if (line.mode == Mode::Batch) {
    readError = RunBatch(engine, line.format, out, allSucceeded);
  } else {
    for (const std::string& text : line.expressions) {
      allSucceeded = Evaluate(engine, text, line.format, out) && allSucceeded;
      if (out.error() != 0) break;
    }
  }
  const bool outputOk = out.Flush();
  ShutdownEngine();

  if (!outputOk) ReportWriteError(out.error());
  if (readError != 0) {
    const std::string message = std::string("korvalin: cannot read standard input: ") + std::strerror(readError) + "\n";
    [[maybe_unused]] const bool reported = WriteAll(STDERR_FILENO, message);
  }
  return allSucceeded && readError == 0 && outputOk ? kExitOk : kExitFailed;
}

}  // namespace korvalin::app
