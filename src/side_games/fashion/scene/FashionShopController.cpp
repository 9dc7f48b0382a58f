/*
 * Runs the popup from injection to closing. Awake wires the play button and then builds the cards
 * through the card factory, which is why injection has to come first. While the popup is enabled
 * it listens to two shop data events and passes them on as fades, and disabling removes both
 * listeners by the ids that enabling stored.
 */
#include "side_games/fashion/scene/FashionShopController.h"

#include "app/config/CoreLevelContext.h"
#include "app/config/FashionGameConfig.h"
#include "app/services/IGameStateManager.h"
#include "economy/shop/ShopData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/scene/FashionShopOfferController.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {

void FashionShopController::Inject(di::Injector& in) {
  in(_gameStateManager)(_fashionGameStateManager)(_prefs)(_shopData)(_cardFactory)(_config);
  in.Optional(_uiEventManager);
}

void FashionShopController::Awake() {
  _popupUI = GetPopupUIController();
  if (playButton != nullptr) {
    // With the event manager bound the click goes through it; without it the handler is added to
    // the button directly, so the button works either way.
    if (_uiEventManager != nullptr)
      _uiEventManager->SetButtonListener(playButton, [this] { OnPlayButtonClick(); }, true, 0.5f);
    else
      playButton->onClick.Add([this] { OnPlayButtonClick(); });
  }
  CreateOfferCards();
}

void FashionShopController::CreateOfferCards() {
  for (const app::FashionShopPackage& package : _config->fashionShopPackages) {
    FashionShopOfferController* card = _cardFactory->Create(package);
    // A package the factory makes no card for is skipped, so Cards() can be shorter than the
    // configured list and its indices need not match it.
    if (card == nullptr) continue;
    if (cardsContainer != nullptr) {
      // The scale is read before the card changes parent and written back after, so the card keeps
      // the local scale it was created with.
      const engine::Vector3 scale = card->transform().LocalScale();
      card->transform().SetParent(cardsContainer, false);
      card->transform().SetLocalScale(scale);
    }
    _cards.push_back(card);
  }
}

void FashionShopController::OnEnable() {
  // The ids are stored because OnDisable can remove a listener only by its id.
  _fadeOut = _shopData->OnBeforeRewardGivePurchase.Add([this] { OnFadeOut(); });
  _fadeIn = _shopData->OnPostRewardGivePurchase.Add([this](const app::ShopPackage&, bool) { OnFadeIn(); });
}

void FashionShopController::OnDisable() {
  _shopData->OnBeforeRewardGivePurchase.Remove(_fadeOut);
  _shopData->OnPostRewardGivePurchase.Remove(_fadeIn);
}

void FashionShopController::OnFadeOut() {
  if (_popupUI != nullptr) _popupUI->FadeOut();
}

void FashionShopController::OnFadeIn() {
  if (_popupUI != nullptr) _popupUI->FadeIn();
}

void FashionShopController::OnPlayButtonClick() {
  // The flag is set before the scene is left. A coin purchase on a card sets the same flag, so
  // either way out of the shop marks the third tutorial done.
  _prefs->FashionData->SetIsThirdTutorialDone(true);
  _gameStateManager->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
}

void FashionShopController::OnClose() { _fashionGameStateManager->ChangeState(_fashionGameStateManager->PreviousState); }

}  // namespace tilvane::side_games
