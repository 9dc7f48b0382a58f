#include "ui/kit/actions/SingleActionActor.h"

#include "platform/engine/GameObject.h"

namespace tilvane::ui::GameActions {

GameAction* SingleActionActor::Action() {
  if (!_Action) _Action = gameObject().GetComponent<GameAction>();
  return _Action.Get();
}

}  // namespace tilvane::ui::GameActions
