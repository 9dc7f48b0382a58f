// Shows or hides the target object (SetActivationAction), or flips its own active state
// (ToggleActivationAction). Both complete at once.
#pragma once
#include "ui/kit/actions/GameActionWithTargetObject.h"

namespace tilvane::ui::GameActions {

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

}  // namespace tilvane::ui::GameActions
