/*
 * The found action is kept; while none is found, each call searches the object again.
 */
#include "board_view/actions/SingleActionActor.h"

#include "platform/engine/GameObject.h"

namespace tilvane::board_view::GameActions {

GameAction* SingleActionActor::Action() {
  if (!_Action) _Action = gameObject().GetComponent<GameAction>();
  return _Action.Get();
}

}  // namespace tilvane::board_view::GameActions
