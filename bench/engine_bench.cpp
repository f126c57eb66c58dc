// Cost of evaluating one calculator line to its result text, for a mix of typical lines.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/service.hpp"

namespace {

using korvalin::NumberFormat;

struct Line {
  std::string_view name;
  std::string_view text;
  NumberFormat format = NumberFormat::Standard;
};

// Definitions every benchmark can call, made once before the runs.
constexpr std::array<std::string_view, 4> kSetup = {
    "function f(x;y) := x*y",
    "function gauss(x;w) := exp(-2*x^2/w^2)",
    "function waist(w0;z;zr) := w0*sqrt(1+(z/zr)^2)",
    "set lambda := 1064n",
};

// What users type: numbers in every notation, built-in and user functions, constants by name,
// set statements.
constexpr std::array kLines = {
    Line{"plain_sum", "1+2"},
    Line{"scientific", "1.5e-3*2"},
    Line{"decimal_comma", "2,5*4"},
    Line{"engineering_number", "4.7k/2"},
    Line{"hex_fraction", "0x1F.8+1"},
    Line{"binary_octal", "0b101+0o17"},
    Line{"nested_brackets", "2/sqrt(4+3.6^2)"},
    Line{"trigonometry", "sin(pi/6)+cos 0.5*tan 0.2"},
    Line{"log_exp", "ln 2*log 1000+exp(-1)"},
    Line{"inverse_trig", "arcsin 0.5+arccos 0.2+arctan 1"},
    Line{"user_function", "f(2;3)"},
    Line{"nested_user_calls", "f(f(2;3);gauss(0.1;0.5))"},
    Line{"optics_formula", "waist(1m;0.5;pi*(1m)^2/lambda)"},
    Line{"set_statement", "set zr := pi*(2m)^2/lambda"},
    Line{"hex_result", "255.5", NumberFormat::Hexadecimal},
    Line{"engineering_result", "1/3300", NumberFormat::Engineering},
    Line{"physical_constants", "h*c0/532n/qe"},
    Line{"named_functions", "sech(0.5)^2+atan2(1;-1)+abs(-2)"},
    Line{"undefined_variable", "nosuchname*2"},
    Line{"syntax_error", "2*(3+"},
};

void Evaluate(benchmark::State& state, const Line& line) {
  for (auto _ : state) {
    korvalin::TextOutcome outcome = korvalin::EvaluateToText(line.text, line.format);
    benchmark::DoNotOptimize(outcome);
  }
  state.SetItemsProcessed(state.iterations());
}

// The whole mix once per iteration: the figure to compare with a batch of lines.
void EvaluateMix(benchmark::State& state) {
  for (auto _ : state) {
    for (const Line& line : kLines) {
      korvalin::TextOutcome outcome = korvalin::EvaluateToText(line.text, line.format);
      benchmark::DoNotOptimize(outcome);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLines.size()));
}

}  // namespace

int main(int argc, char** argv) {
  korvalin::StartEngine();
  for (const std::string_view definition : kSetup) {
    // A failed definition would leave the runs timing error paths instead of the real work.
    const korvalin::ValueOutcome outcome = korvalin::EvaluateToValue(definition);
    if (outcome.code != korvalin::ErrorCode::Ok && outcome.code != korvalin::ErrorCode::DefinitionOk) {
      std::fprintf(stderr, "engine_bench: setup line \"%.*s\" failed with code %d\n",
                   static_cast<int>(definition.size()), definition.data(), static_cast<int>(outcome.code));
      return 1;
    }
  }
  for (const Line& line : kLines) {
    benchmark::RegisterBenchmark(("EvaluateToText/" + std::string(line.name)).c_str(), Evaluate, line);
  }
  benchmark::RegisterBenchmark("EvaluateToText/whole_mix", EvaluateMix);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  korvalin::ShutdownEngine();
  return 0;
}
