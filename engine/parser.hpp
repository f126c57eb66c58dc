// The recursive-descent parser for expressions, set statements and function definitions.
#pragma once

#include <string_view>

#include "expr_tree.hpp"

namespace korvalin {

struct ParseResult {
  NodePtr tree;   // may be empty: definitions and most syntax errors leave none
  Status status;  // the first syntax error, the error of an evaluation done while parsing, or 108
};

// Brackets, prefixes and function words nest at most this deep, and no tree grows taller than
// kMaxTreeHeight; past either the parse stops with code 200 instead of exhausting the stack.
inline constexpr int kMaxNesting = 256;
inline constexpr int kMaxTreeHeight = 2000;

// Run stores what set statements and definitions define; Check parses and evaluates them alike
// but leaves every table as it was, so a line can be tried while it is being typed.
enum class ParseMode { Run, Check };

class Engine;

// Parses one statement or expression with engine's tables and angle mode. Variables and
// user-function calls are resolved to numbers while parsing; set statements and definitions
// change engine's tables (in Run mode). A set statement's tree is its value, so a checked one
// still shows what it would store.
[[nodiscard]] ParseResult ParseText(Engine& engine, std::string_view text, ParseMode mode = ParseMode::Run);
// The same with the default engine.
[[nodiscard]] ParseResult ParseText(std::string_view text, ParseMode mode = ParseMode::Run);

}  // namespace korvalin
