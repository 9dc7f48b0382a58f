/*
 * Relays two things to the side HUD: changes of the saved offer, which refresh the offer button,
 * and requests to slide, which go to the shared move handler. Awake subscribes and hands the
 * handler the objects and offsets that every slide passes again. Slides finish asynchronously, so
 * the two flags change in completion callbacks and carry a request from one slide to the next.
 */
#include "side_games/fashion/FashionHudController.h"

#include "economy/screens/FashionOfferButtonController.h"
#include "platform/di/Injector.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::side_games {

void FashionHudController::Inject(di::Injector& in) { in(_hudMoveHandler)(_prefs); }

void FashionHudController::Awake() {
  if (_prefs != nullptr) {
    _offerSubscription = _prefs->FashionData->OnOfferActivationStateChange.Add([this] { SetupFashionOfferButton(); });
  }
  if (_hudMoveHandler != nullptr) {
    _hudMoveHandler->RefillXs(rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset);
  }
}

// The subscription reports only later changes, so the button's first state is set here.
void FashionHudController::Start() { SetupFashionOfferButton(); }

void FashionHudController::OnDestroy() {
  // An id of 0 means nothing was subscribed; the callback captures this object and must not
  // outlive it.
  if (_prefs != nullptr && _offerSubscription != 0) _prefs->FashionData->OnOfferActivationStateChange.Remove(_offerSubscription);
  _offerSubscription = 0;
}

void FashionHudController::SetupFashionOfferButton() {
  if (fashionOfferButtonController != nullptr) fashionOfferButtonController->SetActiveState();
}

void FashionHudController::MoveOutObjects() {
  if (_areObjectsOut || _hudMoveHandler == nullptr) return;
  _hudMoveHandler->MoveOutObjects(
      rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset,
      [this] {
        // Must precede the call below: with the flag still false, MoveInObjects would only mark
        // itself pending again.
        _areObjectsOut = true;
        if (_hasPendingMoveIn) {
          _hasPendingMoveIn = false;
          MoveInObjects();
        }
      },
      tween::Ease::Linear);
}

void FashionHudController::MoveInObjects() {
  if (!_areObjectsOut) {
    _hasPendingMoveIn = true;
    return;
  }
  if (_hudMoveHandler == nullptr) return;
  _hudMoveHandler->MoveInObjects(rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset,
                                 [this] { _areObjectsOut = false; }, tween::Ease::Linear);
}

}  // namespace tilvane::side_games
