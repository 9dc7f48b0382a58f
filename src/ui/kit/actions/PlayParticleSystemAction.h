// Plays the target object's particle system; none there: a warning. Completes at once.
#pragma once
#include "ui/kit/actions/GameActionWithTargetObject.h"

namespace tilvane::ui::GameActions {

class PlayParticleSystemAction : public GameActionWithTargetObject {
 public:
  using GameAction::Act;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::ui::GameActions
