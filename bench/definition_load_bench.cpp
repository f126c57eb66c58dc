// Start-up with large definition files: loading generated function.lst and variable.lst files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/definition_files.hpp"
#include "engine/service.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of its own for one benchmark's files, removed afterwards.
class DefinitionFolder {
 public:
  explicit DefinitionFolder(const std::string& name)
      : path_(fs::temp_directory_path() / ("korvalin-bench-" + std::to_string(::getpid()) + "-" + name)) {
    fs::create_directories(path_);
  }
  DefinitionFolder(const DefinitionFolder&) = delete;
  DefinitionFolder& operator=(const DefinitionFolder&) = delete;
  ~DefinitionFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  void Write(const char* file, const std::string& text) const { std::ofstream(path_ / file, std::ios::binary) << text; }
  [[nodiscard]] const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Each run starts from an empty engine, as a program start does; only the loading is timed.
void Load(benchmark::State& state, const DefinitionFolder& folder) {
  for (auto _ : state) {
    state.PauseTiming();
    korvalin::StartEngine();
    state.ResumeTiming();
    benchmark::DoNotOptimize(korvalin::ReloadDefinitions(folder.Path()));
    state.PauseTiming();
    korvalin::ShutdownEngine();
    state.ResumeTiming();
  }
}

// lines definitions: half functions of two parameters, half variables, every name new.
void ManyDefinitions(benchmark::State& state) {
  const auto lines = static_cast<int>(state.range(0));
  const DefinitionFolder folder("many-" + std::to_string(lines));
  std::string functions;
  std::string variables;
  for (int i = 0; i < lines / 2; ++i) {
    functions += "function f" + std::to_string(i) + "(x;y):=x*y+" + std::to_string(i) + "\r\n";
    variables += "set v" + std::to_string(i) + ":=" + std::to_string(i) + ".5\r\n";
  }
  folder.Write(korvalin::kFunctionFile, functions);
  folder.Write(korvalin::kVariableFile, variables);
  Load(state, folder);
  state.SetItemsProcessed(state.iterations() * lines);
}

// One function with parameters p0 ... p(n-1) whose body uses the first and the last.
void ManyParameters(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const DefinitionFolder folder("parameters-" + std::to_string(count));
  std::string line = "function wide(";
  for (int i = 0; i < count; ++i) line += (i > 0 ? ";p" : "p") + std::to_string(i);
  line += "):=p0+p" + std::to_string(count - 1) + "\r\n";
  folder.Write(korvalin::kFunctionFile, line);
  Load(state, folder);
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(ManyDefinitions)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ManyParameters)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
