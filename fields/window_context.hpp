// What the program hands every optics window it makes: the engine, the calculator link, the shared
// index dialog and the run's one laser.
#pragma once

namespace korvalin {
class Engine;
}  // namespace korvalin

namespace korvalin::fields {

class CalculatorLink;
class SharedIndexDialog;
class SharedLaser;

struct WindowContext {
  // The engine the fields evaluate their texts in, with its variables and functions; null gives
  // the program's default engine.
  Engine* engine = nullptr;
  // Where the fields send their texts; null when the window runs alone (tests, the scripted driver).
  CalculatorLink* link = nullptr;
  // The one index dialog of the program; null gives the window a dialog of its own, made when first asked for.
  SharedIndexDialog* indexDialog = nullptr;
  // The laser the laser window sets and other windows may follow; null: the window follows none.
  SharedLaser* laser = nullptr;
};

}  // namespace korvalin::fields
