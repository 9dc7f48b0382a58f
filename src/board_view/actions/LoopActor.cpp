/*
 * Starts the action again on the first update that finds its previous run completed.
 */
#include "board_view/actions/LoopActor.h"

namespace tilvane::board_view::GameActions {

void LoopActor::Update() {
  if (_actTask.IsValid() && !_actTask.IsCompleted()) return;
  GameAction* action = Action();
  _actTask = action ? action->Act() : async::Task<>();
}

}  // namespace tilvane::board_view::GameActions
