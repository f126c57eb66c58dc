// The history behind a window's undo and redo: steps back and forward, a change without effect,
// and the oldest steps dropped past the depth.
#include "fields/core/undo_history.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace korvalin::fields {
namespace {

TEST(UndoHistory, StepsBackAndForwardAndANewChangeDropsTheStepsForward) {
  UndoHistory<int> history;
  history.Reset(1);
  EXPECT_FALSE(history.Commit(1)) << "the present state again is no step";
  EXPECT_TRUE(history.Commit(2));
  EXPECT_TRUE(history.Commit(3));
  EXPECT_EQ(history.Undo(), std::optional<int>(2));
  EXPECT_EQ(history.Undo(), std::optional<int>(1));
  EXPECT_EQ(history.Undo(), std::nullopt);
  EXPECT_EQ(history.Current(), 1);
  EXPECT_EQ(history.Redo(), std::optional<int>(2));
  EXPECT_TRUE(history.Commit(5));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(), std::nullopt);
  EXPECT_EQ(history.Undo(), std::optional<int>(2));
  history.Reset(7);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistory, KeepsTheNewestStepsUpToItsDepth) {
  UndoHistory<int> history;
  history.Reset(0);
  const int changes = static_cast<int>(UndoHistory<int>::kDepth) + 5;
  for (int i = 1; i <= changes; ++i) ASSERT_TRUE(history.Commit(i));
  int steps = 0;
  std::optional<int> state;
  while (const std::optional<int> back = history.Undo()) {
    state = back;
    ++steps;
  }
  EXPECT_EQ(steps, static_cast<int>(UndoHistory<int>::kDepth));
  EXPECT_EQ(state, std::optional<int>(5)) << "the oldest states are gone";
}

}  // namespace
}  // namespace korvalin::fields
