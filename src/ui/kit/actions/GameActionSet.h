// Starts actions together and completes when the last has: the actions of the view object's children
// (GameActionSet) or a listed array (GameActionSetByArray). An action on the set's own object is skipped.
// Stopping the set ends it at the next child that completes; the children run on to their own ends.
#pragma once
#include <vector>

#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class GameActionSet : public GameAction {
 public:
  using GameAction::Act;

 protected:
  async::Task<> Act(ActParameters parameters) override;
  virtual std::vector<GameAction*> Children(ActParameters& parameters);
};

class GameActionSetByArray : public GameActionSet {
 public:
  std::vector<engine::Ref<GameAction>> Actions;

 protected:
  std::vector<GameAction*> Children(ActParameters& parameters) override;
};

}  // namespace tilvane::ui::GameActions
