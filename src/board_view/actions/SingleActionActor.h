// A component that drives one game action: the one it is given, else the first action on its own object.
#pragma once
#include "board_view/actions/GameAction.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view::GameActions {

class SingleActionActor : public engine::Component {
 public:
  GameAction* Action();
  void SetAction(GameAction* action) { _Action = action; }

 private:
  engine::Ref<GameAction> _Action;
};

}  // namespace tilvane::board_view::GameActions
