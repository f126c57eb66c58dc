// Making a random driver script for one window from a seed.
#include "tools/hunt_script.hpp"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string_view>

#include "fields/material_catalog.hpp"
#include "fields/optics_window.hpp"
#include "optics/optics_windows.hpp"

namespace korvalin::hunt {
namespace {

using fields::OpticsWindow;

// Values at and beyond the ends of the doubles, and ordinary ones.
constexpr std::array<std::string_view, 22> kValues = {
    "1e308",    "-1e308",
    "1e-308",   "-1e-308",
    "4.9e-324", "0",
    "-1",       "1e999",
    "-1e999",   "1e-999",
    "1e-297",   "1e300",
    "1e-300",   "2",
    "0.5",      "800",
    "1.5",      "99",
    "1e12",     "1e-12",
    "1+",       "1.7976931348623157e308",
};

class ScriptMaker {
 public:
  ScriptMaker(std::uint64_t seed, const optics::OpticsWindowRow& row, OpticsWindow& window)
      : random_(seed), row_(row), window_(window) {}

  [[nodiscard]] std::vector<std::string> Make(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(Line());
    lines.emplace_back("print");
    return lines;
  }

 private:
  int Below(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_)); }

  std::string Value() {
    if (Below(3) == 0) return std::string(kValues[static_cast<std::size_t>(Below(kValues.size()))]);
    // A mantissa and an exponent anywhere in the doubles and a little beyond.
    const int mantissa = Below(9999) + 1;
    const int exponent = Below(660) - 330;
    const bool negative = Below(6) == 0;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%s%d.%03de%d", negative ? "-" : "", mantissa / 1000, mantissa % 1000,
                  exponent);
    return text.data();
  }

  std::string Line() {
    const int field = Below(static_cast<std::size_t>(window_.FieldCount()));
    const std::string n = std::to_string(field);
    switch (Below(12)) {
      case 0:
      case 1:
      case 2:
        return "set " + n + " " + Value();
      case 3:
        return "type " + n + " " + Value();
      case 4:
        return "leave " + n;
      case 5:
        return "escape " + n;
      case 6: {
        const QComboBox* units = window_.FieldUnitBox(field);
        if (units == nullptr || units->count() == 0) return "print";
        return "unit " + n + " #" + std::to_string(Below(static_cast<std::size_t>(units->count())));
      }
      case 7:
        return Choice();
      case 8: {
        const std::vector<std::string> items = PopupItems();
        if (items.empty()) return "print";
        return "popup " + n + " " + items[static_cast<std::size_t>(Below(items.size()))];
      }
      default:
        return "print";
    }
  }

  std::string Choice() {
    // The window's own lists by their script names, as it registered them.
    std::vector<std::string> lists = window_.ChoiceListNames();
    if (window_.Medium() != nullptr) lists.emplace_back("medium");
    if (lists.empty()) return "print";
    const std::string_view list = lists[static_cast<std::size_t>(Below(lists.size()))];
    if (list == "medium") {
      switch (Below(3)) {
        case 0:
          return "choose medium vacuum";
        case 1:
          return "choose medium air";
        default:
          return "choose medium user " + Value();
      }
    }
    const QComboBox* box = window_.ChoiceList(list);
    if (box == nullptr || box->count() == 0) return "print";
    // Headings group a list's items and cannot be chosen: the script picks among the items.
    std::vector<int> items;
    for (int item = 0; item < box->count(); ++item) {
      if (fields::IsChoosable(box, item)) items.push_back(item);
    }
    if (items.empty()) return "print";
    return "choose " + std::string(list) + " " +
           box->itemText(items[static_cast<std::size_t>(Below(items.size()))]).toStdString();
  }

  // The captions of every item of the window's pop-up menus, in the order the menus were made.
  std::vector<std::string> PopupItems() const {
    std::vector<std::string> items;
    for (const QMenu* menu : window_.findChildren<QMenu*>()) {
      for (const QAction* action : menu->actions()) {
        const std::string text = action->text().remove(QLatin1Char('&')).toStdString();
        if (!action->isSeparator() && !text.empty() && std::find(items.begin(), items.end(), text) == items.end()) {
          items.push_back(text);
        }
      }
    }
    return items;
  }

  std::mt19937_64 random_;
  const optics::OpticsWindowRow& row_;
  OpticsWindow& window_;
};
}  // namespace

std::vector<std::string> MakeScript(std::uint64_t seed, const optics::OpticsWindowRow& row, OpticsWindow& window,
                                    int count) {
  return ScriptMaker(seed, row, window).Make(count);
}

}  // namespace korvalin::hunt
