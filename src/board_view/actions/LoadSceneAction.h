// Loads the scene `SceneName` in place of the current one (at the frame's scene step) and completes at once.
#pragma once
#include <string>

#include "board_view/actions/GameAction.h"

namespace tilvane::board_view::GameActions {

class LoadSceneAction : public GameAction {
 public:
  using GameAction::Act;
  std::string SceneName;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::board_view::GameActions
