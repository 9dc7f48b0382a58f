// A component that drives one game action: the one it is given, else the first action on its own object.
#pragma once
#include "platform/engine/Component.h"
#include "ui/kit/actions/GameAction.h"

namespace tilvane::ui::GameActions {

class SingleActionActor : public engine::Component {
 public:
  GameAction* Action();
  void SetAction(GameAction* action) { _Action = action; }

 private:
  engine::Ref<GameAction> _Action;
};

}  // namespace tilvane::ui::GameActions
