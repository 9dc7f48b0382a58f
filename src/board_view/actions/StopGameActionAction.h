// Stops the runs of `Action` (when set) and completes at once.
#pragma once
#include "board_view/actions/GameAction.h"

namespace tilvane::board_view::GameActions {

class StopGameActionAction : public GameAction {
 public:
  using GameAction::Act;
  engine::Ref<GameAction> Action;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::board_view::GameActions
