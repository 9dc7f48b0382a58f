/*
 * Turns the pointer events of one cell's view into calls on the board's input manager. The
 * direction is worked out afresh on each drag event from the press point, so the manager can be
 * told of the same side repeatedly during one drag.
 */
#include "board_view/SlotInputController.h"

#include "board/model/data/GeneralConfig.h"
#include "board_view/BoardInputManager.h"
#include "platform/engine/Camera.h"

namespace tilvane::board_view {

namespace {
engine::Vector2 ToWorld(const engine::Camera* camera, engine::Vector2 screen) {
  // Without a main camera the screen coordinates pass through unchanged, so the threshold is then
  // compared with screen units.
  if (!camera) return screen;
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return {world.x, world.y};
}
}  // namespace

void SlotInputController::Setup(board::Slot& slot, BoardInputManager* boardInputManager,
                                const board::GeneralConfig* generalConfig) {
  _slot = &slot;
  _boardInputManager = boardInputManager;
  _generalConfig = generalConfig;
}

void SlotInputController::OnBeginDrag(const engine::PointerEventData&) {
  if (_boardInputManager && _slot) _boardInputManager->OnBeginDragging(*_slot);
}

void SlotInputController::OnEndDrag(const engine::PointerEventData&) {
  // Ending a drag names no cell, so only the manager is needed.
  if (_boardInputManager) _boardInputManager->OnEndDragging();
}

void SlotInputController::OnDrag(const engine::PointerEventData& data) {
  if (!_boardInputManager || !_slot) return;
  const board::Side side = DragDirectionFor(data);
  if (side != board::Side::Null) _boardInputManager->OnPointerExitSlot(*_slot, side);
}

void SlotInputController::OnPointerClick(const engine::PointerEventData&) {
  if (_boardInputManager && _slot) _boardInputManager->OnPointerClickSlot(*_slot);
}

board::Side SlotInputController::DragDirectionFor(const engine::PointerEventData& data) const {
  const engine::Camera* camera = engine::Camera::Main();
  const float threshold = _generalConfig ? _generalConfig->DragThreshold : 0.0f;
  return DragDirectionFor(ToWorld(camera, data.pressPosition), ToWorld(camera, data.position), threshold);
}

board::Side SlotInputController::DragDirectionFor(engine::Vector2 pressWorld, engine::Vector2 currentWorld,
                                                  float threshold) {
  // Press minus current, so a drag to the right gives a negative `dx`. With a threshold of 0.5, a
  // drag from (0, 0) to (0.6, 0.8) gives Right although it went further up, and one to (0.2, 0.8)
  // gives Top. A distance equal to the threshold counts as past it.
  const float dx = pressWorld.x - currentWorld.x;
  const float dy = pressWorld.y - currentWorld.y;
  if (dx >= threshold) return board::Side::Left;
  if (dx <= -threshold) return board::Side::Right;
  if (dy >= threshold) return board::Side::Bottom;
  if (dy <= -threshold) return board::Side::Top;
  return board::Side::Null;
}

}  // namespace tilvane::board_view
