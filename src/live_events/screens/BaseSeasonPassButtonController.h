// A pass's map button: visible while the event is pre-active, active or post-active, with the mode view of
// the phase, the time left, the badge and claim button for claimable rewards (never while pre-active), the
// discount tag in the discount window and the ring of the button's step. When made during the event with
// points the button has not shown yet, it registers the points animation with the map: the won points fade in
// beside it and away, the button shakes, and the ring plays the points in step by step. Closing the pass's
// popup brings the button in line with it. The map binds it (Bind) to follow the phase, hidden or not. The season pass's and the reward pass's buttons differ only in
// their pass. Main thread only.
#pragma once
#include <cstdint>

#include "board/model/data/AnimationConfig.h"
#include "live_events/framework/LiveEventType.h"
#include "live_events/screens/EventButtonController.h"
#include "platform/rx/Subscription.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class SeasonPassBaseData;
}
namespace tilvane::ui {
class TimerController;
}

namespace tilvane::live_events {

class BaseSeasonPassManager;
class IPassButtonHost;
class RewardPassManager;
class SeasonPassManager;
class SliderProgressionCircularController;

class BaseSeasonPassButtonController : public EventButtonController {
 public:
  ~BaseSeasonPassButtonController() override;
  void Inject(di::Injector& in) override;

  engine::GameObject* activeMode = nullptr;
  engine::GameObject* preActiveMode = nullptr;
  engine::GameObject* postActiveMode = nullptr;
  ui::TimerController* timerController = nullptr;
  gui::CanvasGroup* collectedItemsCanvasGroup = nullptr;
  gui::CanvasGroup* receiveRewardHintCanvasGroup = nullptr;
  engine::GameObject* notifBadge = nullptr;
  gui::Text* notifBadgeText = nullptr;
  gui::Text* collectedItemsAmountText = nullptr;
  board::AnimationConfig collectedItemsAnimation;
  SliderProgressionCircularController* sliderProgressionCircularController = nullptr;
  engine::GameObject* claimButton = nullptr;
  engine::GameObject* discountTag = nullptr;

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  BaseLiveEventManager* GetLiveEventManager() override;
  void SetupButtonUI();
  void SyncStateWithPopup();
  // The points animation; the map runs it once it is idle.
  void ShowCollectedItems();
  void ShowReceiveRewardHint();

 protected:
  virtual BaseSeasonPassManager& Pass() = 0;
  virtual LiveEventType PassType() const = 0;
  // The pass's own events of the claimable count and of the popup's close.
  virtual core::Event<>& CollectableRewardsNumberChanged() = 0;
  virtual core::Event<>& MainPopupClosed() = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  IPassButtonHost* _host = nullptr;
  storage::SeasonPassBaseData* _data = nullptr;

 private:
  void Subscribe();
  void Unsubscribe();
  void ReportJobDone();

  bool _initialized = false;
  bool _subscribed = false;
  bool _jobRunning = false;
  core::Event<>* _rewardsEvent = nullptr;
  core::Event<>* _closedEvent = nullptr;
  std::uint64_t _rewardsSubscription = 0;
  std::uint64_t _closedSubscription = 0;
  rx::Subscription _timerSubscription;
};

class SeasonPassButtonController final : public BaseSeasonPassButtonController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& Pass() override;
  LiveEventType PassType() const override { return LiveEventType::SeasonPass; }
  core::Event<>& CollectableRewardsNumberChanged() override;
  core::Event<>& MainPopupClosed() override;

 private:
  SeasonPassManager* _seasonPassManager = nullptr;
};

class RewardPassHudButtonController final : public BaseSeasonPassButtonController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& Pass() override;
  LiveEventType PassType() const override { return LiveEventType::RewardPass; }
  core::Event<>& CollectableRewardsNumberChanged() override;
  core::Event<>& MainPopupClosed() override;

 private:
  RewardPassManager* _rewardPassManager = nullptr;
};

}  // namespace tilvane::live_events
