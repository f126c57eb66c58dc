// The user's definition files: where they live, reading them at start, the lines a save writes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvalin {

class Engine;

inline constexpr const char* kFunctionFile = "function.lst";
inline constexpr const char* kVariableFile = "variable.lst";

// $APPDATA/Korvalin when APPDATA is set, else the per-user data folder
// ($XDG_DATA_HOME/Korvalin, by default ~/.local/share/Korvalin).
[[nodiscard]] std::filesystem::path DataFolder();

enum class LoadResult {
  Executed,   // every line was run (faulty lines have no effect)
  Missing,    // the file could not be opened, or is no regular file; skipped silently
  ReadError,  // reading stopped in the middle; the lines before it were run
};

// Runs each line of the file as a calculator statement in engine; values and error codes are ignored.
[[nodiscard]] LoadResult ExecuteDefinitionFile(Engine& engine, const std::filesystem::path& file);

// function.lst, then variable.lst, of folder. Returns the first read error, if any.
[[nodiscard]] LoadResult ReloadDefinitions(Engine& engine, const std::filesystem::path& folder);

// The lines a save of engine's definitions writes, without line ends: "function f(x;y):=x*y",
// newest function first, and "set x:=1.5", oldest variable first.
[[nodiscard]] std::vector<std::string> FunctionFileLines(const Engine& engine);
[[nodiscard]] std::vector<std::string> VariableFileLines(const Engine& engine);

// The same with the default engine.
[[nodiscard]] LoadResult ExecuteDefinitionFile(const std::filesystem::path& file);
[[nodiscard]] LoadResult ReloadDefinitions(const std::filesystem::path& folder);
[[nodiscard]] std::vector<std::string> FunctionFileLines();
[[nodiscard]] std::vector<std::string> VariableFileLines();

}  // namespace korvalin
