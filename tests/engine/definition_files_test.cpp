// Reading and running the definition files at start.
#include "engine/definition_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/symbols.hpp"
#include "engine_fixture.hpp"

namespace korvalin {
namespace {

namespace fs = std::filesystem;
using testing::EngineTest;

class DefinitionFilesTest : public testing::EngineFolderTest {
 protected:
  void Write(const char* name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
};

TEST_F(DefinitionFilesTest, LinesRunInFileOrderAndFaultyLinesAreSkipped) {
  Write(kFunctionFile, "function sq(x):=x^2\r\nfunction broken(x;x):=1\r\nfunction tw(x):=2*x\r\n");
  Write(kVariableFile, "set a:=1.5E-10\r\nset b:=sq(3)\r\nset c:=)\r\n\r\nset d:=tw(b)+1e-3\r\nset e:=1,5");
  EXPECT_EQ(ReloadDefinitions(folder_), LoadResult::Executed);
  EXPECT_EQ(Outcome("a"), "1.5e-10");
  EXPECT_EQ(Outcome("b"), "9");
  EXPECT_EQ(Outcome("c"), "error: undefined variable.");
  EXPECT_EQ(Outcome("d"), "18.001");
  EXPECT_EQ(Outcome("e"), "1.5");  // the last line needs no line end
  EXPECT_EQ(Functions().Count(), 2);
}

TEST_F(DefinitionFilesTest, AUsersOwnInfAndNanKeepTheirMeaning) {
  Write(kFunctionFile, "function nan(x):=x+1\r\n");
  Write(kVariableFile, "set inf:=3\r\nset big:=1e999\r\n");
  EXPECT_EQ(ReloadDefinitions(folder_), LoadResult::Executed);
  EXPECT_EQ(Outcome("inf*2"), "6");
  EXPECT_EQ(Outcome("-inf"), "-3");
  EXPECT_EQ(Outcome("nan(1)"), "2");
  EXPECT_EQ(Outcome("big"), "+inf");
}

TEST_F(DefinitionFilesTest, MissingFilesAreSkippedSilently) {
  EXPECT_EQ(ExecuteDefinitionFile(folder_ / kFunctionFile), LoadResult::Missing);
  Write(kVariableFile, "set only:=1\r\n");
  EXPECT_EQ(ReloadDefinitions(folder_), LoadResult::Executed);
  EXPECT_EQ(Outcome("only"), "1");
}

// Only regular files are run: a FIFO would block the start for ever and a link to a device
// would be read without end. Both, and a folder, count as files that cannot be opened.
TEST_F(DefinitionFilesTest, WhatIsNoRegularFileIsSkippedAsUnreadable) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder_ / "zero");
  fs::create_directory(folder_ / "folder");
  Write("real", "set real:=1\r\n");
  fs::create_symlink(folder_ / "real", folder_ / "link");
  for (const char* name : {"fifo", "zero", "folder"}) {
    EXPECT_EQ(ExecuteDefinitionFile(folder_ / name), LoadResult::Missing) << name;
  }
  EXPECT_EQ(ExecuteDefinitionFile(folder_ / "link"), LoadResult::Executed);
  EXPECT_EQ(Outcome("real"), "1");
}

TEST_F(DefinitionFilesTest, SavedLinesReadBackIntoTheSameDefinitions) {
  for (const char* line : {"function gauss2D(x;y):=exp(-4*ln 2*(x^2+y^2))", "function f(x;y) := x*arcsin(y)",
                           "set factor := 1.5", "set tiny := 1/3*1e-20", "set neg := -2^0.5", "set big := 1e300"}) {
    (void)EvaluateToValue(line);
  }
  const std::vector<std::string> functions = FunctionFileLines();
  const std::vector<std::string> variables = VariableFileLines();
  EXPECT_EQ(functions, (std::vector<std::string>{"function f(x;y):=x*ArcSin(y)",
                                                 "function gauss2D(x;y):=Exp(-4*Ln(2)*(x^2+y^2))"}));
  // neg failed to evaluate ((-2)^0.5), so it was never created.
  EXPECT_EQ(variables,
            (std::vector<std::string>{"set factor:=1.5", "set tiny:=3.3333333333333e-21", "set big:=1e300"}));
}

TEST_F(DefinitionFilesTest, VariablesAreSavedWhateverTheLastEvaluationLeftBehind) {
  ASSERT_EQ(EvaluateToValue("set keep := 42").code, ErrorCode::Ok);
  ASSERT_EQ(EvaluateToValue("1/0").code, ErrorCode::DivisionByZero);  // leaves an error recorded in the engine
  EXPECT_EQ(VariableFileLines(), std::vector<std::string>{"set keep:=42"});
}

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->present) {
        ::setenv(it->name.c_str(), it->value.c_str(), 1);
      } else {
        ::unsetenv(it->name.c_str());
      }
    }
  }

 private:
  struct Saved {
    std::string name;
    bool present;
    std::string value;
  };
  std::vector<Saved> saved_;
};

TEST(DataFolderTest, FollowsAppdataThenTheUsersDataFolder) {
  ScopedEnvironment environment;
  environment.Set("APPDATA", "/tmp/appdata-test");
  environment.Set("XDG_DATA_HOME", "/tmp/xdg-test");
  environment.Set("HOME", "/home/someone");
  EXPECT_EQ(DataFolder(), fs::path("/tmp/appdata-test/Korvalin"));
  environment.Set("APPDATA", nullptr);
  EXPECT_EQ(DataFolder(), fs::path("/tmp/xdg-test/Korvalin"));
  environment.Set("XDG_DATA_HOME", "relative/is/ignored");
  EXPECT_EQ(DataFolder(), fs::path("/home/someone/.local/share/Korvalin"));
}

}  // namespace
}  // namespace korvalin
