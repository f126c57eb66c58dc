// The function call the caret is in: which function, and which of its parameters is being typed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "symbols.hpp"

namespace korvalin {

struct CallTip {
  std::string name;
  // A user function's parameters and body; a built-in has its description instead, a named
  // function of several arguments its parameters too.
  std::vector<std::string> parameters;
  std::string body;
  std::string description;
  // The parameter the caret is in, counted by the semicolons before it; may be past the last.
  std::size_t current = 0;
};

// The innermost call whose opening bracket is before caret and not yet closed, when the name in
// front of that bracket is a user function of functions or a built-in function (a named one
// only while no user variable of variables hides it). Looks back at most kMaxCallScan characters.
[[nodiscard]] std::optional<CallTip> CallAtCaret(std::string_view line, std::size_t caret,
                                                 const FunctionTable& functions, const VariableTable& variables);
[[nodiscard]] std::optional<CallTip> CallAtCaret(std::string_view line, std::size_t caret);
inline constexpr std::size_t kMaxCallScan = 1000;

}  // namespace korvalin
