/*
 * Drives an offer card from the state of one pass, which the derived classes choose through
 * GetManager and PurchaseFactoryId. Start fetches the pass and its data, fills the timer and the
 * badge, wires the button and subscribes to the ticket and activation events. Both events lead to
 * CheckExpired, which switches the card off. Disabling the card drops these two subscriptions and
 * enabling it takes them again, followed by a fresh check for what changed in between.
 */
#include "live_events/screens/UIPlacementSeasonPassOfferCardController.h"

#include <exception>
#include <string>

#include "app/config/SeasonPassBaseConfigs.h"
#include "app/config/ShopPackage.h"
#include "app/services/LogHelper.h"
#include "economy/screens/DiscountBadgeController.h"
#include "economy/shop/ShopManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void UIPlacementBaseSeasonPassOfferCardController::Inject(di::Injector& in) {
  in.Optional(_shopManager).Optional(_uiEventManager).OptionalWithId(PurchaseFactoryId(), _purchasePopupFactory);
}

UIPlacementBaseSeasonPassOfferCardController::~UIPlacementBaseSeasonPassOfferCardController() { Unsubscribe(); }

// The pass is looked up here and not in Inject, because the derived Inject fills its manager after
// the base part has run. Until _started is set, OnEnable returns early, as there is nothing to
// subscribe to.
void UIPlacementBaseSeasonPassOfferCardController::Start() {
  _started = true;
  _pass = GetManager();
  _data = _pass != nullptr ? _pass->GetData() : nullptr;
  if (_pass != nullptr && timerController != nullptr)
    _timerSubscription = _pass->RemainingTime.Subscribe([this](const auto& remaining) { timerController->Setup(remaining); });
  SetupDiscountBadge();
  if (_uiEventManager != nullptr && button != nullptr)
    _uiEventManager->SetButtonListener(button, [this] { OnButtonClick(); }, true, 0.5f);
  Subscribe();
  // The check comes last because it may switch off the object that the lines above have just set
  // up.
  CheckExpired();
}

void UIPlacementBaseSeasonPassOfferCardController::OnEnable() {
  if (!_started) return;
  Subscribe();
  CheckExpired();
}

void UIPlacementBaseSeasonPassOfferCardController::OnDisable() { Unsubscribe(); }

void UIPlacementBaseSeasonPassOfferCardController::OnDestroy() {
  // The timer's subscription lasts from Start to here; OnDisable leaves it in place.
  _timerSubscription = {};
  Unsubscribe();
}

// The flag makes repeated calls harmless: Start and OnEnable both come here, and a second set of
// handlers would overwrite the ids needed to remove the first.
void UIPlacementBaseSeasonPassOfferCardController::Subscribe() {
  if (_subscribed || _pass == nullptr || _data == nullptr) return;
  _subscribed = true;
  _ticketSubscription = _data->IsGoldenTicketPurchased.Add([this] { CheckExpired(); });
  _activationSubscription = _pass->OnActivationStateChange.Add([this] { CheckExpired(); });
}

// Runs from OnDisable, OnDestroy and the destructor; the first call clears the flag and the later
// ones return. A set flag also means that _pass and _data were not null when Subscribe ran.
void UIPlacementBaseSeasonPassOfferCardController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  _data->IsGoldenTicketPurchased.Remove(_ticketSubscription);
  _pass->OnActivationStateChange.Remove(_activationSubscription);
}

bool UIPlacementBaseSeasonPassOfferCardController::IsExpired() const {
  return _pass == nullptr || _data == nullptr || !_pass->IsEventActive() || _data->IsSeasonPassGoldenTicketPurchased();
}

void UIPlacementBaseSeasonPassOfferCardController::CheckExpired() {
  if (!IsExpired()) return;
  gameObject().SetActive(false);
  if (deactivateParentOnDeactivation)
    if (engine::Transform* parent = transform().Parent()) parent->gameObject().SetActive(false);
}

// The discount stays 0 without a pass, a configuration, a shop or a valid pack index, and also
// when the package lookup throws; 0 hides the badge's container.
void UIPlacementBaseSeasonPassOfferCardController::SetupDiscountBadge() {
  int discount = 0;
  const app::SeasonPassBaseConfigs* config = _pass != nullptr ? _pass->GetConfig() : nullptr;
  if (config != nullptr && _shopManager != nullptr) {
    const int pack = _pass->GetCurrentPackIndex();
    if (pack >= 0 && pack < static_cast<int>(config->packs.size())) {
      try {
        discount = _shopManager->GetPackageWithId(config->packs[static_cast<std::size_t>(pack)].packageId).DiscountPercentage;
      } catch (const std::exception& e) {
        // A ticket the shop does not sell shows no discount; the purchase popup says the rest.
        app::LogHelper::WriteWarning(std::string("[UIPlacementSeasonPassOfferCard]: ") + e.what());
      }
    }
  }
  if (discountBadgeContainer != nullptr) discountBadgeContainer->SetActive(discount != 0);
  if (discount != 0 && discountBadgeController != nullptr) discountBadgeController->Setup(discount);
}

void UIPlacementBaseSeasonPassOfferCardController::OnButtonClick() {
  // Expiry is tested again at the tap, since CheckExpired runs only at certain moments.
  if (IsExpired() || _purchasePopupFactory == nullptr) return;
  _purchasePopupFactory->Create();
}

void UIPlacementSeasonPassOfferCardController::Inject(di::Injector& in) {
  UIPlacementBaseSeasonPassOfferCardController::Inject(in);
  in.Optional(_seasonPassManager);
}
BaseSeasonPassManager* UIPlacementSeasonPassOfferCardController::GetManager() { return _seasonPassManager; }

void UIPlacementRewardPassOfferCardController::Inject(di::Injector& in) {
  UIPlacementBaseSeasonPassOfferCardController::Inject(in);
  in.Optional(_rewardPassManager);
}
BaseSeasonPassManager* UIPlacementRewardPassOfferCardController::GetManager() { return _rewardPassManager; }

}  // namespace tilvane::live_events
