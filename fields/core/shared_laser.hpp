// SharedLaser: the one laser of a run, which the laser window sets and the windows that follow it
// read; every change is told to every listener but the one that made it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "physics/laser_model.hpp"

namespace korvalin {
class Engine;
}

namespace korvalin::fields {

// A laser quantity set to a value, in SI units.
struct LaserValue {
  int field;
  double value;
};

class SharedLaser {
 public:
  // Told the laser changed; source is who changed it (null: nobody in particular).
  using Listener = std::function<void(const void* source)>;

  [[nodiscard]] const physics::LaserModel& Model() const { return model_; }
  // Sets the shape (where given), then the values in order, as one change: all of them, or none
  // where the laser refuses one.
  [[nodiscard]] bool Set(std::span<const LaserValue> values, const void* source,
                         std::optional<physics::LaserShape> shape = std::nullopt);
  // Puts a whole laser in place (the laser window's own model after each of its changes).
  void Assign(const physics::LaserModel& model, const void* source);

  // Listeners are told in the order they came; the number Listen returns takes one away again.
  [[nodiscard]] int Listen(Listener listener);
  void Forget(int id);

 private:
  void Tell(const void* source);

  physics::LaserModel model_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

// The laser's quantities as values the engine reads by name (laser_E, laser_F, ...), in SI units;
// one the laser has no value for (a continuous wave's energy) reads as an error of its own.
void ProvideLaser(Engine& engine, const physics::LaserModel& model);

}  // namespace korvalin::fields
