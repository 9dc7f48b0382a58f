/*
 * Polls the last run on every Update and starts another once it is missing or completed.
 */
#include "ui/kit/actions/LoopActor.h"

namespace tilvane::ui::GameActions {

void LoopActor::Update() {
  if (_actTask.IsValid() && !_actTask.IsCompleted()) return;
  GameAction* action = Action();
  _actTask = action ? action->Act() : async::Task<>();
}

}  // namespace tilvane::ui::GameActions
