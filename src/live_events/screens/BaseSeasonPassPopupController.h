// A pass's main popup: the track of free and golden cards with its checkpoints, lock and final chest, the
// progress bar of the current step, the event timer, the golden ticket button and the info button. Opening
// it plays the points earned since it was last open into the bar, step by step, under the blocker; closing
// it gives the map button the popup's progress. The event leaving its active phase closes it, a golden
// ticket bought while it is open replays the lock at the current step, and a shop purchase fades it out
// while its goods are shown. The season pass and the reward pass each have their concrete popup, which
// names its pass, card views and factories. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/config/RewardContent.h"
#include "board/model/data/AnimationConfig.h"
#include "live_events/framework/LiveEventType.h"
#include "live_events/screens/BaseSeasonPassHintPageController.h"
#include "live_events/screens/BaseSeasonPassStepCardController.h"
#include "live_events/screens/SeasonPassTrackViews.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct SeasonPassBaseConfigs;
struct UIPrefabs;
}  // namespace tilvane::app
namespace tilvane::economy {
class IOfferShineTiming;
class ShopData;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
class SeasonPassBaseData;
}  // namespace tilvane::storage
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class BaseSeasonPassManager;
class BaseSeasonPassStepCardController;
class IPassPopupHost;
class RewardPassManager;
class SeasonPassManager;
class SeasonPassPopupItemsController;
class SeasonPassPopupItemsPreviewController;
class SeasonPassProgressbarController;

class BaseSeasonPassPopupController : public ui::PopupController, public di::IInjectable {
 public:
  ~BaseSeasonPassPopupController() override;
  void Inject(di::Injector& in) override;

  // Set with the layout.
  SeasonPassPopupItemsController* itemsController = nullptr;
  SeasonPassProgressbarController* seasonPassProgressbarController = nullptr;
  SeasonPassPopupItemsPreviewController* seasonPassPreviewController = nullptr;
  gui::Button* goldenTicketButton = nullptr;
  gui::Button* infoButton = nullptr;
  engine::GameObject* blocker = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;
  ui::TimerController* timerController = nullptr;
  board::AnimationConfig fadeAnimation;
  engine::GameObject* timerPanel = nullptr;
  engine::GameObject* finishedPanel = nullptr;

  void OnEnterComplete() override {}
  // Gives the map button the popup's progress, recounts the claimable rewards and tells the pass.
  void OnClose() override;
  void OnCloseComplete() override {}

  gui::Button* GoldenTicketButton() const { return goldenTicketButton; }

  // The pass's parts. The checkpoint factories are bound under the pass's name ("SeasonPass", "RewardPass").
  static constexpr const char* SeasonPassCheckpointId = "SeasonPass";
  static constexpr const char* RewardPassCheckpointId = "RewardPass";
  BaseSeasonPassStepCardController::Factory* GetCardFactory() { return _stepCardFactory; }
  // Times the card shines of the track; null where the screens above bind none (then they do not play).
  economy::IOfferShineTiming* GetShineTiming() { return _shineTiming; }
  virtual void HandleProgressOrTutorial();
  virtual BaseSeasonPassHintPageController* CreateInfoPopup(std::function<void()> onClose) = 0;
  virtual ui::BaseSeasonPassPurchasePopupController::Factory* GetPurchaseFactory() = 0;
  virtual BaseSeasonPassCheckpointController* CreateCheckPoint(int step) = 0;
  virtual std::string GetGoldenCardFactoryPath(app::RewardType type) = 0;
  virtual std::string GetNormalCardFactoryPath() = 0;
  const app::SeasonPassBaseConfigs& GetConfigs();
  storage::SeasonPassBaseData& GetData();
  virtual BaseSeasonPassManager& GetManager() = 0;
  virtual LiveEventType PassType() const = 0;

  // Fades the content to `fadeAmount` over fadeAnimation's duration, then runs the callback.
  void FadePopup(float fadeAmount, std::function<void()> callback);
  // The blocker counts its holders: it shows while any animation that turned it on still runs.
  void SetBlocker(bool isActive);
  bool IsBlocked() const;
  // Opens the pass's purchase popup.
  void OnGoldenTicketClick();
  // Fades out and opens the info page; its closing fades the popup back in.
  void OpenInfoPage();
  // After a golden ticket purchase: the bar, then the lock at the current step.
  void UpdateUI();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  ui::UIEventManager* _uiEventManager = nullptr;
  economy::ShopData* _shopData = nullptr;
  economy::IOfferShineTiming* _shineTiming = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IPassPopupHost* _host = nullptr;
  const app::UIPrefabs* _uiPrefabs = nullptr;

 private:
  void SubscribeShopFades();
  void UnsubscribeShopFades();
  void ReleasePass();
  void ShowPhasePanels();

  BaseSeasonPassStepCardController::Factory* _stepCardFactory = nullptr;
  bool _started = false;
  int _blockers = 0;
  bool _passSubscribed = false;
  BaseSeasonPassManager* _subscribedPass = nullptr;
  bool _shopSubscribed = false;
  std::uint64_t _goldenSubscription = 0;
  std::uint64_t _activationSubscription = 0;
  std::uint64_t _beforeRewardSubscription = 0;
  std::uint64_t _postRewardSubscription = 0;
  rx::Subscription _timerSubscription;
};

class SeasonPassPopupController final : public BaseSeasonPassPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassPopupController*> {};
  void Inject(di::Injector& in) override;

  BaseSeasonPassHintPageController* CreateInfoPopup(std::function<void()> onClose) override;
  ui::BaseSeasonPassPurchasePopupController::Factory* GetPurchaseFactory() override { return _purchaseFactory; }
  BaseSeasonPassCheckpointController* CreateCheckPoint(int step) override;
  std::string GetGoldenCardFactoryPath(app::RewardType type) override;
  std::string GetNormalCardFactoryPath() override;
  BaseSeasonPassManager& GetManager() override;
  LiveEventType PassType() const override { return LiveEventType::SeasonPass; }

 private:
  ui::BaseSeasonPassPurchasePopupController::Factory* _purchaseFactory = nullptr;
  BaseSeasonPassHintPageController::Factory* _seasonPassHintPageFactory = nullptr;
  BaseSeasonPassCheckpointController::Factory* _checkpoint = nullptr;
  SeasonPassManager* _seasonPassManager = nullptr;
};

class RewardPassPopupController final : public BaseSeasonPassPopupController {
 public:
  class Factory : public di::PlaceholderFactory<RewardPassPopupController*> {};
  void Inject(di::Injector& in) override;

  BaseSeasonPassHintPageController* CreateInfoPopup(std::function<void()> onClose) override;
  ui::BaseSeasonPassPurchasePopupController::Factory* GetPurchaseFactory() override { return _purchaseFactory; }
  BaseSeasonPassCheckpointController* CreateCheckPoint(int step) override;
  std::string GetGoldenCardFactoryPath(app::RewardType type) override;
  std::string GetNormalCardFactoryPath() override;
  BaseSeasonPassManager& GetManager() override;
  LiveEventType PassType() const override { return LiveEventType::RewardPass; }

 private:
  ui::BaseSeasonPassPurchasePopupController::Factory* _purchaseFactory = nullptr;
  BaseSeasonPassHintPageController::Factory* _rewardPassHintPageFactory = nullptr;
  BaseSeasonPassCheckpointController::Factory* _checkpoint = nullptr;
  RewardPassManager* _rewardPassManager = nullptr;
};

}  // namespace tilvane::live_events
