// The built korvalin run as a process: output lines, exit statuses, definition files, hand-off to the GUI.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProcessResult {
  int status = -1;  // the exit status, or 128 + the signal that ended the process
  std::vector<std::string> out;
  std::string err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string Describe(const std::vector<std::string>& args, const std::string& input) {
  std::string text = "korvalin";
  for (const std::string& arg : args) text.append(" [").append(arg).append("]");
  if (!input.empty()) text.append(" with input [").append(input).append("]");
  return text;
}

// Each test gets its own folder: APPDATA points into it, and the process's standard streams are
// files in it, so a test never meets the user's own definitions or another test's files.
class KorvalinProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvalin-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    appdata_ = dir_ / "appdata";
    fs::create_directories(appdata_ / "Korvalin");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  void WriteDefinitions(const std::string& file, const std::string& text) const {
    WriteFile(appdata_ / "Korvalin" / file, text);
  }

  // extraEnv holds NAME=VALUE entries that replace or add to the inherited environment.
  // stdoutFd, when given, becomes the standard output instead of a file of the test folder.
  ProcessResult Run(const std::vector<std::string>& args, const std::string& input = {},
                    const std::vector<std::string>& extraEnv = {}, const std::string& program = KORVALIN_EXECUTABLE,
                    int stdoutFd = -1) {
    WriteFile(dir_ / "stdin", input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (closeStandardInput) {
      posix_spawn_file_actions_addclose(&actions, 0);
    } else {
      posix_spawn_file_actions_addopen(&actions, 0, (dir_ / "stdin").c_str(), O_RDONLY, 0);
    }
    constexpr int kOutputFlags = O_WRONLY | O_CREAT | O_TRUNC;
    if (stdoutFd >= 0) {
      posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, (dir_ / "stdout").c_str(), kOutputFlags, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, (dir_ / "stderr").c_str(), kOutputFlags, 0600);

    std::vector<std::string> env = extraEnv;
    env.push_back("APPDATA=" + appdata_.string());
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string item = *entry;
      const std::string name = item.substr(0, item.find('=') + 1);
      bool replaced = false;
      for (const std::string& own : env) replaced = replaced || own.starts_with(name);
      if (!replaced) env.push_back(item);
    }
    std::vector<char*> envp;
    for (std::string& item : env) envp.push_back(item.data());
    envp.push_back(nullptr);

    std::vector<std::string> argvText = {program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& item : argvText) argv.push_back(item.data());
    argv.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << program;
      return result;
    }
    int waitStatus = 0;
    waitpid(pid, &waitStatus, 0);
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    result.out = Lines(ReadFile(dir_ / "stdout"));
    result.err = ReadFile(dir_ / "stderr");
    return result;
  }

  fs::path dir_;
  fs::path appdata_;
  bool closeStandardInput = false;  // Run starts the process with descriptor 0 closed
};

struct StatementCase {
  std::vector<std::string> args;
  std::string input;
  std::vector<std::string> out;
  int status;
};

TEST_F(KorvalinProcess, PrintsOneLinePerStatementAndFailsWhenAnyStatementFails) {
  using namespace std::string_literals;
  const std::vector<StatementCase> cases = {
      {{"-e", "2/sqrt(4+3.6^2)"}, "", {"0.48564293117863"}, 0},
      {{"--format", "hexadecimal", "-e", "255.5"}, "", {"0xFF.8"}, 0},
      {{"--no-definitions", "--batch"},
       "function f(x;y) := x*y\nf(2;3)\n1/0\n",
       {"definition ok.", "6", "error: division by zero."},
       1},
      // Variables and functions carry over from one text to the next.
      {{"-e", "set a := 4", "-e", "a*a", "-e", "function g(x) := x*2", "-e", "g(a)+1"},
       "",
       {"4", "16", "definition ok.", "9"},
       0},
      // A failed statement does not stop the ones after it.
      {{"-e", "abc", "-e", "1,5+1"}, "", {"error: undefined variable.", "2.5"}, 1},
      {{"-e", "sin 90"}, "", {"0.89399666360056"}, 0},
      {{"--degree", "-e", "sin 90", "-e", "arctan 1"}, "", {"1", "45"}, 0},
      // CR LF line ends, and a last line without one.
      {{"--batch"}, "set w := 2\r\nw^3\r\n0x1F.8+0b1", {"2", "8", "32.5"}, 0},
      {{"--batch"}, "", {}, 0},
      // The engine would read a line only up to a NUL: such a line is refused whole.
      {{"--no-definitions", "--batch"},
       "1+1\n2\0+5\n1/2\0\n3\n"s,
       {"2", "error: NUL character in the line.", "error: NUL character in the line.", "3"},
       1},
  };
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(Describe(c.args, c.input));
    const ProcessResult result = Run(c.args, c.input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.status, c.status);
    // Standard input is not a terminal here, so there is no prompt.
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(KorvalinProcess, LongBatchGivesEveryLineItsOwnResultInOrder) {
  // Far more than one read or write block in both directions.
  constexpr int kLines = 12000;
  std::string input;
  for (int i = 0; i < kLines; ++i) input += std::to_string(i) + "+0,5\n";
  const ProcessResult result = Run({"--no-definitions", "--batch"}, input);
  ASSERT_EQ(result.status, 0) << result.err;
  ASSERT_EQ(result.out.size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i) {
    ASSERT_EQ(result.out[static_cast<std::size_t>(i)], std::to_string(i) + ".5") << "line " << i;
  }
}

// Output that cannot be written is reported once, with the system's reason, and the run stops
// with status 1: a full device, and a reader that has gone away.
TEST_F(KorvalinProcess, AFailedWriteIsReportedOnceAndEndsTheRun) {
  std::string big;
  for (int i = 0; i < 50000; ++i) big += std::to_string(i) + "*2\n";
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0) << "/dev/full is not available";
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);  // nobody reads
  const struct {
    const char* name;
    int fd;
    std::vector<std::string> args;
    std::string input;
    const char* reason;
  } cases[] = {
      {"full device, batch", full, {"--no-definitions", "--batch"}, big, "No space left on device"},
      {"full device, -e", full, {"--no-definitions", "-e", "1+1"}, "", "No space left on device"},
      {"closed pipe, batch", pipeEnds[1], {"--no-definitions", "--batch"}, big, "Broken pipe"},
      {"closed pipe, -e", pipeEnds[1], {"--no-definitions", "-e", "1+1"}, "", "Broken pipe"},
      {"full device, --help", full, {"--help"}, "", "No space left on device"},
      {"full device, --version", full, {"--version"}, "", "No space left on device"},
      {"closed pipe, --help", pipeEnds[1], {"--help"}, "", "Broken pipe"},
      {"closed pipe, --version", pipeEnds[1], {"--version"}, "", "Broken pipe"},
      {"full device, window",
       full,
       {"--no-definitions", "--window", "spectral"},
       "print\nset 0 1\nprint\n",
       "No space left on device"},
      {"closed pipe, window", pipeEnds[1], {"--no-definitions", "--window", "spectral"}, "", "Broken pipe"},
      {"full device, window help", full, {"--window", "spectral", "--help"}, "", "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = Run(c.args, c.input, {}, KORVALIN_EXECUTABLE, c.fd);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, std::string("korvalin: write error: ") + c.reason + "\n");
  }
  close(full);
  close(pipeEnds[1]);
}

// A process started with standard input closed reads an empty input, not the first file it opens.
TEST_F(KorvalinProcess, AClosedStandardInputIsAnEmptyInput) {
  WriteDefinitions("function.lst", "function f(x):=2*x\r\n");
  WriteDefinitions("variable.lst", "set v:=f(2)\r\n");
  closeStandardInput = true;
  const struct {
    std::vector<std::string> args;
    std::size_t lines;  // on standard output
  } cases[] = {
      {{"--batch"}, 0}, {{"--window", "spectral"}, 15},  // the state at the start, printed once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.args, ""));
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.size(), c.lines);
  }
}

TEST_F(KorvalinProcess, UsageErrorsExitTwoWithTheUsageOnStandardError) {
  const std::vector<std::vector<std::string>> cases = {
      {"--format", "decimal", "-e", "1"}, {"--degree"}, {"-e", "1", "--batch"}, {"--bogus"}};
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(Describe(args, ""));
    const ProcessResult result = Run(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_TRUE(result.err.starts_with("korvalin: ")) << result.err;
    EXPECT_NE(result.err.find("usage: korvalin"), std::string::npos) << result.err;
  }
}

TEST_F(KorvalinProcess, HelpPrintsTheUsageOnStandardOutput) {
  const ProcessResult result = Run({"--help"});
  EXPECT_EQ(result.status, 0);
  ASSERT_FALSE(result.out.empty());
  EXPECT_TRUE(result.out.front().starts_with("usage: korvalin")) << result.out.front();
}

TEST_F(KorvalinProcess, VersionPrintsTheProgramAndItsVersionOnStandardOutput) {
  const ProcessResult result = Run({"--version"});
  EXPECT_EQ(result.out, (std::vector<std::string>{"korvalin " KORVALIN_VERSION}));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
}

TEST_F(KorvalinProcess, DefinitionFilesRunFunctionsFirstAndSkipFaultyLines) {
  WriteDefinitions("function.lst", "function area(r):=pi*r^2\r\nfunction broken(x):=x+\r\n");
  WriteDefinitions("variable.lst", "set r0:=2\r\nset bad:=(1\r\nset k:=area(r0)\r\nset s:=sin 90\r\n");

  const ProcessResult loaded = Run({"-e", "k", "-e", "r0", "-e", "bad", "-e", "broken(1)"});
  EXPECT_EQ(loaded.out, (std::vector<std::string>{"12.566370614359", "2", "error: undefined variable.",
                                                  "error: undefined variable."}));
  EXPECT_EQ(loaded.status, 1);
  EXPECT_EQ(loaded.err, "");

  // The definitions are run in radians, as the windows run them, even when --degree is given.
  const ProcessResult degree = Run({"--degree", "-e", "s", "-e", "sin 90"});
  EXPECT_EQ(degree.out, (std::vector<std::string>{"0.89399666360056", "1"}));

  const ProcessResult ignored = Run({"--no-definitions", "-e", "r0"});
  EXPECT_EQ(ignored.out, (std::vector<std::string>{"error: undefined variable."}));
  EXPECT_EQ(ignored.status, 1);
}

TEST_F(KorvalinProcess, ConstantsAndNamedFunctionsWorkInEveryTextAndTheUsersNamesWin) {
  const std::vector<StatementCase> cases = {
      {{"--no-definitions", "-e", "h*c0/532n/qe", "-e", "h*c0/qe*1e9", "-e", "kB*300/qe", "-e", "1m*633n/(h*c0)"},
       "",
       {"2.3305300457368", "1239.841984332", "0.025851999786436", "3.1865957872545e15"},
       0},
      {{"--no-definitions", "-e", "erf 1", "-e", "atan2(1;-1)", "-e", "sech(1)^2"},
       "",
       {"0.84270079294971", "2.3561944901923", "0.41997434161403"},
       0},
      {{"--no-definitions", "--degree", "-e", "atan2(1;-1)"}, "", {"135"}, 0},
      {{"--no-definitions", "--batch"}, "set h:=2\nh*3\nabs(-2)+hypot 3;4\n", {"2", "6", "7"}, 0},
  };
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(Describe(c.args, c.input));
    const ProcessResult result = Run(c.args, c.input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.status, c.status);
  }
  // A definition file that defines a constant's name loads as before and keeps its own value.
  WriteDefinitions("function.lst", "function kB(T):=T*2\r\n");
  WriteDefinitions("variable.lst", "set c0:=3e8\r\nset t:=c0*2\r\n");
  const ProcessResult loaded = Run({"-e", "c0", "-e", "t", "-e", "kB(2)", "-e", "qe*1e19"});
  EXPECT_EQ(loaded.out, (std::vector<std::string>{"300000000", "600000000", "4", "1.602176634"}));
  EXPECT_EQ(loaded.status, 0);
}

TEST_F(KorvalinProcess, MissingDefinitionFolderIsSkippedSilently) {
  fs::remove_all(appdata_);
  const ProcessResult result = Run({"-e", "1+1"});
  EXPECT_EQ(result.out, (std::vector<std::string>{"2"}));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
}

TEST_F(KorvalinProcess, NumbersUseAPointUnderALocaleWithADecimalComma) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  std::setlocale(LC_ALL, "C");
  const ProcessResult result =
      Run({"-e", "2,5*3", "-e", "1/8", "-e", "set v := 1.5e-10"}, "", {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"});
  EXPECT_EQ(result.out, (std::vector<std::string>{"7.5", "0.125", "1.5e-10"}));
  EXPECT_EQ(result.status, 0);
}

// korvalin-gui is looked up beside the executable, so the test runs a copy of korvalin in its
// own folder, next to a stand-in that prints the arguments it was given.
TEST_F(KorvalinProcess, WindowModesReplaceTheProcessWithKorvalinGuiBesideIt) {
  const fs::path front_end = dir_ / "korvalin";
  fs::copy_file(KORVALIN_EXECUTABLE, front_end);
  WriteFile(dir_ / "korvalin-gui", "#!/bin/sh\necho \"gui $#\"\nfor a in \"$@\"; do echo \"$a\"; done\n");
  fs::permissions(dir_ / "korvalin-gui", fs::perms::owner_all);

  const ProcessResult bare = Run({}, "", {}, front_end.string());
  EXPECT_EQ(bare.out, (std::vector<std::string>{"gui 0"}));
  EXPECT_EQ(bare.status, 0);

  const ProcessResult window = Run({"--degree", "--window", "focussing", "-e", "x"}, "", {}, front_end.string());
  EXPECT_EQ(window.out, (std::vector<std::string>{"gui 5", "--degree", "--window", "focussing", "-e", "x"}));
  EXPECT_EQ(window.status, 0);
}

TEST_F(KorvalinProcess, MissingKorvalinGuiIsReportedWithExitOne) {
  const fs::path front_end = dir_ / "korvalin";
  fs::copy_file(KORVALIN_EXECUTABLE, front_end);
  const ProcessResult result = Run({}, "", {}, front_end.string());
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.out.empty());
  EXPECT_NE(result.err.find((dir_ / "korvalin-gui").string()), std::string::npos) << result.err;
}

TEST_F(KorvalinProcess, TheWindowProgramWithoutADisplaySaysSoAndExitsOne) {
  const ProcessResult result = Run({}, "", {"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY="});
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_NE(result.err.find("korvalin: cannot open a window"), std::string::npos) << result.err;
}

}  // namespace
