// A started engine for each test, shut down afterwards, so symbol tables never leak between tests.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace korvalin::testing
