/*
 * Changes a hat's look through its facade's skeletal player and passes the clown's flight to the
 * shared target object handler. The two paths are independent: a hat without a player skips its
 * layer change, but can still send its clown off.
 */
#include "board_view/ClownPresentationHandler.h"

#include <string>
#include <utility>

#include "board/model/entities/Item.h"
#include "board_view/EntityController.h"
#include "board_view/TargetObjectPresentationHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

// Needed before PlayToTargetAnimation, which does not check the handler for null.
void ClownPresentationHandler::Inject(di::Injector& in) { in(_targetObjectPresentationHandler); }

void ClownPresentationHandler::ChangeItemLayer(const board::Item& item, std::int32_t beforeLayer,
                                               std::int32_t afterLayer) {
  board::EntityFacade* facade = item.GetEntityFacade();
  board::IEntitySpineAnimationController* player = facade ? facade->entitySpineAnimationController : nullptr;
  if (!player) return;
  // The same naming covers both directions: losing a layer from 3 to 2 plays "transition_3_to_2",
  // and regaining it plays "transition_2_to_3". The idle is queued only if the transition was
  // accepted.
  const std::string transition = "transition_" + std::to_string(beforeLayer) + "_to_" + std::to_string(afterLayer);
  // A view without the transition keeps its current look rather than stopping the board.
  if (player->TryPlay(transition, {}, false, 0))
    player->AddToPlayList(EntityController::GetIdleAnimationName(afterLayer), {}, false, 0);
}

void ClownPresentationHandler::PlayToTargetAnimation(const board::Item& item,
                                                     const board::TargetTracker* targetTracker,
                                                     std::function<void()> onComplete) {
  _targetObjectPresentationHandler->CreateTargetObject(item, std::move(onComplete), targetTracker, item.Model(), {});
}

}  // namespace tilvane::board_view
