/*
 * Ties the watch button to a rewarded advert whose callback marks the offer as used in the shared
 * scene data and closes the popup.
 */
#include "level_scene/popups/CoreRainbowAdPopupController.h"

#include "board/model/core/CoreSceneState.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/CoreSceneData.h"
#include "level_scene/CoreSceneStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "storage/AdZone.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void CoreRainbowAdPopupController::Inject(di::Injector& in) {
  // This override replaces the base's injection, so the base must be called to receive its own
  // dependencies.
  LevelStatePopupController::Inject(in);
  in(_adNetworkManager)(_coreSceneData);
}

void CoreRainbowAdPopupController::Start() {
  ListenTo(watchButton, [this] { OnWatchClick(); });
}

void CoreRainbowAdPopupController::OnWatchClick() {
  // The callback may come after the popup is gone, so it holds a Ref and checks it instead of
  // capturing `this`.
  engine::Ref<CoreRainbowAdPopupController> self(*this);
  // The advert service gives the rainbow of the next attempt; the popup only notes that it was used.
  _adNetworkManager->ShowRewardedAd(storage::AdZone::FreeRainbow, [self] {
    CoreRainbowAdPopupController* popup = self.Get();
    if (popup == nullptr) return;
    popup->_coreSceneData->IsRainbowAdPopupUsed = true;
    popup->ClosePopup();
  });
}

}  // namespace tilvane::level
