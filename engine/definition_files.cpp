// Where the definition files live, running them at start, and the lines a save writes.
#include "definition_files.hpp"

#include <cstdlib>
#include <fstream>

#include "engine.hpp"
#include "number_format.hpp"
#include "symbols.hpp"

namespace korvalin {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolder() {
  if (const auto appdata = FromEnvironment("APPDATA"); !appdata.empty()) return appdata / "Korvalin";
  // The per-user data folder of the freedesktop conventions, as the window toolkit finds it too.
  if (const auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "Korvalin";
  return FromEnvironment("HOME") / ".local" / "share" / "Korvalin";
}

LoadResult ExecuteDefinitionFile(Engine& engine, const std::filesystem::path& file) {
  // Only a regular file (or a link to one) is read: a FIFO would block the start for ever, and a
  // device such as /dev/zero would be read without end. Anything else counts as unreadable.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return LoadResult::Missing;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return LoadResult::Missing;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    (void)engine.EvaluateToValue(line);  // a faulty line simply has no effect
  }
  return in.bad() ? LoadResult::ReadError : LoadResult::Executed;
}

LoadResult ReloadDefinitions(Engine& engine, const std::filesystem::path& folder) {
  const LoadResult functions = ExecuteDefinitionFile(engine, folder / kFunctionFile);
  const LoadResult variables = ExecuteDefinitionFile(engine, folder / kVariableFile);
  return functions == LoadResult::ReadError   ? functions
         : variables == LoadResult::ReadError ? variables
                                              : LoadResult::Executed;
}

std::vector<std::string> FunctionFileLines(const Engine& engine) {
  std::vector<std::string> lines;
  for (const FunctionNode* function : engine.Functions().Functions()) lines.push_back("function " + function->Text());
  return lines;
}

std::vector<std::string> VariableFileLines(const Engine& engine) {
  std::vector<std::string> lines;
  for (const auto& variable : engine.Variables().Records()) {
    lines.push_back("set " + variable->Name() + ":=" + ValueAsInput(variable->Value()));
  }
  return lines;
}

LoadResult ExecuteDefinitionFile(const std::filesystem::path& file) {
  return ExecuteDefinitionFile(DefaultEngine(), file);
}
LoadResult ReloadDefinitions(const std::filesystem::path& folder) { return ReloadDefinitions(DefaultEngine(), folder); }
std::vector<std::string> FunctionFileLines() { return FunctionFileLines(DefaultEngine()); }
std::vector<std::string> VariableFileLines() { return VariableFileLines(DefaultEngine()); }

}  // namespace korvalin
