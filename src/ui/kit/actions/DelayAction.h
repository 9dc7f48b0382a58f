// Waits `Duration` seconds of game time; 0 or less completes without waiting a frame.
#pragma once
#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class DelayAction : public GameAction {
 public:
  using GameAction::Act;
  float Duration = 0.0f;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::ui::GameActions
