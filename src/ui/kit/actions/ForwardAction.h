// Waits a frame, then runs `Action` as a run of its own. Without an `Action` the run faults.
#pragma once
#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class ForwardAction : public GameAction {
 public:
  using GameAction::Act;
  engine::Ref<GameAction> Action;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::ui::GameActions
