// How the texts count windows: in words up to twenty, in digits beyond.
#include "fields/core/help_section.hpp"

#include <gtest/gtest.h>

namespace korvalin::fields {
namespace {

TEST(CountWord, WordsUpToTwentyThenDigits) {
  const struct {
    std::size_t count;
    const char* word;
  } cases[] = {{0, "no"}, {1, "one"}, {10, "ten"}, {11, "eleven"}, {19, "nineteen"}, {20, "twenty"}, {21, "21"}};
  for (const auto& c : cases) EXPECT_EQ(CountWord(c.count), c.word) << c.count;
}

}  // namespace
}  // namespace korvalin::fields
