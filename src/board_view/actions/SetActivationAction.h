// Shows or hides the target object (SetActivationAction), or flips its own active state
// (ToggleActivationAction). Both complete at once.
#pragma once
#include "board_view/actions/GameActionWithTargetObject.h"

namespace tilvane::board_view::GameActions {

class SetActivationAction : public GameActionWithTargetObject {
 public:
  using GameAction::Act;
  bool ActivationState = true;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

class ToggleActivationAction : public GameActionWithTargetObject {
 public:
  using GameAction::Act;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::board_view::GameActions
