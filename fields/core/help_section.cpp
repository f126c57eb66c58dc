// Counts in words, for the texts that say how many windows there are.
#include "fields/core/help_section.hpp"

#include <array>

namespace korvalin::fields {
namespace {

constexpr std::array<std::string_view, 21> kWords = {
    "no",       "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",
};

}  // namespace

std::string CountWord(std::size_t count) {
  if (count < kWords.size()) return std::string(kWords[count]);
  return std::to_string(count);
}

}  // namespace korvalin::fields
