/*
 * Carries out the popup's buttons and decides what follows once it has closed. A paid refill
 * raises a flag and closes the popup; the close-complete step takes that flag and, outside a
 * level, either stops or goes on to an offer or a free-life advert. All collaborators are injected
 * as optional, so each step checks its pointers and skips its part when one is absent.
 */
#include "meta/flow/LivesPopupController.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/config/ShopPackages.h"
#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {

void LivesPopupController::Inject(di::Injector& in) {
  const app::ShopPackages* packages = nullptr;
  in.Optional(_resourceManager)
      .Optional(_lifeManager)
      .Optional(_shopStateManager)
      .Optional(_analyticsEventEmitter)
      .Optional(_playerPrefsManager)
      .Optional(_gameStateManager)
      .Optional(_popupManager)
      .Optional(_metaGameStateManager)
      .Optional(_offerManager)
      .Optional(packages);
  // Without packages the offer stays as default-constructed.
  if (packages != nullptr) _lifeOffer = packages->LifeOffer;
}

void LivesPopupController::OnBuyClick() {
  if (_resourceManager == nullptr) return;
  // When this returns false, a charged price of 900 against 650 coins is reported as a shortfall
  // of 250.
  if (_resourceManager->BuyHeart(_lifeOffer)) {
    // Set before ClosePopup, because OnCloseComplete reads it and must see the purchase however
    // soon it runs.
    _hasBoughtFromCurrentPopup = true;
    ClosePopup();
    return;
  }
  // The shortfall counts from what the refill would have charged.
  if (_analyticsEventEmitter != nullptr)
    _analyticsEventEmitter->Resource().InventoryFailed(HeartOrigin, ChargedPrice() - _resourceManager->CurrentPlayerCoin(), 0);
  if (_shopStateManager != nullptr) _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::HeartPopup);
}

void LivesPopupController::OnPlayClick() {
  ClosePopup();
  if (_metaGameStateManager != nullptr && _popupManager != nullptr) _metaGameStateManager->ChangeState(MetaSceneState::LevelStatus);
}

void LivesPopupController::OnClose() {
  if (effectObject != nullptr) effectObject->SetActive(false);
}

void LivesPopupController::OnCloseComplete() {
  // Taken and cleared ahead of the early returns, so a purchase cannot carry over into a later
  // close.
  const bool bought = _hasBoughtFromCurrentPopup;
  _hasBoughtFromCurrentPopup = false;
  // In a level the level's lives state leads on to the retry question.
  if (_gameStateManager != nullptr && _gameStateManager->CurrentState().Value() == app::GameState::CoreGame) return;
  if (_lifeManager == nullptr || _popupManager == nullptr) return;
  // A purchase that raised the lives ends here; below, bought is true only if the count still
  // reads 0 or less.
  if (_lifeManager->GetCurrentLives() > 0 || _lifeManager->HasInfiniteLife.Value()) return;
  if (_playerPrefsManager != nullptr && _playerPrefsManager->OfferData != nullptr)
    _playerPrefsManager->OfferData->SubmitResourceBuyRegret(app::ResourceType::Life, !bought);
  if (_offerManager != nullptr) _offerManager->Check();
  if (bought) return;
  // A life offer first, with the advert waiting behind it; else the advert at once.
  if (_offerManager != nullptr && _offerManager->Show(true)) _popupManager->QueuePopup<FreeLifeAdPopupHandler>();
  else if (_lifeManager->CanWatchFreeLifeAd()) _popupManager->ShowPopup<FreeLifeAdPopupHandler>();
}

}  // namespace tilvane::meta
