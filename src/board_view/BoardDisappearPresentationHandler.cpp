/*
 * Starts all the shrink tweens up front, each with a delay taken from its cell's place, and
 * schedules onComplete by time instead of counting finished tweens. GetDisappearDelay and
 * ShrinkSlot read the same animation settings, so the longest delay plus one duration is the end
 * of the last shrink.
 */
#include "board_view/BoardDisappearPresentationHandler.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "app/services/CoroutineHandler.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/ItemStackController.h"
#include "board_view/SlotFacade.h"
#include "board_view/IHeadsUpSideObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

void BoardDisappearPresentationHandler::Inject(di::Injector& in) {
  in(_slotContainer)(_coroutineHandler)(_animationsConfig);
  in.Optional(_coreSceneCanvasController);
}

float BoardDisappearPresentationHandler::GetDisappearDelay(board::Int2 coord) const {
  const board::Int2 center = _slotContainer->GetRegionCenter();
  // With the centre at (4, 4) and both minimums 0 the corner distance is 8: cell (0, 0) waits 0
  // steps, (4, 0) waits 4 and the centre waits 8. The absolute value below keeps the delay from
  // turning negative for a cell farther out than that corner.
  const int cornerDistance = std::abs(center.x - _slotContainer->CurrentRegionMinWidth) +
                             std::abs(center.y - _slotContainer->CurrentRegionMinHeight);
  const int distance = std::abs(coord.x - center.x) + std::abs(coord.y - center.y);
  return _animationsConfig->boardEntitiesDisappearAnimation.Degree * static_cast<float>(std::abs(cornerDistance - distance));
}

void BoardDisappearPresentationHandler::DisappearBoard(std::function<void()> onComplete) {
  for (engine::GameObject* border : _slotContainer->GetAllBorders()) {
    engine::SpriteRenderer* sprite = border ? border->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) continue;
    tween::To<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f,
                     BorderFadeDuration);
  }
  const auto& region = _slotContainer->GetCurrentRegionSlots();
  const std::unordered_set<const board::Slot*> inRegion(region.begin(), region.end());
  for (board::Slot* slot : _slotContainer->GetAllSlots())
    if (!inRegion.contains(slot)) ShrinkSlot(*slot, 0.0f);
  // Starting from zero, an empty region still completes after one duration, which also covers the
  // slots outside the region.
  float lastDelay = 0.0f;
  for (board::Slot* slot : region) {
    const float delay = GetDisappearDelay(slot->Coord);
    lastDelay = std::max(lastDelay, delay);
    ShrinkSlot(*slot, delay);
  }
  _coroutineHandler->ActionAfterDelay(lastDelay + _animationsConfig->boardEntitiesDisappearAnimation.Duration,
                                      std::move(onComplete));
  if (_coreSceneCanvasController) _coreSceneCanvasController->MoveOutObjects();
}

void BoardDisappearPresentationHandler::ShrinkSlot(board::Slot& slot, float delay) {
  const board::AnimationConfig& animation = _animationsConfig->boardEntitiesDisappearAnimation;
  auto shrink = [&](engine::Transform& transform) {
    gui::DOScale(transform, 0.0f, animation.Duration).SetDelay(delay).SetEase(animation.Easing);
  };
  if (slot.Facade) shrink(slot.Facade->transform());
  // The stack's view is shrunk apart from the slot's, with the same delay so that both vanish
  // together. A stack with no controller, or one of another type, is skipped.
  if (slot.CurrentItemStack)
    if (auto* view = dynamic_cast<ItemStackController*>(slot.CurrentItemStack->ItemStackController))
      shrink(view->transform());
}

}  // namespace tilvane::board_view
