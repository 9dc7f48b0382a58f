// Waits `Duration` seconds of game time; 0 or less completes without waiting a frame.
#pragma once
#include "board_view/actions/GameAction.h"

namespace tilvane::board_view::GameActions {

class DelayAction : public GameAction {
 public:
  using GameAction::Act;
  float Duration = 0.0f;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::board_view::GameActions
