// UndoHistory: the states a window's work went through, each committed change one step back
// (undo) and forward again (redo).
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace korvalin::fields {

template <class State>
class UndoHistory {
 public:
  // The oldest steps are dropped beyond this many.
  static constexpr std::size_t kDepth = 1000;

  // The state the window starts from; no step back or forward.
  void Reset(State state) {
    current_ = std::move(state);
    back_.clear();
    forward_.clear();
  }
  // A committed change: the state before it becomes a step back, and the steps forward are gone.
  // A state equal to the present one is no change and makes no step. True when it made one.
  bool Commit(State state) {
    if (state == current_) return false;
    if (back_.size() == kDepth) back_.erase(back_.begin());
    back_.push_back(std::exchange(current_, std::move(state)));
    forward_.clear();
    return true;
  }
  // The state one step back (or forward), which is then the present one; nothing at the end.
  [[nodiscard]] std::optional<State> Undo() { return Step(back_, forward_); }
  [[nodiscard]] std::optional<State> Redo() { return Step(forward_, back_); }

  [[nodiscard]] bool CanUndo() const { return !back_.empty(); }
  [[nodiscard]] bool CanRedo() const { return !forward_.empty(); }
  [[nodiscard]] const State& Current() const { return current_; }

 private:
  std::optional<State> Step(std::vector<State>& from, std::vector<State>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(std::exchange(current_, std::move(from.back())));
    from.pop_back();
    return current_;
  }

  State current_{};
  std::vector<State> back_;
  std::vector<State> forward_;
};

}  // namespace korvalin::fields
