// Runs one action picked with the engine's random generator: among the actions of the view object's children
// (GameActionRandomSet) or a listed array (GameActionRandomSetByArray). None to pick from: completes at once.
#pragma once
#include <vector>

#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class GameActionRandomSet : public GameAction {
 public:
  using GameAction::Act;

 protected:
  async::Task<> Act(ActParameters parameters) override;
  virtual std::vector<GameAction*> Children(ActParameters& parameters);
};

class GameActionRandomSetByArray : public GameActionRandomSet {
 public:
  std::vector<engine::Ref<GameAction>> Actions;

 protected:
  std::vector<GameAction*> Children(ActParameters& parameters) override;
};

}  // namespace tilvane::ui::GameActions
