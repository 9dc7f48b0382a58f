/*
 * Runs a pass popup from its first frame to its closing. Start wires the buttons, follows the pass
 * and the shop, builds the track, then hands over to the progress playback, directly or through
 * the host. Every fade goes through FadePopup, and each subscription sits behind a flag, so
 * teardown can run from several places. The two concrete popups at the end supply the manager,
 * factories and card paths that the shared code asks for through virtual calls.
 */
#include "live_events/screens/BaseSeasonPassPopupController.h"

#include <algorithm>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "economy/shop/ShopData.h"
#include "live_events/season_pass/IPassPopupHost.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "live_events/screens/SeasonPassProgressbarController.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "economy/screens/IOfferShineTiming.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/TweenManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

// Everything bound here is optional. The concrete popups call this first and then bind their
// manager without Optional, because GetManager dereferences it.
void BaseSeasonPassPopupController::Inject(di::Injector& in) {
  in.Optional(_stepCardFactory)
      .Optional(_uiEventManager)
      .Optional(_shopData)
      .Optional(_shineTiming)
      .Optional(_playerPrefsManager)
      .Optional(_host)
      .Optional(_uiPrefabs);
}

// Repeats the teardown of OnDestroy; the flags in both helpers make a second run do nothing.
// Neither helper may call GetManager here, since the derived part is already gone and the base
// version is pure virtual.
BaseSeasonPassPopupController::~BaseSeasonPassPopupController() {
  ReleasePass();
  UnsubscribeShopFades();
}

// Both accessors dereference what the manager returns, so they may be called only while the pass
// has a config and data.
const app::SeasonPassBaseConfigs& BaseSeasonPassPopupController::GetConfigs() { return *GetManager().GetConfig(); }
storage::SeasonPassBaseData& BaseSeasonPassPopupController::GetData() { return *GetManager().GetData(); }

// _started is set first because SubscribeShopFades refuses to subscribe without it.
void BaseSeasonPassPopupController::Start() {
  _started = true;
  BaseSeasonPassManager& pass = GetManager();
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(goldenTicketButton, [this] { OnGoldenTicketClick(); });
    _uiEventManager->SetButtonListener(infoButton, [this] { OpenInfoPage(); });
  }
  if (timerController)
    _timerSubscription = pass.RemainingTime.Subscribe([this](const auto& remaining) { timerController->Setup(remaining); });
  _goldenSubscription = pass.SubscribeToOnGoldenRewardPurchased([this] { UpdateUI(); });
  // The phase is tested only when it changes, so a popup opened after the active phase is not
  // closed by this handler; ShowPhasePanels gives it the finished panel instead.
  _activationSubscription = pass.OnActivationStateChange.Add([this] {
    if (!GetManager().IsEventActive()) ClosePopup();
  });
  _passSubscribed = true;
  // The pass is remembered so that ReleasePass can unsubscribe from this same object without a
  // virtual call.
  _subscribedPass = &pass;
  ShowPhasePanels();
  SubscribeShopFades();
  if (blocker) blocker->SetActive(false);
  // The track and the bar are set up before the last call, which may start the playback on that
  // bar at once.
  if (itemsController) itemsController->Build();
  if (seasonPassProgressbarController) seasonPassProgressbarController->Setup();
  HandleProgressOrTutorial();
}

void BaseSeasonPassPopupController::ShowPhasePanels() {
  const bool postActive = GetManager().IsEventPostActive();
  if (timerPanel) timerPanel->SetActive(!postActive);
  if (finishedPanel) finishedPanel->SetActive(postActive);
}

// A host decides when, or whether, the playback runs; without one it runs immediately. The
// callback tests a Ref instead of capturing this, since a host may run it later.
void BaseSeasonPassPopupController::HandleProgressOrTutorial() {
  auto progress = [self = engine::Ref<BaseSeasonPassPopupController>(this)] {
    if (self && self->seasonPassProgressbarController) self->seasonPassProgressbarController->CheckProgress();
  };
  if (_host)
    _host->HandleProgressOrTutorial(*this, progress);
  else
    progress();
}

// An enable before Start does nothing, as _started is still false and Start subscribes itself.
// Later enables restore what OnDisable removed, so a disabled popup does not react to purchases.
void BaseSeasonPassPopupController::OnEnable() { SubscribeShopFades(); }
void BaseSeasonPassPopupController::OnDisable() { UnsubscribeShopFades(); }

void BaseSeasonPassPopupController::OnDestroy() {
  ReleasePass();
  UnsubscribeShopFades();
  // Matches SetTarget(this) in FadePopup: a fade still running must not go on to touch the canvas
  // group or run its callback after the popup is gone.
  tween::TweenManager::Instance().KillTarget(this);
}

// Safe to repeat: the handler ids are used only while _passSubscribed is set, and it is cleared
// before they are removed.
void BaseSeasonPassPopupController::ReleasePass() {
  _timerSubscription = {};
  if (!_passSubscribed) return;
  _passSubscribed = false;
  _subscribedPass->UnSubscribeToOnGoldenRewardPurchased(_goldenSubscription);
  _subscribedPass->OnActivationStateChange.Remove(_activationSubscription);
}

// Start and OnEnable can both arrive here; the flag keeps the handlers from being added twice,
// which would leave one pair that is never removed.
void BaseSeasonPassPopupController::SubscribeShopFades() {
  if (!_started || _shopSubscribed || !_shopData) return;
  _shopSubscribed = true;
  _beforeRewardSubscription = _shopData->OnBeforeRewardGivePurchase.Add([this] { FadePopup(0.0f, {}); });
  _postRewardSubscription =
      _shopData->OnPostRewardGivePurchase.Add([this](const app::ShopPackage&, bool) { FadePopup(1.0f, {}); });
}

void BaseSeasonPassPopupController::UnsubscribeShopFades() {
  if (!_shopSubscribed) return;
  _shopSubscribed = false;
  _shopData->OnBeforeRewardGivePurchase.Remove(_beforeRewardSubscription);
  _shopData->OnPostRewardGivePurchase.Remove(_postRewardSubscription);
}

// The map button's numbers are written before the pass is told, so whatever handles the closing
// already finds them equal to the popup's.
void BaseSeasonPassPopupController::OnClose() {
  storage::SeasonPassBaseData& data = GetData();
  // The map button has nothing left to play: it shows what the popup shows.
  data.SetSeasonPassLastSubmittedHUDCollectedItems(data.SeasonPassLastSubmittedCollectedItems());
  data.SetSeasonPassStepHud(data.SeasonPassStep());
  GetManager().CheckUncollectedRewardsNumber();
  GetManager().OnOnMainPopupClosed();
}

// Without a canvas group the callback runs at once, inside this call. Callers chain their next
// step on it, so dropping it would leave the info page unopened.
void BaseSeasonPassPopupController::FadePopup(float fadeAmount, std::function<void()> callback) {
  if (!canvasGroup) {
    if (callback) callback();
    return;
  }
  gui::DOFade(*canvasGroup, fadeAmount, fadeAnimation.Duration)
      .SetTarget(this)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

// Two holders turning it on and one turning it off leave a count of 1, so the blocker stays. The
// floor at 0 keeps a surplus release from cancelling the next holder's request.
void BaseSeasonPassPopupController::SetBlocker(bool isActive) {
  _blockers = isActive ? _blockers + 1 : std::max(0, _blockers - 1);
  if (blocker) blocker->SetActive(_blockers > 0);
}

// Reads the object and not the count, so a layout without a blocker is never blocked.
bool BaseSeasonPassPopupController::IsBlocked() const { return blocker && blocker->ActiveSelf(); }

void BaseSeasonPassPopupController::OnGoldenTicketClick() {
  if (auto* factory = GetPurchaseFactory()) factory->Create();
}

// The page's closing action is what brings the content back from 0. The Ref is tested again in
// each callback, because the popup may go away during the fade or while the page is open.
void BaseSeasonPassPopupController::OpenInfoPage() {
  FadePopup(0.0f, [self = engine::Ref<BaseSeasonPassPopupController>(this)] {
    if (!self) return;
    self->CreateInfoPopup([self] {
      if (self) self->FadePopup(1.0f, {});
    });
  });
}

void BaseSeasonPassPopupController::UpdateUI() {
  if (seasonPassProgressbarController) seasonPassProgressbarController->UpdateUI();
  if (itemsController) itemsController->GoToCurrentStep({});
}

namespace {

// A missing factory gives a null result, which callers of CreateCheckPoint have to expect.
template <class TFactory>
auto* CreateFrom(TFactory* factory, auto&&... args) {
  return factory ? factory->Create(std::forward<decltype(args)>(args)...) : nullptr;
}

}  // namespace

// The ids differ by part: the info page is bound under "Normal", the checkpoints under
// "SeasonPass". Changing one does not change the other.
void SeasonPassPopupController::Inject(di::Injector& in) {
  BaseSeasonPassPopupController::Inject(in);
  in.OptionalWithId(ui::BaseSeasonPassPurchasePopupController::SeasonPassId, _purchaseFactory)
      .OptionalWithId(BaseSeasonPassHintPageController::SeasonPassId, _seasonPassHintPageFactory)
      .OptionalWithId(SeasonPassCheckpointId, _checkpoint)(_seasonPassManager);
}
// With no page to close, the action runs at once; OpenInfoPage relies on this to fade the popup
// back in instead of leaving it at 0.
BaseSeasonPassHintPageController* SeasonPassPopupController::CreateInfoPopup(std::function<void()> onClose) {
  if (!_seasonPassHintPageFactory) {
    if (onClose) onClose();
    return nullptr;
  }
  return _seasonPassHintPageFactory->Create(std::move(onClose));
}
BaseSeasonPassCheckpointController* SeasonPassPopupController::CreateCheckPoint(int step) {
  return CreateFrom(_checkpoint, step);
}
// Only LifeLimitIncrease has a card view of its own; every other reward type shares the plain
// golden one.
std::string SeasonPassPopupController::GetGoldenCardFactoryPath(app::RewardType type) {
  return type == app::RewardType::LifeLimitIncrease ? _uiPrefabs->seasonPassStepGoldenSpecialCard
                                                    : _uiPrefabs->seasonPassStepGoldenCard;
}
std::string SeasonPassPopupController::GetNormalCardFactoryPath() { return _uiPrefabs->seasonPassStepNormalCard; }
BaseSeasonPassManager& SeasonPassPopupController::GetManager() { return *_seasonPassManager; }

void RewardPassPopupController::Inject(di::Injector& in) {
  BaseSeasonPassPopupController::Inject(in);
  in.OptionalWithId(ui::BaseSeasonPassPurchasePopupController::RewardPassId, _purchaseFactory)
      .OptionalWithId(BaseSeasonPassHintPageController::RewardPassId, _rewardPassHintPageFactory)
      .OptionalWithId(RewardPassCheckpointId, _checkpoint)(_rewardPassManager);
}
// Keeps the same rule as the season pass: onClose runs even when no page can be made.
BaseSeasonPassHintPageController* RewardPassPopupController::CreateInfoPopup(std::function<void()> onClose) {
  if (!_rewardPassHintPageFactory) {
    if (onClose) onClose();
    return nullptr;
  }
  return _rewardPassHintPageFactory->Create(std::move(onClose));
}
BaseSeasonPassCheckpointController* RewardPassPopupController::CreateCheckPoint(int step) {
  return CreateFrom(_checkpoint, step);
}
// Here LifeLimitIncrease takes the triple card, where the season pass uses its special card.
std::string RewardPassPopupController::GetGoldenCardFactoryPath(app::RewardType type) {
  return type == app::RewardType::LifeLimitIncrease ? _uiPrefabs->rewardPassStepGoldenTripleCard
                                                    : _uiPrefabs->rewardPassStepGoldenCard;
}
std::string RewardPassPopupController::GetNormalCardFactoryPath() { return _uiPrefabs->rewardPassStepNormalCard; }
BaseSeasonPassManager& RewardPassPopupController::GetManager() { return *_rewardPassManager; }

}  // namespace tilvane::live_events
