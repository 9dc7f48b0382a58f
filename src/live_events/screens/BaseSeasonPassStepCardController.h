// One card of a pass's track: the reward of one step on the free or the golden track. It shows the reward,
// takes its state from the pass's data (locked until the step is reached and, on the golden track, the
// golden ticket owned; claimed once taken; ready to claim otherwise) and claims the reward when tapped: a
// resource or a chest through the rewards canvas with the popup faded out, a scenario by playing its map
// task and reopening the season pass popup, the life-limit perk at once (also the moment the ticket is
// bought). A static card only shows its reward. The season pass and the reward pass each have their card
// class, which names its pass. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/config/RewardContent.h"
#include "live_events/season_pass/SeasonPassStepCardState.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::app {
struct SeasonPassBaseConfigs;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class ShopShineEffect;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class SeasonPassBaseData;
}
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class BaseSeasonPassManager;
class BaseSeasonPassPopupController;
class IPassAnalytics;
class IPassPopupHost;
class LockAnimationController;
class RewardPassManager;
class SeasonPassCardHintController;
class SeasonPassManager;
class SeasonPassPopupHintController;
class SeasonPassPopupItemsPreviewController;

// What the track gives each card.
struct BaseSeasonPassStepCardModel {
  bool isGoldenTicket = false;
  app::RewardContent reward;
  int step = 0;
  gui::RectTransform* parent = nullptr;
  BaseSeasonPassPopupController* popupController = nullptr;
  SeasonPassPopupItemsPreviewController* previewController = nullptr;
  SeasonPassPopupHintController* hintController = nullptr;
};

class BaseSeasonPassStepCardController : public engine::Component, public di::IInjectable {
 public:
  // The card's template path, then its model.
  class Factory
      : public di::PlaceholderFactory<BaseSeasonPassStepCardController*, std::string, BaseSeasonPassStepCardModel> {};

  ~BaseSeasonPassStepCardController() override;
  void Inject(di::Injector& in) override;

  // Set with the layout; the optional views may be absent.
  engine::GameObject* contents = nullptr;
  SeasonPassCardHintController* hintController = nullptr;
  gui::Button* button = nullptr;
  gui::Button* collectButton = nullptr;
  gui::Image* itemImage = nullptr;
  gui::Text* amountText = nullptr;
  engine::GameObject* infiniteRibbon = nullptr;
  gui::Text* infiniteAmount = nullptr;
  gui::Image* scenarioImage = nullptr;
  engine::GameObject* lifeLimit = nullptr;
  gui::Text* lifeLimitText = nullptr;
  engine::GameObject* chestImage = nullptr;
  engine::GameObject* collectTitle = nullptr;
  engine::GameObject* lockIcon = nullptr;
  engine::GameObject* checkmark = nullptr;
  engine::GameObject* extraMoveBoosterText = nullptr;
  bool isStaticCard = false;
  gui::CanvasGroup* contentCanvas = nullptr;
  engine::GameObject* particleEffect = nullptr;
  LockAnimationController* seasonPassLockAnimationController = nullptr;
  engine::GameObject* decorationLabel = nullptr;
  // The sweep over the card; the track staggers the cards' sweeps along its steps.
  economy::ShopShineEffect* shine = nullptr;

  // The state from the data: only Locked, Claimed or ReadyToClaim.
  SeasonPassStepCardState GetCardState();
  // The state's view: the collect title, the lock, the checkmark, the faded content and the particles.
  void SetupCardState();
  // The tutorials' actions, each run once after the next tap.
  void SetOnButtonClickAction(std::function<void()> action, std::function<void()> postAction);
  void OnButtonClicked();

  const BaseSeasonPassStepCardModel& Model() const { return _model; }

  // The step's index into scenarioDetails: step 1 gives 0, 9 gives 1, 18 gives 2, any other 3.
  static int GetIndexByStep(int step);

 protected:
  virtual BaseSeasonPassManager& GetManager() = 0;
  const app::SeasonPassBaseConfigs& GetConfigs();
  storage::SeasonPassBaseData& GetData();
  void SendAnalyticsEventOnChestReward(int scenarioNumber);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Setup();
  void SetupContents();
  void ClaimRewards();
  void ClaimThroughCanvas();
  void ClaimScenario();
  void ClaimLifeLimit();
  void Preview();
  void OnGoldenTicketPurchased();
  void Unsubscribe();

  BaseSeasonPassStepCardModel _model;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  IPassAnalytics* _analyticsEventEmitter = nullptr;
  IPassPopupHost* _host = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
  std::function<void()> _onButtonClickAction;
  std::function<void()> _onButtonClickPostAction;
  bool _started = false;
  bool _wired = false;
  bool _subscribed = false;
  std::uint64_t _goldenSubscription = 0;
  BaseSeasonPassManager* _subscribedPass = nullptr;
};

class SeasonPassStepCardController final : public BaseSeasonPassStepCardController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;

 private:
  SeasonPassManager* _manager = nullptr;
};

class RewardPassStepCardController final : public BaseSeasonPassStepCardController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;

 private:
  RewardPassManager* _manager = nullptr;
};

}  // namespace tilvane::live_events
