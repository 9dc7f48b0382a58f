/*
 * Sends the birds off as a separate flight view while the nest's own view plays its transitions,
 * so either half works when the other is absent. Both injected pieces are optional, and a nest
 * without a facade or player skips its animation.
 */
#include "board_view/NestPresentationHandler.h"

#include <utility>

#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/EffectData.h"
#include "board_view/EntityController.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

namespace {
board::IEntitySpineAnimationController* PlayerOf(const board::Item& item) {
  board::EntityFacade* facade = item.GetEntityFacade();
  return facade ? facade->entitySpineAnimationController : nullptr;
}
}  // namespace

void NestPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_objectMovementToSlotFactory).Optional(_prefabs);
}

void NestPresentationHandler::CreateBirds(const board::Item& nest, engine::Vector3 targetPosition,
                                          std::function<void()> onComplete) {
  // A nest that has no stack, or whose stack has no slot, starts the flight from the origin.
  const board::ItemStack* stack = nest.Parent();
  const board::Slot* slot = stack ? stack->ParentSlot() : nullptr;
  if (_objectMovementToSlotFactory && _prefabs) {
    ObjectMovementToSlotData data;
    data.initialPosition = slot ? engine::Vector3{slot->Position.x, slot->Position.y, 0.0f} : engine::Vector3{};
    data.targetPosition = targetPosition;
    data.animName = "to_target";
    // The callback is moved only in this branch, so the branch without a flight still holds it and
    // it is handed on once.
    data.onComplete = std::move(onComplete);
    _objectMovementToSlotFactory->Create(_prefabs->birdCreation, std::move(data));
  } else if (onComplete) {
    onComplete();  // no flight view: the birds arrive at once
  }
  if (auto* player = PlayerOf(nest)) player->TryPlay("transition_1_to_2", {}, false, 0);
}

void NestPresentationHandler::ResetNestLayerAnimation(const board::Item& nest) {
  auto* player = PlayerOf(nest);
  if (!player) return;
  // Two entries are added in order, the refill and then the idle for the model's layer. Without a
  // model the idle is that of layer 1.
  player->AddToPlayList("transition_2_to_1", {}, false, 0);
  player->AddToPlayList(EntityController::GetIdleAnimationName(nest.Model() ? nest.Model()->layer : 1), {}, false, 0);
}

}  // namespace tilvane::board_view
