/*
 * Drives one reward card of a pass track from setup to claim. Start fills the views from the model
 * and then draws the state. That state is never stored on the card: each refresh and each tap asks
 * the pass for it again. A tap goes through OnButtonClicked, which claims, or shows a hint when
 * there is nothing to claim, and then runs the one-shot actions set from outside. Claims that
 * finish later carry what they need in their callbacks, because the card may be destroyed before
 * they end. The two small classes at the bottom only supply the pass.
 */
#include "live_events/screens/BaseSeasonPassStepCardController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/audio/UiSfxManager.h"
#include "app/config/SeasonPassBaseConfigs.h"
#include "app/services/Utils.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/season_pass/IPassPopupHost.h"
#include "live_events/screens/LockAnimationController.h"
#include "live_events/screens/SeasonPassTrackViews.h"
#include "live_events/season_pass/IPassAnalytics.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::live_events {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Decides between the ribbon with its own amount text and the plain amount. A new infinite
// resource type has to be added here, or its card shows the plain number.
bool IsInfinite(app::ResourceType type) {
  using R = app::ResourceType;
  return type == R::InfiniteLife || type == R::InfiniteBombBlaster || type == R::InfiniteRainbow ||
         type == R::InfiniteDoubleRocket;
}

}  // namespace

// Everything after the model is optional and is checked for null where it is used. Without the
// event manager, for example, the card still draws itself but its buttons get no listener.
void BaseSeasonPassStepCardController::Inject(di::Injector& in) {
  in.Arg(_model)
      .Optional(_uiEventManager)
      .Optional(_uiHelper)
      .Optional(_uiSfxManager)
      .Optional(_rewardsCanvas)
      .Optional(_analyticsEventEmitter)
      .Optional(_host);
}

// GetManager is pure virtual at this level and the derived part is already gone when this body
// runs, so Unsubscribe must work from the stored _subscribedPass and not ask for the manager.
BaseSeasonPassStepCardController::~BaseSeasonPassStepCardController() { Unsubscribe(); }

// Both accessors dereference without a check, so the pass must have its config and its data before
// the card starts.
const app::SeasonPassBaseConfigs& BaseSeasonPassStepCardController::GetConfigs() { return *GetManager().GetConfig(); }
storage::SeasonPassBaseData& BaseSeasonPassStepCardController::GetData() { return *GetManager().GetData(); }

int BaseSeasonPassStepCardController::GetIndexByStep(int step) {
  switch (step) {
    case 1: return 0;
    case 9: return 1;
    case 18: return 2;
    default: return 3;
  }
}

void BaseSeasonPassStepCardController::Start() {
  _started = true;
  Setup();
  if (hintController) {
    const bool preview = _model.reward.rewardType == app::RewardType::LifeLimitIncrease && !GetConfigs().scenarioDetails.empty();
    hintController->Initialize(_model.hintController, _model.reward.rewardType, [this] { Preview(); },
                               _model.reward.chestItems, _model.isGoldenTicket, preview);
  }
  // An OnEnable that comes before Start returns early because _started is still false, so Start
  // makes the call itself once the card is set up. The _subscribed flag keeps a repeated call from
  // subscribing twice.
  OnEnable();
}

void BaseSeasonPassStepCardController::OnEnable() {
  if (!_started || isStaticCard || _subscribed) return;
  _subscribed = true;
  // Kept so that the subscription is removed from the same pass that gave it, also from the
  // destructor. The pass has to outlive the subscription.
  _subscribedPass = &GetManager();
  _goldenSubscription = _subscribedPass->SubscribeToOnGoldenRewardPurchased([this] { OnGoldenTicketPurchased(); });
}

void BaseSeasonPassStepCardController::OnDisable() { Unsubscribe(); }
void BaseSeasonPassStepCardController::OnDestroy() { Unsubscribe(); }

// Disable, destroy and the destructor all end here, in whatever combination they come; the flag
// lets only the first call after a subscription through.
void BaseSeasonPassStepCardController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  _subscribedPass->UnSubscribeToOnGoldenRewardPurchased(_goldenSubscription);
}

void BaseSeasonPassStepCardController::OnGoldenTicketPurchased() {
  Setup();
  // The perk comes with the ticket: an enabled perk card takes it at once.
  if (_model.reward.rewardType == app::RewardType::LifeLimitIncrease &&
      GetCardState() == SeasonPassStepCardState::ReadyToClaim)
    ClaimLifeLimit();
}

// Runs at Start and again when the golden ticket is bought, so each step must bear repeating: the
// parent is changed only if it differs, and _wired keeps the listeners from being set a second
// time.
void BaseSeasonPassStepCardController::Setup() {
  engine::Transform& self = transform();
  if (_model.parent && self.Parent() != &_model.parent->transform()) self.SetParent(&_model.parent->transform(), false);
  self.SetLocalScale({1, 1, 1});
  if (!_wired && _uiEventManager) {
    _wired = true;
    _uiEventManager->SetButtonListener(button, [this] { OnButtonClicked(); });
    _uiEventManager->SetButtonListener(collectButton, [this] { OnButtonClicked(); });
  }
  SetupContents();
  SetupCardState();
}

void BaseSeasonPassStepCardController::SetupContents() {
  const app::RewardContent& reward = _model.reward;
  const bool resource = reward.rewardType == app::RewardType::Resource;
  // The reward type is tested too, so a chest or scenario reward whose resourceType happens to
  // hold an infinite type shows no ribbon.
  const bool infinite = resource && IsInfinite(reward.resourceType);
  if (itemImage) itemImage->gameObject().SetActive(resource);
  if (amountText) amountText->gameObject().SetActive(resource && !infinite);
  Show(infiniteRibbon, infinite);
  Show(chestImage, reward.rewardType == app::RewardType::Chest);
  Show(decorationLabel, reward.rewardType == app::RewardType::Scenario);
  if (scenarioImage) scenarioImage->gameObject().SetActive(reward.rewardType == app::RewardType::Scenario);
  Show(lifeLimit, reward.rewardType == app::RewardType::LifeLimitIncrease && !isStaticCard);
  Show(extraMoveBoosterText, reward.resourceType == app::ResourceType::ExtraMoveBooster);
  // With a resource type of None the image keeps the sprite it already had.
  if (itemImage && _uiHelper && reward.resourceType != app::ResourceType::None)
    itemImage->sprite = _uiHelper->GetResourceTypeSprite(reward.resourceType, false);
  if (scenarioImage && !reward.scenarioIcon.empty()) scenarioImage->sprite = reward.scenarioIcon;
  // The texts are written whether or not their views are shown; the visibility was settled above.
  if (amountText) amountText->SetText(std::to_string(reward.amount));
  if (infiniteAmount) infiniteAmount->SetText(app::Utils::GetInfiniteAmountText(reward.amount));
  if (lifeLimitText) lifeLimitText->SetText(std::to_string(GetConfigs().seasonPassMaxLifeLimit));
}

SeasonPassStepCardState BaseSeasonPassStepCardController::GetCardState() {
  return GetManager().GetStepCardState(_model.step, _model.isGoldenTicket);
}

void BaseSeasonPassStepCardController::SetupCardState() {
  const SeasonPassStepCardState state = GetCardState();
  const storage::SeasonPassBaseData& data = GetData();
  Show(collectTitle, state == SeasonPassStepCardState::ReadyToClaim && !isStaticCard);
  // The lock follows the ticket and not the card's state: a golden card whose step is not reached
  // yet shows no lock once the ticket is owned, and a free card never shows one.
  Show(lockIcon, _model.isGoldenTicket && !data.IsSeasonPassGoldenTicketPurchased());
  Show(checkmark, state == SeasonPassStepCardState::Claimed);
  // Locked has no branch: alpha and particles stay as the layout or the previous state left them.
  // The claimed branch runs on each refresh, so OnAnyClaimDone can get the same step and track
  // more than once.
  if (state == SeasonPassStepCardState::Claimed) {
    // A card taken elsewhere (the finish of an earlier run, a scenario played on the map) counts as complete.
    GetManager().OnAnyClaimDone(_model.step, _model.isGoldenTicket);
    if (contentCanvas) contentCanvas->alpha = 0.5f;
    Show(particleEffect, false);
  } else if (state == SeasonPassStepCardState::ReadyToClaim) {
    if (contentCanvas) contentCanvas->alpha = 1.0f;
    Show(particleEffect, true);
  }
}

// A new call replaces both pending actions, and an empty function clears its slot.
void BaseSeasonPassStepCardController::SetOnButtonClickAction(std::function<void()> action,
                                                              std::function<void()> postAction) {
  _onButtonClickAction = std::move(action);
  _onButtonClickPostAction = std::move(postAction);
}

void BaseSeasonPassStepCardController::OnButtonClicked() {
  switch (GetCardState()) {
    case SeasonPassStepCardState::ReadyToClaim: {
      if (_uiSfxManager) _uiSfxManager->PlayRewardSfx();
      const app::RewardType type = _model.reward.rewardType;
      // ClaimRewards has no default case and would silently do nothing for an unknown type, so
      // such a type is stopped here, before anything is claimed or reported.
      if (type != app::RewardType::Resource && type != app::RewardType::Chest && type != app::RewardType::Scenario &&
          type != app::RewardType::LifeLimitIncrease)
        throw std::out_of_range("rewardType: " + std::to_string(static_cast<int>(type)));
      // Looked up before the claim, which may change the pass's progress; -1 stands for a reward
      // that is no scenario.
      const int scenarioNumber =
          type == app::RewardType::Scenario ? GetManager().GetScenarioNumber(_model.reward.scenarioNumber) : -1;
      ClaimRewards();
      SendAnalyticsEventOnChestReward(scenarioNumber);
      break;
    }
    case SeasonPassStepCardState::Claimed:
      if (hintController) hintController->ShowHint(SeasonPassCardHintType::Collected);
      break;
    default:
      // Reached when the card cannot be claimed yet. With the ticket owned, or on the free track,
      // the step itself is what is missing. Otherwise the ticket hint wins, even if the step is
      // not reached either.
      if (!_model.isGoldenTicket || GetData().IsSeasonPassGoldenTicketPurchased()) {
        if (hintController) hintController->ShowHint(SeasonPassCardHintType::Locked);
      } else {
        if (hintController) hintController->ShowHint(SeasonPassCardHintType::TicketNeeded);
        if (seasonPassLockAnimationController) seasonPassLockAnimationController->PlayLockAnimation();
      }
      break;
  }
  // The action leaves its member before it runs, so it runs once, and a new action it sets for the
  // next tap is not wiped afterwards. The explicit nullptr is needed because a moved-from
  // std::function has an unspecified state.
  if (auto action = std::move(_onButtonClickAction)) {
    _onButtonClickAction = nullptr;
    action();
  }
  // Already empty after a resource, chest or scenario claim, which takes the post action along to
  // run when the claim ends. It runs here for the life-limit perk and for taps that claim nothing.
  if (auto post = std::move(_onButtonClickPostAction)) {
    _onButtonClickPostAction = nullptr;
    post();
  }
}

void BaseSeasonPassStepCardController::ClaimRewards() {
  switch (_model.reward.rewardType) {
    case app::RewardType::Resource:
    case app::RewardType::Chest: ClaimThroughCanvas(); break;
    case app::RewardType::Scenario: ClaimScenario(); break;
    case app::RewardType::LifeLimitIncrease: ClaimLifeLimit(); break;
  }
}

// Order of the steps: block the popup, fade it out, show the rewards canvas, then in collected run
// the post action, claim, fade the popup back in and unblock it. Without a popup the canvas comes
// at once; without a usable canvas collected runs directly, so the reward is still claimed.
void BaseSeasonPassStepCardController::ClaimThroughCanvas() {
  std::vector<app::ShopItem> items = _model.reward.rewardType == app::RewardType::Chest
                                         ? _model.reward.chestItems
                                         : std::vector<app::ShopItem>{{_model.reward.resourceType, _model.reward.amount}};
  auto post = std::move(_onButtonClickPostAction);
  _onButtonClickPostAction = nullptr;
  // Pass, step and track are copied so that the claim goes through even if the card is gone by
  // then.
  BaseSeasonPassManager* pass = &GetManager();
  const int step = _model.step;
  const bool golden = _model.isGoldenTicket;
  // The card and its popup may be gone when the canvas closes: only live ones are touched.
  engine::Ref<BaseSeasonPassStepCardController> self(this);
  engine::Ref<BaseSeasonPassPopupController> popup(_model.popupController);
  auto collected = [self, popup, pass, step, golden, post = std::move(post)] {
    if (post) post();
    pass->ClaimStepReward(step, golden);
    if (popup) {
      popup->FadePopup(1.0f, [popup] {
        if (popup) popup->SetBlocker(false);
      });
    }
    // Must follow ClaimStepReward, since the state is read afresh from the pass.
    if (self) self->SetupCardState();
  };
  ui::RewardsCanvasController::Factory* canvas = _rewardsCanvas;
  // Good for one call only: it moves the items and the callback out of its own captures, which is
  // why it is mutable.
  auto show = [canvas, items = std::move(items), collected = std::move(collected)]() mutable {
    if (canvas && canvas->CanCreate())
      canvas->Create(std::move(items), std::move(collected));
    else
      collected();
  };
  if (!popup) {
    show();
    return;
  }
  // The reward stays unclaimed until collected runs, so the popup is blocked before the fade
  // begins and not after it.
  popup->SetBlocker(true);
  popup->FadePopup(0.0f, std::move(show));
}

void BaseSeasonPassStepCardController::ClaimScenario() {
  auto post = std::move(_onButtonClickPostAction);
  _onButtonClickPostAction = nullptr;
  // The callback holds the host and the post action but not the card, because the popup is closed
  // before the scenario is played.
  IPassPopupHost* host = _host;
  if (_model.popupController) _model.popupController->ClosePopup();
  GetManager().ClaimStepReward(_model.step, _model.isGoldenTicket, [host, post = std::move(post)] {
    if (post) post();
    // Both passes' scenario cards return to the season pass popup.
    if (host) host->ShowSeasonPassPopup(false);
  });
}

void BaseSeasonPassStepCardController::ClaimLifeLimit() {
  GetManager().ClaimStepReward(_model.step, _model.isGoldenTicket);
  SetupCardState();
}

void BaseSeasonPassStepCardController::Preview() {
  const app::SeasonPassBaseConfigs& configs = GetConfigs();
  std::vector<int> tasks;
  tasks.reserve(configs.scenarioDetails.size());
  for (const auto& detail : configs.scenarioDetails) tasks.push_back(detail.scenarioNumber);
  app::LocalizationEntry title = configs.seasonPassInitialScenario.scenarioTitle;
  std::optional<int> task;
  if (_model.reward.rewardType != app::RewardType::LifeLimitIncrease) {
    const auto index = static_cast<std::size_t>(GetIndexByStep(_model.step));
    // GetIndexByStep can return 3, so the bound is checked. With three details, step 9 gives index
    // 1 and uses that entry, while step 27 gives 3 and keeps the initial scenario's title with no
    // task.
    if (index < configs.scenarioDetails.size()) {
      title = configs.scenarioDetails[index].scenarioTitle;
      task = configs.scenarioDetails[index].scenarioNumber;
    }
  }
  IPassPopupHost* host = _host;
  if (_model.popupController) _model.popupController->ClosePopup();
  if (!host) return;
  host->PreviewMapRewards(tasks, title, task, configs.previewZoom, [host] { host->ShowSeasonPassPopup(true); });
}

// Despite its name it is called for each reward type claimed by a tap. For a resource or a chest
// the claim itself may still be waiting for the canvas at this point.
void BaseSeasonPassStepCardController::SendAnalyticsEventOnChestReward(int scenarioNumber) {
  if (!_analyticsEventEmitter) return;
  BaseSeasonPassManager& pass = GetManager();
  _analyticsEventEmitter->OnClaimReward(pass.GetEventType(), GetData().IsSeasonPassGoldenTicketPurchased(),
                                        _model.reward, scenarioNumber);
}

void SeasonPassStepCardController::Inject(di::Injector& in) {
  BaseSeasonPassStepCardController::Inject(in);
  in(_manager);
}
// Dereferenced unchecked, so Inject has to run before anything that asks for the pass, Start
// included.
BaseSeasonPassManager& SeasonPassStepCardController::GetManager() { return *_manager; }

void RewardPassStepCardController::Inject(di::Injector& in) {
  BaseSeasonPassStepCardController::Inject(in);
  in(_manager);
}
BaseSeasonPassManager& RewardPassStepCardController::GetManager() { return *_manager; }

}  // namespace tilvane::live_events
