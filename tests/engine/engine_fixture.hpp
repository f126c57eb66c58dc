// A started engine for each test, shut down afterwards, so symbol tables never leak between tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/service.hpp"

namespace korvalin::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { StartEngine(); }
  void TearDown() override { ShutdownEngine(); }

  // What the calculator's history shows for text in the given format.
  static std::string Outcome(std::string_view text, NumberFormat format = NumberFormat::Standard) {
    std::string result;
    std::int16_t code = 0;
    std::int16_t position = 0;
    EvaluateToText(result, text, code, position, format);
    return OutcomeLine(code, result);
  }
};

}  // namespace korvalin::testing
