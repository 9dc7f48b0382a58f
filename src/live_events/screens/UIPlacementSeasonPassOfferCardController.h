// The golden ticket's card in the offer placements (the lives popup's slot, the shop): the pass's time left,
// the discount of the player's pack's ticket package, and a button to the pass's purchase popup. The card is
// expired while the event is not active or the ticket is owned: it then hides itself (and its parent when
// `deactivateParentOnDeactivation`), checked when it starts, when the ticket is bought and on every change of
// the event's activation while it is enabled. The season pass and the reward pass each have their card.
// Made from its template by the placement manager; main thread only.
#pragma once
#include <cstdint>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"

namespace tilvane::economy {
class DiscountBadgeController;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class BaseSeasonPassManager;
class RewardPassManager;
class SeasonPassManager;

class UIPlacementBaseSeasonPassOfferCardController : public engine::Component, public di::IInjectable {
 public:
  ~UIPlacementBaseSeasonPassOfferCardController() override;
  void Inject(di::Injector& in) override;

  // Set by the template.
  ui::TimerController* timerController = nullptr;
  gui::Button* button = nullptr;
  engine::GameObject* discountBadgeContainer = nullptr;
  economy::DiscountBadgeController* discountBadgeController = nullptr;
  bool deactivateParentOnDeactivation = false;

  bool IsExpired() const;
  // Opens the pass's purchase popup unless the card is expired.
  void OnButtonClick();

 protected:
  virtual BaseSeasonPassManager* GetManager() = 0;
  virtual const char* PurchaseFactoryId() const = 0;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  // Hides the card (and its parent when asked) once it is expired.
  void CheckExpired();
  void SetupDiscountBadge();

  economy::ShopManager* _shopManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::BaseSeasonPassPurchasePopupController::Factory* _purchasePopupFactory = nullptr;
  BaseSeasonPassManager* _pass = nullptr;
  storage::SeasonPassBaseData* _data = nullptr;
  bool _started = false;
  bool _subscribed = false;
  std::uint64_t _ticketSubscription = 0;
  std::uint64_t _activationSubscription = 0;
  rx::Subscription _timerSubscription;
};

class UIPlacementSeasonPassOfferCardController final : public UIPlacementBaseSeasonPassOfferCardController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager* GetManager() override;
  const char* PurchaseFactoryId() const override { return ui::BaseSeasonPassPurchasePopupController::SeasonPassId; }

 private:
  SeasonPassManager* _seasonPassManager = nullptr;
};

class UIPlacementRewardPassOfferCardController final : public UIPlacementBaseSeasonPassOfferCardController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager* GetManager() override;
  const char* PurchaseFactoryId() const override { return ui::BaseSeasonPassPurchasePopupController::RewardPassId; }

 private:
  RewardPassManager* _rewardPassManager = nullptr;
};

}  // namespace tilvane::live_events
