// Plays the target object's particle system; none there: a warning. Completes at once.
#pragma once
#include "board_view/actions/GameActionWithTargetObject.h"

namespace tilvane::board_view::GameActions {

class PlayParticleSystemAction : public GameActionWithTargetObject {
 public:
  using GameAction::Act;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::board_view::GameActions
