/*
 * Offers extra moves for an advert and settles the outcome when the popup has closed. The advert's
 * callback adds the moves, continues the level and closes the popup. One flag, set only by that
 * callback, tells the close step whether to resume play or hand over to the lose handler.
 */
#include "level_scene/popups/ExtraMoveAdPopupController.h"

#include "app/config/AdNetworkConfig.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/GameState.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/systems/GeneralLoseHandler.h"
#include "board/systems/LevelContinuingHandler.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "storage/AdZone.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void ExtraMoveAdPopupController::Inject(di::Injector& in) {
  LevelStatePopupController::Inject(in);
  in(_adNetworkManager)(_loseHandler)(_continuingHandler)(_sessionDataContainer)(_coreGameStateManager);
}

void ExtraMoveAdPopupController::Start() {
  ListenTo(watchButton, [this] { OnWatchClick(); });
}

void ExtraMoveAdPopupController::OnWatchClick() {
  // Once the reward has arrived, further clicks are ignored, so the popup starts no second advert
  // while it closes.
  if (_isWatched) return;
  engine::Ref<ExtraMoveAdPopupController> self(*this);
  // The advert may end after the popup has gone (the level left meanwhile): its reward then has no level.
  _adNetworkManager->ShowRewardedAd(storage::AdZone::ExtraMove, [self] {
    if (ExtraMoveAdPopupController* popup = self.Get()) popup->OnAdvertComplete();
  });
}

void ExtraMoveAdPopupController::OnAdvertComplete() {
  // Must be set before ClosePopup, because OnCloseComplete takes a popup without it for a refusal
  // and settles the loss.
  _isWatched = true;
  _sessionDataContainer->GetData<board::LevelEndingData>().HasReceivedAdRewardedExtraMove = true;
  const app::AdZoneSegmentConfig* config = _adNetworkManager->GetAdZoneSegmentConfig(storage::AdZone::ExtraMove);
  // The moves are added before the level continues. A missing config adds 0 moves, yet the level
  // still goes on.
  _continuingHandler->AddMoves(config != nullptr ? config->reward.Count : 0);
  _continuingHandler->ContinueLevel();
  ClosePopup();
}

// The game state returns to Gameplay before the base class finishes the close. On a refusal the
// base is not called, so StateAfterClose isn't applied through it and the lose handler decides
// what follows.
void ExtraMoveAdPopupController::OnCloseComplete() {
  if (_isWatched) {
    _coreGameStateManager->ChangeState(board::GameState::Gameplay);
    LevelStatePopupController::OnCloseComplete();
    return;
  }
  // Closed without the advert: a give-up, warnings already weighed.
  _loseHandler->HandleLose(true, false, false, {});
}

}  // namespace tilvane::level
