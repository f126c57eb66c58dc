// Cost of the help after each key press (preview, completion, call tip) for a typical line with
// 1,000 user definitions, side by side with one plain evaluation of the same line.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/call_tip.hpp"
#include "engine/completion.hpp"
#include "engine/preview.hpp"
#include "engine/service.hpp"

namespace {

using korvalin::NumberFormat;

// 40 characters, a user function, variables and a built-in; the caret after "sq".
constexpr std::string_view kLine = "2*gauss(waist17;w0_3)+sqrt(zr5^2+ld9*2.5";
constexpr std::size_t kCaret = 24;

// 500 variables and 500 functions, as a lab's definition files might hold after years.
void Define() {
  korvalin::StartEngine();
  for (int i = 0; i < 250; ++i) {
    const std::string n = std::to_string(i);
    for (const std::string& name : {"waist" + n, "w0_" + n, "zr" + n, "ld" + n}) {
      if (i < 125 || name.starts_with("w")) static_cast<void>(korvalin::EvaluateToValue("set " + name + ":=" + n));
    }
    for (const std::string& name : {"gauss" + n, "sq" + n}) {
      static_cast<void>(korvalin::EvaluateToValue("function " + name + "(x;w):=exp(-2*x^2/w^2)"));
    }
  }
  static_cast<void>(korvalin::EvaluateToValue("function gauss(x;w):=exp(-2*x^2/w^2)"));
}

// The reference: what Enter costs for the same line.
void PlainEvaluation(benchmark::State& state) {
  Define();
  for (auto _ : state) benchmark::DoNotOptimize(korvalin::EvaluateToText(kLine, NumberFormat::Standard));
}

// Everything the line's help works out after a key press.
void HelpAfterAKey(benchmark::State& state) {
  Define();
  for (auto _ : state) {
    benchmark::DoNotOptimize(korvalin::PreviewLine(kLine, NumberFormat::Standard));
    const auto span = korvalin::NameAtCaret(kLine, kCaret);
    benchmark::DoNotOptimize(korvalin::Completions(kLine.substr(span->start, kCaret - span->start)));
    benchmark::DoNotOptimize(korvalin::CallAtCaret(kLine, kCaret));
  }
}

// A two-letter prefix that most of the user's names share: the list is cut at its limit.
void CompletionOfACommonPrefix(benchmark::State& state) {
  Define();
  for (auto _ : state) benchmark::DoNotOptimize(korvalin::Completions("wa"));
}

// A pasted line of 100,000 characters: skipped by the preview, looked at only near the caret.
void HelpOnAHugeLine(benchmark::State& state) {
  Define();
  const std::string line = "1" + std::string(100'000, '+') + "sq";
  for (auto _ : state) {
    benchmark::DoNotOptimize(korvalin::PreviewLine(line, NumberFormat::Standard));
    benchmark::DoNotOptimize(korvalin::NameAtCaret(line, line.size()));
    benchmark::DoNotOptimize(korvalin::CallAtCaret(line, line.size()));
  }
}

BENCHMARK(PlainEvaluation);
BENCHMARK(HelpAfterAKey);
BENCHMARK(CompletionOfACommonPrefix);
BENCHMARK(HelpOnAHugeLine);

}  // namespace

BENCHMARK_MAIN();
