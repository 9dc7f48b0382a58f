// Loads the scene `SceneName` in place of the current one (at the frame's scene step) and completes at once.
#pragma once
#include <string>

#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class LoadSceneAction : public GameAction {
 public:
  using GameAction::Act;
  std::string SceneName;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::ui::GameActions
