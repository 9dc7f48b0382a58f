/*
 * Plays the can's ring and layer animations on its skeletal player, and sends a hit ring to the
 * goal through the movement factory. The rings use track 2 and the layers track 0, so either can
 * change without replacing the other. An item without a facade or player plays nothing, but a hit
 * still gets its completion.
 */
#include "board_view/CannedPineapplePresentationHandler.h"

#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board_view/EntityController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {

board::IEntitySpineAnimationController* PlayerOf(const board::Item& item) {
  return item.Facade ? item.Facade->entitySpineAnimationController : nullptr;
}

}  // namespace

void CannedPineapplePresentationHandler::Inject(di::Injector& in) {
  in.Optional(_prefabs).Optional(_objectMovementToSlotFactory);
}

void CannedPineapplePresentationHandler::SetupPineapplesAnimation(board::Item& item, std::int32_t remainingCount) {
  // A negative count leaves the ring animation as it was; zero is valid and plays "pineapple_0".
  if (remainingCount < 0) return;
  if (auto* player = PlayerOf(item)) player->Play("pineapple_" + std::to_string(remainingCount), {}, false, 2);
}

void CannedPineapplePresentationHandler::ChangeItemLayer(board::Item& item, std::int32_t layer) {
  auto* player = PlayerOf(item);
  if (!player) return;
  // The name is built from the layer being reached: layer 2 plays "transition_1_to_2", then the
  // idle of layer 2 follows on the same track.
  player->Play("transition_" + std::to_string(layer - 1) + "_to_" + std::to_string(layer), {}, false, 0);
  player->AddToPlayList(EntityController::GetIdleAnimationName(layer), {}, false, 0);
}

void CannedPineapplePresentationHandler::HitPineapple(board::Item& item, const board::TargetTracker* tracker,
                                                      std::int32_t remainingCount, std::function<void()> onComplete) {
  board::ITargetCounter* display = tracker ? tracker->GetTargetPresentationController() : nullptr;
  // The flight needs the factory, the prefabs, a goal display and a registered template; if one is
  // missing, the callback runs at once so that the caller is not left waiting.
  if (!_objectMovementToSlotFactory || !_prefabs || !display ||
      !engine::Resources::HasTemplate(_prefabs->pineappleTarget)) {
    if (onComplete) onComplete();
  } else {
    ObjectMovementToSlotData data;
    // A facade that is not a component gives no position, and the flight data keeps its default
    // start.
    if (auto* view = dynamic_cast<engine::Component*>(item.Facade)) data.initialPosition = view->transform().Position();
    data.targetPosition = display->TargetWorldPosition();
    data.animName = "to_target";
    data.onComplete = std::move(onComplete);
    _objectMovementToSlotFactory->Create(_prefabs->pineappleTarget, std::move(data));
  }
  // The rings are updated on both paths without waiting for the flight; on the immediate path the
  // callback has already run by now.
  SetupPineapplesAnimation(item, remainingCount);
}

}  // namespace tilvane::board_view
