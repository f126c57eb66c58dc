// Values the program itself offers to expressions by name, such as the laser window's quantities.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "symbols.hpp"

namespace korvalin {

// One provided name. A value that is absent (the quantity has none just now) is an error when read.
struct ProvidedValue {
  std::string name;
  std::optional<double> value;
  std::string quantity;  // what it is, "pulse energy"
  std::string unit;      // SI, empty for a pure number
  // The line completion and tool tips show: "pulse energy, J = 2.5e-8", or "..., no value".
  [[nodiscard]] std::string Description() const;
};

// The provided names of one engine, oldest first. Only the program sets them; the user reads
// them like variables, and a variable or function of the user's own of the same name wins.
class ProvidedValues {
 public:
  // Adds the name or changes its value and text. Refuses (false, nothing changes) a name the
  // user could not write as a variable: anything but a letter followed by letters, digits and
  // underscores, a name longer than the significant kNameLength characters, a built-in word
  // (set, sin, pi...), a named function, a physical constant or inf/nan, letter case aside.
  [[nodiscard]] bool Set(std::string_view name, std::optional<double> value, std::string_view quantity,
                         std::string_view unit);
  [[nodiscard]] const ProvidedValue* Find(std::string_view name) const { return values_.Find(name); }
  // Removes every name that starts with prefix (all of them for an empty prefix).
  void ClearPrefix(std::string_view prefix);
  [[nodiscard]] std::int32_t Count() const { return values_.Count(); }
  [[nodiscard]] std::vector<const ProvidedValue*> InOrder() const;

 private:
  struct Entry : ProvidedValue {
    [[nodiscard]] const std::string& Name() const { return name; }
  };
  NamedEntries<Entry> values_;
};

// Whether a program may provide this name (the rule Set applies).
[[nodiscard]] bool IsProvidableName(std::string_view name);

}  // namespace korvalin
