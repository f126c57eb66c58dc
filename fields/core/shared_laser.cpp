// The run's one laser: changes taken whole or not at all, and told to every other listener.
#include "fields/core/shared_laser.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "physics/laser_names.hpp"

namespace korvalin::fields {

bool SharedLaser::Set(std::span<const LaserValue> values, const void* source,
                      std::optional<physics::LaserShape> shape) {
  physics::LaserModel updated = model_;
  if (shape) {
    updated.Shape = *shape;
    if (!updated.Representable()) return false;
  }
  for (const LaserValue& v : values) {
    const std::optional<physics::LaserModel> next = updated.WithField(v.field, v.value);
    if (!next) return false;
    updated = *next;
  }
  Assign(updated, source);
  return true;
}

void SharedLaser::Assign(const physics::LaserModel& model, const void* source) {
  model_ = model;
  Tell(source);
}

int SharedLaser::Listen(Listener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void SharedLaser::Forget(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void SharedLaser::Tell(const void* source) {
  // A listener may forget itself or another while it is told: tell a copy.
  const std::vector<std::pair<int, Listener>> listeners = listeners_;
  for (const auto& [id, listener] : listeners) {
    const bool stillListening =
        std::ranges::any_of(listeners_, [id = id](const auto& entry) { return entry.first == id; });
    if (stillListening && listener) listener(source);
  }
}

void ProvideLaser(Engine& engine, const physics::LaserModel& model) {
  static_assert(physics::kLaserNames.size() == physics::kLaserFieldCount, "a name for every laser field");
  for (std::size_t i = 0; i < physics::kLaserNames.size(); ++i) {
    const physics::LaserName& name = physics::kLaserNames[i];
    // Every name of the table is one the engine takes.
    static_cast<void>(engine.Provide(name.name, model.FieldValue(static_cast<int>(i)), name.quantity, name.unit));
  }
}

}  // namespace korvalin::fields
