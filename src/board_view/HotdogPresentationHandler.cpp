/*
 * Drives the hotdog visuals by finding the engine component behind an item and starting or
 * clearing animations on it. Moving a hotdog fills a movement record with start, target, duration
 * and callback and passes it to the effect factory; resetting the maker queues an idle animation
 * on its view controller. Both report completion through the caller's callback, and call it on the
 * spot when the effect or the controller cannot be had. Inject has to run before a move, which
 * reads the layout, the parameters and the prefabs directly.
 */
#include "board_view/HotdogPresentationHandler.h"

#include <memory>
#include <utility>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board_view/EntityController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/SlotFacade.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {
namespace {

engine::Component* ViewOf(const board::Item& item) { return dynamic_cast<engine::Component*>(item.GetEntityFacade()); }

}  // namespace

void HotdogPresentationHandler::Inject(di::Injector& in) {
  in(_objectMovementFactory)(_match3PresentationParameters)(_layoutsConfig)(_prefabs);
}

void HotdogPresentationHandler::MoveHotdogFromHotdogMaker(const board::Item& maker, const board::Slot& targetSlot,
                                                          std::function<void()> onComplete) {
  ObjectMovementToSlotData data;
  const engine::Component* makerView = ViewOf(maker);
  const board::ItemStack* stack = maker.Parent();
  const board::Slot* makerSlot = stack ? stack->ParentSlot() : nullptr;
  // The start falls back from the maker's view to its slot's position, then to the origin. With a
  // slot size of 80 by 60, a maker at (100, 200) gives a start of (140, 230).
  engine::Vector3 from = makerView ? makerView->transform().Position()
                         : makerSlot ? engine::Vector3{makerSlot->Position.x, makerSlot->Position.y, 0.0f}
                                     : engine::Vector3{};
  from.x += _layoutsConfig->SlotSize.x * 0.5f;
  from.y += _layoutsConfig->SlotSize.y * 0.5f;
  data.initialPosition = from;
  const auto* slotView = dynamic_cast<const engine::Component*>(targetSlot.Facade);
  data.targetPosition = slotView ? slotView->transform().Position()
                                 : engine::Vector3{targetSlot.Position.x, targetSlot.Position.y, 0.0f};
  data.animName = "to_slot";
  data.duration = _match3PresentationParameters->hotdogMakerAnimationDuration;
  // The callback is shared by the movement and the fallback below. Emptying it before the call
  // makes it run at most once, whichever of them comes first.
  auto arrival = std::make_shared<std::function<void()>>(std::move(onComplete));
  data.onComplete = [arrival] {
    if (*arrival) std::exchange(*arrival, {})();
  };
  if (!board::TryCreateEffectFromTemplate(_objectMovementFactory, _prefabs->hotdogCreation, std::move(data)) && *arrival)
    std::exchange(*arrival, {})();
}

void HotdogPresentationHandler::ResetHotdogMakerLayerAnimation(const board::Item& maker,
                                                               std::function<void()> onComplete) {
  engine::Component* view = ViewOf(maker);
  EntityController* controller = view ? view->gameObject().GetComponent<EntityController>() : nullptr;
  if (!controller) {
    if (onComplete) onComplete();
    return;
  }
  // Layer 1 is used when the item has no model.
  controller->AddAnimationToLayerAnimationsQueue(
      EntityController::GetIdleAnimationName(maker.Model() ? maker.Model()->layer : 1), std::move(onComplete));
}

void HotdogPresentationHandler::ResetHotDogAnimations(const board::Item& hotdog) {
  engine::Component* view = ViewOf(hotdog);
  auto* skeleton = view ? view->gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true) : nullptr;
  if (!skeleton) return;
  // Starts at 1, so whatever plays on track 0 is left alone.
  for (int track = 1; track < anim::AnimationState::kMaxTracks; ++track) skeleton->GetAnimationState().ClearTrack(track);
}

}  // namespace tilvane::board_view
