// A started engine for each test, shut down afterwards, so symbol tables never leak between tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/service.hpp"

namespace korvalin {

// Failure messages show codes as the numbers users know.
inline void PrintTo(ErrorCode code, std::ostream* out) { *out << static_cast<int>(code); }

}  // namespace korvalin

namespace korvalin::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { StartEngine(); }
  void TearDown() override { ShutdownEngine(); }

  // What the calculator's history shows for text in the given format.
  static std::string Outcome(std::string_view text, NumberFormat format = NumberFormat::Standard) {
    return OutcomeLine(EvaluateToText(text, format));
  }
};

// A started engine and an empty folder of the test's own, removed afterwards.
class EngineFolderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("korvalin-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    EngineTest::TearDown();
  }

  std::filesystem::path folder_;
};

}  // namespace korvalin::testing
