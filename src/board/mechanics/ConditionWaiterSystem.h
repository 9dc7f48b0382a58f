// Runs a mechanic's postponed action once its condition on the board holds, or drops it after a timeout. The last
// system of the step, so every condition is tested after the rest of the board has moved.
//
// Each step the registrations are walked in the order they were made: a condition that holds runs its action and
// then its clean-up; one that does not adds the step's time, and once that reaches the timeout only the clean-up
// runs. Time counts only in steps whose test failed. A registration made while the walk runs (from a condition,
// action or clean-up) is first tested in the next step.
#pragma once
#include <functional>
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ConditionWaiterSystem : public GameplaySystem {
 public:
  // Fails with std::invalid_argument, adding nothing, without a condition or an action; onDispose may be empty.
  void RegisterConditionAction(std::function<bool()> condition, std::function<void()> action, float timeout,
                               std::function<void()> onDispose = {});

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  std::size_t PendingCount() const { return _conditionalActions.size(); }

 private:
  struct ConditionAction {
    std::function<bool()> Condition;
    std::function<void()> Action;
    std::function<void()> OnDispose;
    float Timeout = 0;
    float ElapsedTime = 0;
  };

  std::vector<ConditionAction> _conditionalActions;
  // The registrations of the step being walked; kept to reuse its storage.
  std::vector<ConditionAction> _walking;
};

}  // namespace tilvane::board
