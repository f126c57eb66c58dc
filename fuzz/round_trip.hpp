// The save-and-reload check the harnesses share: what a save writes must load back unchanged.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/definition_files.hpp"
#include "engine/number_format.hpp"
#include "engine/service.hpp"
#include "engine/symbols.hpp"

namespace korvalin::fuzz {

// What a save keeps of the tables: each function's text, and each variable's value as saved
// (14 significant digits, "1e999" for infinity, "1e999-1e999" for any nan).
struct Saved {
  std::map<std::string, std::string> functions;
  std::map<std::string, std::string> variables;
  friend bool operator==(const Saved&, const Saved&) = default;
};

inline Saved TakeSaved() {
  Saved saved;
  for (const FunctionNode* function : Functions().Functions()) saved.functions[function->Name()] = function->Text();
  for (const auto& variable : Variables().Records())
    saved.variables[variable->Name()] = ValueAsInput(variable->Value());
  return saved;
}

// A folder of this process for the definition files, made once and removed at exit.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvalin-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
}

inline void Print(const char* title, const std::map<std::string, std::string>& entries) {
  std::fprintf(stderr, "%s\n", title);
  for (const auto& [name, text] : entries) std::fprintf(stderr, "  %s = %s\n", name.c_str(), text.c_str());
}

// Saves both tables as the program's save does, starts a fresh engine, loads the files as a start
// does, and aborts when any function or variable did not come back as it was. Leaves the engine
// running with the reloaded definitions.
inline void RequireSaveAndReload() {
  const Saved before = TakeSaved();
  const std::filesystem::path& folder = ScratchFolder();
  WriteLines(folder / kFunctionFile, FunctionFileLines());
  WriteLines(folder / kVariableFile, VariableFileLines());
  ShutdownEngine();
  StartEngine();
  const LoadResult loaded = ReloadDefinitions(folder);
  const Saved after = TakeSaved();
  if (loaded == LoadResult::Executed && after == before) return;
  std::fprintf(stderr, "definitions changed by saving and loading them again\n");
  Print("before:", before.functions);
  Print("", before.variables);
  Print("after:", after.functions);
  Print("", after.variables);
  std::abort();
}

}  // namespace korvalin::fuzz
