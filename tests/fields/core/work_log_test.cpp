// The log of a window's steps and the exact texts of its numbers.
#include "fields/core/work_log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace korvalin::fields {
namespace {

TEST(WorkLog, AStepAgainReplacesTheEarlierOneAndBecomesTheNewest) {
  WorkLog log;
  log.Note("field 0", "0 1p+0");
  log.Note("unit 1", "2");
  log.Note("field 0", "0 1p+1");
  const std::vector<WorkStep> expected = {{"unit 1", "2"}, {"field 0", "0 1p+1"}};
  EXPECT_EQ(std::vector<WorkStep>(log.Steps().begin(), log.Steps().end()), expected);
}

TEST(WorkLog, EveryNumberComesBackBitForBit) {
  for (const double value : {1030e-9, -0.0, 0.1, 1.0 / 3.0, std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(), -std::numeric_limits<double>::infinity()}) {
    const std::optional<FieldStep> step = ParseFieldStep(FieldStepValue(3, value));
    ASSERT_TRUE(step.has_value()) << FieldStepValue(3, value);
    EXPECT_EQ(step->unit, 3);
    EXPECT_EQ(std::signbit(step->value), std::signbit(value)) << FieldStepValue(3, value);
    EXPECT_EQ(step->value, value) << FieldStepValue(3, value);
  }
}

TEST(WorkLog, AFieldStepNotWrittenByTheProgramIsRefused) {
  for (const char* text : {"", "3", "3 ", " 1p+0", "-1 1p+0", "x 1p+0", "2 1p+0junk", "2  1p+0"}) {
    EXPECT_FALSE(ParseFieldStep(text).has_value()) << "[" << text << "]";
  }
}

}  // namespace
}  // namespace korvalin::fields
