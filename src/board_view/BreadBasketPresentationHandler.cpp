/*
 * Drives a basket's layer animations and speed through the player on its facade, and hands each
 * hit to the target object handler. A missing player or tuning makes the call do nothing, while a
 * missing flight handler still completes the hit.
 */
#include "board_view/BreadBasketPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board/presentation/SpineAnimationNames.h"
#include "board_view/EntityController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/TargetObjectPresentationHandler.h"

namespace tilvane::board_view {

void BreadBasketPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_targetObjectPresentationHandler).Optional(_parameters);
}

void BreadBasketPresentationHandler::ChangeItemLayer(board::Item& item, std::int32_t layer) {
  board::IEntitySpineAnimationController* player = item.Facade ? item.Facade->entitySpineAnimationController : nullptr;
  if (!player) return;
  // The layer passed in is the new one: 2 plays "transition_3_to_2", and the idle of layer 2 is
  // queued behind it.
  player->Play("transition_" + std::to_string(layer + 1) + "_to_" + std::to_string(layer), {}, false, 0);
  player->AddToPlayList(EntityController::GetIdleAnimationName(layer), {}, false, 0);
}

void BreadBasketPresentationHandler::SetTimeScale(board::Item& item) {
  auto* player =
      item.Facade ? dynamic_cast<EntitySpineAnimationController*>(item.Facade->entitySpineAnimationController) : nullptr;
  // A duration of zero or less leaves the speed alone.
  if (!player || !_parameters || _parameters->breadBasketAnimationDuration <= 0.0f) return;
  player->SetTimeScale(board::SpineAnimationNames::ExplosiveItemExplosion, _parameters->breadBasketAnimationDuration);
}

void BreadBasketPresentationHandler::HitBreadBasket(board::Item& item, const board::TargetTracker* tracker,
                                                    std::function<void()> onComplete) {
  if (!_targetObjectPresentationHandler) {
    // Completion runs at once here, so whoever waits on the hit is not left hanging.
    if (onComplete) onComplete();
    return;
  }
  _targetObjectPresentationHandler->CreateTargetObject(item, std::move(onComplete), tracker, item.Model(), {});
}

}  // namespace tilvane::board_view
