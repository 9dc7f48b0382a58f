// The small golden ticket advert that other screens carry (the lives popups): the pass's time left and a
// button that opens the pass's purchase popup. It goes away once the ticket is owned or the event can no
// longer sell it (hidden, as its host screen keeps it). The season pass and the reward pass each have their
// own. Main thread only.
#pragma once
#include <cstdint>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"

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

class BasePassMiniPopupController : public engine::Component, public di::IInjectable {
 public:
  ~BasePassMiniPopupController() override;
  void Inject(di::Injector& in) override;

  gui::Button* button = nullptr;
  ui::TimerController* eventTimer = nullptr;

  void OpenPurchasePopup();

 protected:
  virtual BaseSeasonPassManager* GetManager() = 0;
  virtual const char* PurchaseFactoryId() const = 0;
  void Start() override;
  void OnDestroy() override;

 private:
  void Release();
  void Remove();

  ui::UIEventManager* _uiEventManager = nullptr;
  ui::BaseSeasonPassPurchasePopupController::Factory* _purchasePopupFactory = nullptr;
  BaseSeasonPassManager* _pass = nullptr;
  storage::SeasonPassBaseData* _data = nullptr;
  std::uint64_t _ticketSubscription = 0;
  std::uint64_t _activationSubscription = 0;
  rx::Subscription _timerSubscription;
};

class SeasonPassMiniPopupController final : public BasePassMiniPopupController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager* GetManager() override;
  const char* PurchaseFactoryId() const override { return ui::BaseSeasonPassPurchasePopupController::SeasonPassId; }

 private:
  SeasonPassManager* _seasonPassManager = nullptr;
};

class RewardPassMiniPopupController final : public BasePassMiniPopupController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager* GetManager() override;
  const char* PurchaseFactoryId() const override { return ui::BaseSeasonPassPurchasePopupController::RewardPassId; }

 private:
  RewardPassManager* _rewardPassManager = nullptr;
};

}  // namespace tilvane::live_events
