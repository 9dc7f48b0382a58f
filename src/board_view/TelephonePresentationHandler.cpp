/*
 * Turns each ringing state into a numbered idle animation name and passes it to PlayAnimation,
 * which reaches the view through the item's facade.
 */
#include "board_view/TelephonePresentationHandler.h"

#include "board/model/entities/Item.h"
#include "board_view/EntityController.h"

namespace tilvane::board_view {

void TelephonePresentationHandler::PlayRingingAnimation1(const board::Item& telephone) {
  PlayAnimation(telephone, EntityController::GetIdleAnimationName(2));
}

void TelephonePresentationHandler::PlayRingingAnimation2(const board::Item& telephone) {
  PlayAnimation(telephone, EntityController::GetIdleAnimationName(3));
}

void TelephonePresentationHandler::StopRingingAnimation(const board::Item& telephone) {
  PlayAnimation(telephone, EntityController::GetIdleAnimationName(1));
}

void TelephonePresentationHandler::PlayAnimation(const board::Item& telephone, std::string_view animation) {
  board::EntityFacade* facade = telephone.GetEntityFacade();
  // An item without a facade or a Spine controller is skipped silently, so callers need not check
  // for a view. The arguments ask for a looping animation on track 0.
  if (facade && facade->entitySpineAnimationController)
    facade->entitySpineAnimationController->TryPlay(animation, {}, true, 0);
}

}  // namespace tilvane::board_view
