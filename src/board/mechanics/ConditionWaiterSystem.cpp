/*
 * Holds postponed actions in two vectors that swap roles: Update walks one while callbacks
 * register into the other, then joins survivors and newcomers in order.
 */
#include "board/mechanics/ConditionWaiterSystem.h"

#include <stdexcept>
#include <utility>

namespace tilvane::board {

void ConditionWaiterSystem::RegisterConditionAction(std::function<bool()> condition, std::function<void()> action,
                                                    float timeout, std::function<void()> onDispose) {
  if (!condition) throw std::invalid_argument("condition");
  if (!action) throw std::invalid_argument("action");
  _conditionalActions.push_back({std::move(condition), std::move(action), std::move(onDispose), timeout, 0.0f});
  // Needed because Update goes to sleep on an empty list; without it a first registration would
  // never be tested.
  Wake();
}

void ConditionWaiterSystem::Update(float dt) {
  if (_conditionalActions.empty()) return SleepUntilWoken();
  // Callbacks may register more: walk this step's list apart, and keep what it leaves ahead of the newcomers.
  _walking.swap(_conditionalActions);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _walking.size(); ++i) {
    ConditionAction& entry = _walking[i];
    bool finished = false;
    if (entry.Condition()) {
      if (entry.Action) entry.Action();
      if (entry.OnDispose) entry.OnDispose();
      finished = true;
    } else {
      entry.ElapsedTime += dt;
      // A timeout of 0 still gets one test: if that fails, the entry is dropped in the same step.
      if (entry.Timeout <= entry.ElapsedTime) {
        if (entry.OnDispose) entry.OnDispose();
        finished = true;
      }
    }
    if (!finished) {
      // Closes gaps in order: of A, B, C with B finished, C moves to index 1 and two remain. The
      // check avoids moving an entry onto itself.
      if (kept != i) _walking[kept] = std::move(entry);
      ++kept;
    }
  }
  _walking.resize(kept);
  for (ConditionAction& added : _conditionalActions) _walking.push_back(std::move(added));
  _conditionalActions.swap(_walking);
  _walking.clear();
}

}  // namespace tilvane::board
