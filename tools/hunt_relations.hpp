// The physical relations between an optics window's fields that the random-script checker
// (korvalin_hunt) tests after every print, as a table, and their check against what the fields show.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/window_driver.hpp"

namespace korvalin::fields {
class OpticsWindow;
}

namespace korvalin::hunt {

// Product: Π value^power = constant · c^cPower, c the medium's speed of light from the status
// line. Level: the first field, where its unit list is at item 0 (dB), is constant · log10 of
// the second. Sum: Σ value = constant.
enum class Shape { Product, Level, Sum };

struct Factor {
  int field = -1;  // -1: unused
  int power = 1;
};

struct Relation {
  std::string_view window;
  std::string_view name;
  Shape shape;
  std::array<Factor, 3> factors;
  double constant;
  int cPower = 0;
  int nPower = 0;  // the medium's index from the status line
  // An output of the window ("name=text") under which the fields are covered and the relation
  // does not apply.
  std::string_view unless = {};
  // A rounding of the model's own beyond the digits shown, in the unit of the first field.
  double slack = 0;
  // An output ("name=text") without which the relation does not apply.
  std::string_view only = {};
  // A field that must show a positive value for the relation to apply (-1: none): at 0 or below
  // another field of the relation keeps its last value.
  int positiveField = -1;
};

// Every relation, by window.
[[nodiscard]] std::span<const Relation> Relations();

// Whether a field text names no finite number ("inf", "nan" in any case).
[[nodiscard]] bool NotFinite(std::string text);

// Empty when the relation holds or cannot be judged from what is shown (a greyed or covered
// field, a number at the end of the doubles), else what is wrong with the texts shown.
[[nodiscard]] std::string CheckRelation(fields::OpticsWindow& window, const app::WindowState& state,
                                        const Relation& relation);

}  // namespace korvalin::hunt
