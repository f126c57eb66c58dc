// Parsing korvalin's arguments into a mode and options, and rejecting what it cannot run.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvalin::app {
namespace {

std::string Join(const std::vector<std::string_view>& args) {
  std::string text = "korvalin";
  for (const std::string_view arg : args) text.append(" [").append(arg).append("]");
  return text;
}

struct ValidCase {
  std::vector<std::string_view> args;
  Mode mode;
  std::vector<std::string> expressions;
  NumberFormat format = NumberFormat::Standard;
  bool degree = false;
  bool loadDefinitions = true;
};

TEST(ParseCommandLine, AcceptsEveryModeAndOption) {
  const std::vector<ValidCase> cases = {
      {{}, Mode::Window, {}},
      {{"--window", "fabry-perot", "--anything"}, Mode::Window, {}},
      {{"--degree", "--window", "pulses"}, Mode::Window, {}, NumberFormat::Standard, true},
      {{"-e", "1+1"}, Mode::Expressions, {"1+1"}},
      {{"-e", "set a:=2", "-e", "a*3", "-e", "a"}, Mode::Expressions, {"set a:=2", "a*3", "a"}},
      // The argument of -e is a text even when it looks like an option.
      {{"-e", "--help", "-e", "-1"}, Mode::Expressions, {"--help", "-1"}},
      {{"-e", ""}, Mode::Expressions, {""}},
      {{"--batch"}, Mode::Batch, {}},
      {{"--format", "hexadecimal", "--batch"}, Mode::Batch, {}, NumberFormat::Hexadecimal},
      {{"--format", "engineering", "-e", "1"}, Mode::Expressions, {"1"}, NumberFormat::Engineering},
      {{"--format", "octal", "-e", "1"}, Mode::Expressions, {"1"}, NumberFormat::Octal},
      {{"--format=binary", "-e", "1"}, Mode::Expressions, {"1"}, NumberFormat::Binary},
      {{"--format", "hex", "--format", "std", "-e", "1"}, Mode::Expressions, {"1"}, NumberFormat::Standard},
      {{"--degree", "--no-definitions", "--batch"}, Mode::Batch, {}, NumberFormat::Standard, true, false},
      {{"-e", "1", "--no-definitions"}, Mode::Expressions, {"1"}, NumberFormat::Standard, false, false},
      {{"--help"}, Mode::Help, {}},
      {{"-e", "1", "--batch", "--help"}, Mode::Help, {"1"}},
      {{"--version"}, Mode::Version, {}},
      {{"-e", "1", "--version", "--frobnicate"}, Mode::Version, {"1"}},
  };
  for (const ValidCase& c : cases) {
    SCOPED_TRACE(Join(c.args));
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    const auto* line = std::get_if<CommandLine>(&parsed);
    ASSERT_NE(line, nullptr) << std::get<UsageError>(parsed).message;
    EXPECT_EQ(line->mode, c.mode);
    if (c.mode == Mode::Window) continue;  // korvalin-gui reads the rest itself
    EXPECT_EQ(line->expressions, c.expressions);
    EXPECT_EQ(line->format, c.format);
    EXPECT_EQ(line->degree, c.degree);
    EXPECT_EQ(line->loadDefinitions, c.loadDefinitions);
  }
}

struct ErrorCase {
  std::vector<std::string_view> args;
  std::string_view messagePart;
};

TEST(ParseCommandLine, RejectsWhatItCannotRunWithAMessage) {
  const std::vector<ErrorCase> cases = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-e", "1", "-x"}, "unknown option '-x'"},
      {{"1+1"}, "unexpected argument '1+1'"},
      {{"-e"}, "-e needs a text"},
      {{"-e", "1", "-e"}, "-e needs a text"},
      {{"--format"}, "--format needs a format name"},
      {{"--format", "decimal", "-e", "1"}, "unknown format 'decimal'"},
      {{"--format=", "-e", "1"}, "unknown format ''"},
      {{"--format", "Hexadecimal", "-e", "1"}, "unknown format 'Hexadecimal'"},
      {{"-e", "1", "--batch"}, "-e and --batch cannot be combined"},
      {{"--batch", "-e", "1"}, "-e and --batch cannot be combined"},
      {{"--degree"}, "nothing to evaluate"},
      {{"--no-definitions", "--format", "octal"}, "nothing to evaluate"},
      {{"--window"}, "--window needs a window name"},
      {{"-e", "1", "--window", "decibel"}, "--window cannot be combined"},
      {{"--batch", "--window", "decibel"}, "--window cannot be combined"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(Join(c.args));
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    const auto* error = std::get_if<UsageError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find(c.messagePart), std::string::npos) << error->message;
    EXPECT_EQ(error->message.find('\n'), std::string::npos) << "one line: " << error->message;
  }
}

}  // namespace
}  // namespace korvalin::app
