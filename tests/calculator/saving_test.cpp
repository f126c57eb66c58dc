// Saving the definition files: whole replacement, every failure reported, leftovers of an
// interrupted save removed, and another program's save to the same file noticed.
#ifdef __linux__
#include <sys/stat.h>
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calculator/definition_merge.hpp"
#include "calculator/dialogs.hpp"
#include "calculator_fixture.hpp"
#include "engine/service.hpp"
#include "file_faults.hpp"

namespace korvalin::calculator::testing {
namespace {

namespace fs = std::filesystem;
using Saving = CalculatorTest;

QString Path(const fs::path& path) { return QString::fromStdString(path.string()); }

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(Saving, ASaveReplacesTheWholeFileKeepsItsPermissionsAndLeavesNothingElse) {
  WriteDataFile("variable.lst", "set   old  :=  1.000\r\nset gone:=2\r\n");
  const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(DataFolder() / "variable.lst", permissions);
  Open();
  Calculate("set a:=2");
  window->SaveVariableFile();
  EXPECT_EQ(ReadDataFile("variable.lst"), "set old:=1\r\nset gone:=2\r\nset a:=2\r\n");
  EXPECT_EQ(fs::status(DataFolder() / "variable.lst").permissions(), permissions);
  EXPECT_EQ(FileNames(DataFolder()), std::vector<std::string>{"variable.lst"});
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_TRUE(questions.isEmpty());
}

TEST_F(Saving, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStartAndOthersKept) {
  for (const char* name : {"function.lst.saving.aB3xY9", "variable.lst.saving.QQ00zz", "function.lst.backup",
                           "variable.lst.saving.old", "variable.lst.saving.abcdefg", "notes.txt.saving.abcdef"}) {
    WriteDataFile(name, "set leftover:=1\r\n");
  }
  Open();
  EXPECT_EQ(FileNames(DataFolder()),
            (std::vector<std::string>{"function.lst.backup", "notes.txt.saving.abcdef", "variable.lst.saving.abcdefg",
                                      "variable.lst.saving.old"}));
  EXPECT_TRUE(errors.isEmpty());
}

#ifdef __linux__
enum class Fault { FolderInTheFilesPlace, DataFolderIsAFile, ReadOnlyFolderWithoutFile, ReadOnlyFolderAndFile };

struct FaultCase {
  Fault fault;
  const char* reason;
  std::optional<std::string> fileAfter;  // the file's bytes after the failed save; nullopt: no file
};

class SaveFaults : public CalculatorTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFaults, ASaveThatDidNotHappenIsReportedWithTheReason) {
  const FaultCase& c = GetParam();
  const fs::path file = DataFolder() / "variable.lst";
  std::optional<WithoutWritePermission> readOnlyFile;
  std::optional<WithoutWritePermission> readOnlyFolder;
  switch (c.fault) {
    case Fault::FolderInTheFilesPlace:
      fs::create_directories(file);
      break;
    case Fault::DataFolderIsAFile:
      fs::create_directories(DataFolder().parent_path());
      std::ofstream(DataFolder()) << "not a folder";
      break;
    case Fault::ReadOnlyFolderAndFile:
      WriteDataFile("variable.lst", "set old:=1\r\n");
      readOnlyFile.emplace(file);
      [[fallthrough]];
    case Fault::ReadOnlyFolderWithoutFile:
      fs::create_directories(DataFolder());
      readOnlyFolder.emplace(DataFolder());
      break;
  }
  Open();
  errors.clear();  // a folder in the file's place already fails to be read at the start
  Calculate("set a:=2");
  {
    const PermissionsEnforced enforced;
    if (readOnlyFolder && !PermissionsEnforced::Hold(DataFolder())) GTEST_SKIP() << "permissions cannot be enforced";
    window->SaveVariableFile();
  }
  EXPECT_EQ(errors, QStringList{QString("The file %1 was not saved: %2.").arg(Path(file), c.reason)});
  if (c.fault == Fault::FolderInTheFilesPlace) {
    EXPECT_TRUE(fs::is_directory(file));
  } else if (c.fault != Fault::DataFolderIsAFile) {
    EXPECT_EQ(ReadDataFile("variable.lst"), c.fileAfter);
  }
  if (fs::is_directory(DataFolder())) {
    for (const std::string& name : FileNames(DataFolder())) EXPECT_EQ(name.find(".saving."), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaults,
    ::testing::Values(FaultCase{Fault::FolderInTheFilesPlace, "Is a directory", std::nullopt},
                      FaultCase{Fault::DataFolderIsAFile, "Not a directory", std::nullopt},
                      FaultCase{Fault::ReadOnlyFolderWithoutFile, "Permission denied", std::nullopt},
                      FaultCase{Fault::ReadOnlyFolderAndFile, "Permission denied", "set old:=1\r\n"}));

TEST_F(Saving, AFolderThatRefusesATemporaryFileGetsTheFileRewrittenInPlace) {
  WriteDataFile("variable.lst", "set   old  :=  1.000\r\n");
  Open();
  {
    const WithoutWritePermission readOnlyFolder(DataFolder());
    const PermissionsEnforced enforced;
    if (!PermissionsEnforced::Hold(DataFolder())) GTEST_SKIP() << "permissions cannot be enforced";
    window->SaveVariableFile();  // shorter than the text it replaces
  }
  EXPECT_EQ(ReadDataFile("variable.lst"), "set old:=1\r\n");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Saving, AWriteFailingHalfwayIsReportedAndKeepsThePreviousFileWhereverItIsWritten) {
  for (const bool inPlace : {false, true}) {
    errors.clear();
    WriteDataFile("function.lst", "function old(x):=x\r\n");
    StartEngine();
    Open();
    for (int i = 0; i < 20; ++i) Calculate(QString("function long%1(alpha;beta):=alpha*beta+%1").arg(i));
    {
      std::optional<WithoutWritePermission> readOnlyFolder;
      if (inPlace) readOnlyFolder.emplace(DataFolder());
      const PermissionsEnforced enforced;
      if (inPlace && !PermissionsEnforced::Hold(DataFolder())) GTEST_SKIP() << "permissions cannot be enforced";
      const FileSizeLimit limit(64);
      window->SaveFunctionFile();
    }
    EXPECT_EQ(
        errors,
        QStringList{QString("The file %1 was not saved: File too large.").arg(Path(DataFolder() / "function.lst"))})
        << "in place: " << inPlace;
    EXPECT_EQ(ReadDataFile("function.lst"), "function old(x):=x\r\n") << "in place: " << inPlace;
    EXPECT_EQ(FileNames(DataFolder()), std::vector<std::string>{"function.lst"}) << "in place: " << inPlace;
  }
}

TEST_F(Saving, ADefinitionFileThatIsAPipeDoesNotStopTheStartAndIsNeverReplaced) {
  fs::create_directories(DataFolder());
  const fs::path file = DataFolder() / "function.lst";
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  Open();
  Calculate("function f(x):=2*x");
  window->SaveFunctionFile();
  EXPECT_EQ(errors,
            QStringList{QString("The file %1 was not saved: it is a pipe, not a regular file.").arg(Path(file))});
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
}
#endif

TEST(DefinitionNames, AreReadAsTheCalculatorReadsASetOrFunctionStatement) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {"set x:=1.5", "x"},
      {"  Set  abc := 2", "abc"},
      {"SET abcdefghijkl:=1", "abcdefghij"},  // names count to 10 characters
      {"function f(x;y):=x*y", "f"},
      {"FUNCTION g x:=2*x", "g"},
      {"Function h_2 (x):=x", "h_2"},
      {"settle:=1", ""},
      {"set_x:=1", ""},
      {"set 5:=1", ""},
      {"2+3", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DefinedName(c.line), c.name) << c.line;
}

TEST(DefinitionNames, TheFileKeepsTheLinesOfNamesOursDoNotDefine) {
  const std::vector<std::string> ours = {"set abcdefghijXY:=1", "set b:=2"};
  const std::vector<std::string> onDisk = {"set c:=3", "set abcdefghijZZ:=4", "set  b := 5", "2+2", "set d:=6"};
  EXPECT_EQ(LinesOnlyInFile(ours, onDisk), (std::vector<std::string>{"set c:=3", "2+2", "set d:=6"}));
  EXPECT_EQ(FileLines("set a:=1\r\n\r\nset b:=2\n  \r\nset c:=3"),
            (std::vector<std::string>{"set a:=1", "set b:=2", "set c:=3"}));
}

// A second program's save, simulated by writing the file directly.
TEST_F(Saving, AFileChangedByAnotherProgramIsSavedOnlyAsTheUserChooses) {
  const struct {
    ChangedFileChoice answer;
    const char* fileAfter;
    bool theirsDefinedHere;
  } cases[] = {
      {ChangedFileChoice::KeepBoth, "set a:=10\r\nset b:=2\r\nset c:=3\r\nset d:=4\r\n", true},
      {ChangedFileChoice::Overwrite, "set a:=10\r\nset b:=2\r\nset c:=3\r\n", false},
      {ChangedFileChoice::Cancel, "set a:=5\r\nset b:=2\r\nset d:=4\r\n", false},
  };
  const QString question = "variable.lst was changed by another program since Korvalin last read or saved it.";
  for (const auto& c : cases) {
    const int answer = static_cast<int>(c.answer);
    WriteDataFile("variable.lst", "set a:=1\r\nset b:=2\r\n");
    StartEngine();
    Open();
    Calculate("set a:=10");
    Calculate("set c:=3");
    WriteDataFile("variable.lst", "set a:=5\r\nset b:=2\r\nset d:=4\r\n");
    questions.clear();
    changedFileAnswer = c.answer;
    window->SaveVariableFile();
    EXPECT_EQ(questions, QStringList{question}) << answer;
    EXPECT_EQ(ReadDataFile("variable.lst"), c.fileAfter) << answer;
    EXPECT_TRUE(errors.isEmpty()) << answer;
    Calculate("d");
    EXPECT_EQ(LastLine(), c.theirsDefinedHere ? "4" : "error: undefined variable.") << answer;

    // Once saved, the file is this program's again; after a cancel it is still the other's.
    questions.clear();
    changedFileAnswer = ChangedFileChoice::Cancel;
    window->SaveVariableFile();
    EXPECT_EQ(questions.size(), c.answer == ChangedFileChoice::Cancel ? 1 : 0) << answer;
    EXPECT_EQ(ReadDataFile("variable.lst"), c.fileAfter) << answer;
  }
}

// The other program's lines are run as a start runs them, in radians, while the user works in
// degrees before and after.
TEST_F(Saving, KeepingBothRunsTheOtherProgramsLinesInRadiansAndKeepsTheUsersAngleMode) {
  Open();
  Button("SpeedButton7").click();  // degrees
  Calculate("set a:=1");
  WriteDataFile("variable.lst", "set s:=sin(pi/2)\r\nset w:=arctan(1)*4\r\n");
  changedFileAnswer = ChangedFileChoice::KeepBoth;
  window->SaveVariableFile();
  ASSERT_EQ(questions.size(), 1);
  for (const auto& [typed, shown] :
       {std::pair{"s", "1"}, std::pair{"w", "3.1415926535898"}, std::pair{"sin(90)", "1"}}) {
    Calculate(typed);
    EXPECT_EQ(LastLine(), shown) << typed;
  }
  EXPECT_TRUE(Button("SpeedButton7").isChecked());
}

TEST_F(Saving, AFileAnotherProgramCreatedAfterTheStartIsNoticedToo) {
  Open();
  Calculate("function f(x):=2*x");
  WriteDataFile("function.lst", "function f(x):=3*x\r\nfunction g(y):=y+1\r\n");
  changedFileAnswer = ChangedFileChoice::KeepBoth;
  window->SaveFunctionFile();
  EXPECT_EQ(questions.size(), 1);
  EXPECT_EQ(ReadDataFile("function.lst"), "function f(x):=2*x\r\nfunction g(y):=y+1\r\n");
  Calculate("f(1)+g(1)");
  EXPECT_EQ(LastLine(), "4");
}

TEST(ChangedFileQuestion, EachButtonGivesItsAnswer) {
  const struct {
    const char* button;
    ChangedFileChoice answer;
  } cases[] = {
      {"Keep both", ChangedFileChoice::KeepBoth},
      {"Overwrite", ChangedFileChoice::Overwrite},
      {"Cancel", ChangedFileChoice::Cancel},
  };
  for (const auto& c : cases) {
    QStringList captions;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      for (QAbstractButton* button : box->buttons()) {
        captions << button->text();
        if (button->text() == c.button) button->click();
      }
    });
    EXPECT_EQ(StandardDialogs().askChangedFile(nullptr, "variable.lst was changed"), c.answer) << c.button;
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Cancel", "Keep both", "Overwrite"})) << c.button;
  }
}

}  // namespace
}  // namespace korvalin::calculator::testing
