// What the program hands every optics window it makes: the engine, the calculator link and the shared index dialog.
#pragma once

namespace korvalin {
class Engine;
}  // namespace korvalin

namespace korvalin::fields {

class CalculatorLink;
class SharedIndexDialog;

struct WindowContext {
  // The engine the fields evaluate their texts in, with its variables and functions; null gives
  // the program's default engine.
  Engine* engine = nullptr;
  // Where the fields send their texts; null when the window runs alone (tests, the scripted driver).
  CalculatorLink* link = nullptr;
  // The one index dialog of the program; null gives the window a dialog of its own, made when first asked for.
  SharedIndexDialog* indexDialog = nullptr;
};

}  // namespace korvalin::fields
