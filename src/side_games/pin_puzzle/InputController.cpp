/*
 * Pointer calls pass Ignored() first, then run a local copy of their std::function, which stays
 * alive even if a setter replaces the member meanwhile.
 */
#include "side_games/pin_puzzle/InputController.h"

#include "side_games/pin_puzzle/LevelData.h"

namespace tilvane::side_games::pin_puzzle {

// IsBound() must come first: the short circuit keeps an unbound piece from reaching Context().
bool InputController::Ignored() const { return !IsBound() || Context().levelData->IsGameOver(); }

void InputController::Click() {
  if (Ignored() || !_clickAction) return;
  auto action = _clickAction;  // the action may remove itself
  action();
}

void InputController::Drag(engine::Vector2 screenDelta) {
  if (Ignored() || !_dragAction) return;
  auto action = _dragAction;
  action(screenDelta);
}

void InputController::BeginDrag() {
  if (Ignored() || !_dragStartAction) return;
  auto action = _dragStartAction;
  action();
}

void InputController::EndDrag() {
  if (Ignored() || !_dragStopAction) return;
  auto action = _dragStopAction;
  action();
}

}  // namespace tilvane::side_games::pin_puzzle
