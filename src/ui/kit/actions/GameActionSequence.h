// Runs actions one after another: the actions of the view object's children (GameActionSequence) or a listed
// array (GameActionSequenceByArray). An action on the sequence's own object is skipped. Stopping the sequence
// ends it once its current child completes; the child itself runs on.
#pragma once
#include <vector>

#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class GameActionSequence : public GameAction {
 public:
  using GameAction::Act;

 protected:
  async::Task<> Act(ActParameters parameters) override;
  virtual std::vector<GameAction*> Children(ActParameters& parameters);
};

class GameActionSequenceByArray : public GameActionSequence {
 public:
  std::vector<engine::Ref<GameAction>> Actions;

 protected:
  std::vector<GameAction*> Children(ActParameters& parameters) override;
};

}  // namespace tilvane::ui::GameActions
