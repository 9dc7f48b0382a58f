// Stops the runs of `Action` (when set) and completes at once.
#pragma once
#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class StopGameActionAction : public GameAction {
 public:
  using GameAction::Act;
  engine::Ref<GameAction> Action;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::ui::GameActions
