#include "ui/kit/actions/KeyboardKeyActor.h"

#include "platform/engine/Engine.h"

namespace tilvane::ui::GameActions {

void KeyboardKeyActor::Update() {
  const engine::InputSystem& input = engine::Engine::Current().Input();
  const bool pressed = _KeyAction == KeyAction::KeyDown ? input.GetKeyDown(Key) : input.GetKeyUp(Key);
  if (pressed) DoAct();
}

void KeyboardKeyActor::DoAct() {
  GameAction* action = Action();
  if (InterruptLastAction) {
    // The fire-and-forget start outdates the tracked run; the tracked run below outdates it in turn.
    if (action) action->StartActing();
    _actTask = async::Task<>();
  }
  if (_actTask.IsValid() && !_actTask.IsCompleted()) return;
  _actTask = action ? action->Act() : async::Task<>();
}

}  // namespace tilvane::ui::GameActions
