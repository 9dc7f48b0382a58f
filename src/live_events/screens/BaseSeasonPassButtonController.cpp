/*
 * Keeps a pass's map button in line with the pass's data and plays the animation for newly won
 * points. The base class does the work, while the subclasses supply the pass and its two events
 * through virtual calls. Initialize fetches the data, subscribes, and hands the animation to the
 * host or plays it at once when there is none. Enabling and disabling add and remove the
 * subscriptions, whose handlers refresh the badge, the tags and the ring. Once the animation has
 * started, it has to reach ReportJobDone so that the host's queue can go on.
 */
#include "live_events/screens/BaseSeasonPassButtonController.h"

#include <string>

#include "live_events/screens/IPassButtonHost.h"
#include "live_events/screens/SliderProgressionCircularController.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void BaseSeasonPassButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  in.Optional(_host);
}

void BaseSeasonPassButtonController::Initialize() {
  _data = Pass().GetData();
  // Must be set before Subscribe, which returns at once while it is false.
  _initialized = true;
  Subscribe();
  // Points are pending when the last submitted count is behind the collected one: 40 against 55
  // starts the animation, 55 against 55 does not.
  if (_data && Pass().IsEventActive() &&
      _data->SeasonPassLastSubmittedHUDCollectedItems() < _data->SeasonPassCollectedItems()) {
    if (_host) {
      _host->RegisterNonConsecutiveJob([this] { ShowCollectedItems(); });
    } else {
      ShowCollectedItems();
    }
  }
}

BaseLiveEventManager* BaseSeasonPassButtonController::GetLiveEventManager() { return &Pass(); }

void BaseSeasonPassButtonController::OnEnable() { Subscribe(); }
void BaseSeasonPassButtonController::OnDisable() { Unsubscribe(); }

void BaseSeasonPassButtonController::OnDestroy() {
  Unsubscribe();
  // The running sequences hold this and references to the views, so they are stopped before the
  // button goes.
  tween::TweenManager::Instance().KillTarget(this);
  // A points animation cut short still frees the map's queue.
  if (_jobRunning) ReportJobDone();
  EventButtonController::OnDestroy();
}

void BaseSeasonPassButtonController::Subscribe() {
  // The pass is there once the button is initialised; an enable before that subscribes in Initialize.
  if (!_initialized || _subscribed) return;
  _subscribed = true;
  BaseSeasonPassManager& pass = Pass();
  if (timerController) {
    _timerSubscription = pass.RemainingTime.Subscribe([this](const auto& remaining) { timerController->Setup(remaining); });
  }
  // The event addresses are kept because Unsubscribe also runs from the destructor, where the
  // subclass's part is gone and its accessors can no longer be called.
  _rewardsEvent = &CollectableRewardsNumberChanged();
  _closedEvent = &MainPopupClosed();
  _rewardsSubscription = _rewardsEvent->Add([this] { SetupButtonUI(); });
  _closedSubscription = _closedEvent->Add([this] { SyncStateWithPopup(); });
}

void BaseSeasonPassButtonController::Unsubscribe() {
  // Disable, destroy and the destructor can all come here in turn; the flag makes the later calls
  // do nothing.
  if (!_subscribed) return;
  _subscribed = false;
  _timerSubscription = {};
  _rewardsEvent->Remove(_rewardsSubscription);
  _closedEvent->Remove(_closedSubscription);
}

BaseSeasonPassButtonController::~BaseSeasonPassButtonController() { Unsubscribe(); }

void BaseSeasonPassButtonController::SetActiveState() {
  BaseSeasonPassManager& pass = Pass();
  const bool active = pass.IsEventActive();
  const bool preActive = pass.IsEventPreActive();
  const bool postActive = pass.IsEventPostActive();
  // The button is hidden when no phase holds, yet the views below are still refreshed, so they are
  // current when it is shown again.
  gameObject().SetActive(active || preActive || postActive);
  Show(activeMode, active);
  Show(preActiveMode, preActive);
  Show(postActiveMode, postActive);
  SetupButtonUI();
  if (sliderProgressionCircularController) sliderProgressionCircularController->SetupProgressBar();
}

void BaseSeasonPassButtonController::SetupButtonUI() {
  // There is no data until Initialize has fetched it.
  if (!_data) return;
  const int claimable = _data->GetNumberOfClaimableRewards();
  if (notifBadgeText) notifBadgeText->SetText(std::to_string(claimable));
  // The text is set even if the badge stays hidden: 3 claimable rewards in the pre-active phase
  // write "3" but show neither badge nor claim button.
  const bool badge = claimable >= 1 && !Pass().IsEventPreActive();
  Show(notifBadge, badge);
  Show(claimButton, badge);
  Show(discountTag, _data->DiscountFlag());
}

void BaseSeasonPassButtonController::OnClick() {
  if (_host) _host->OpenProperPopup(PassType());
}

// Reads the data afresh, so whatever changed while the popup was open shows on the ring and the
// badge.
void BaseSeasonPassButtonController::SyncStateWithPopup() {
  if (sliderProgressionCircularController) sliderProgressionCircularController->SetupProgressBar();
  SetupButtonUI();
}

void BaseSeasonPassButtonController::ReportJobDone() {
  // Lets one report through per run, so OnDestroy after a finished animation does not free the
  // queue a second time.
  if (!_jobRunning) return;
  _jobRunning = false;
  if (_host) _host->ReportNonConsecutiveJobDone();
}

void BaseSeasonPassButtonController::ShowCollectedItems() {
  // Set before the early exit below, because ReportJobDone ignores a call while this is false.
  _jobRunning = true;
  const int shown = _data ? _data->CollectiveItemNumberToShow() : 0;
  // With nothing to show, the job is still reported; otherwise the host would keep waiting for it.
  if (shown == 0) {
    ReportJobDone();
    return;
  }
  const board::AnimationConfig& a = collectedItemsAnimation;
  tween::Sequence sequence = tween::NewSequence();
  // The target is what lets KillTarget in OnDestroy find this sequence.
  sequence.SetTarget(this);
  if (collectedItemsCanvasGroup) {
    if (collectedItemsAmountText) collectedItemsAmountText->SetText(std::to_string(shown));
    gui::CanvasGroup& group = *collectedItemsCanvasGroup;
    group.gameObject().SetActive(true);
    group.alpha = 0.0f;
    engine::Transform& moved = group.transform();
    engine::Vector3 left = moved.LocalPosition();
    // Degree serves here as a distance in local units, by which the points slide to the left.
    left.x -= a.Degree;
    // With a Delay of 0.5 and a Duration of 0.2, the points wait 0.5, fade in for 0.2, hold for
    // 0.6, then slide and fade out together for 0.4. The shake adds 0.2, so the closing callback
    // comes at 1.9.
    sequence.AppendInterval(a.Delay)
        .Append(gui::DOFade(group, 1.0f, a.Duration))
        .AppendInterval(3.0f * a.Duration)
        .Append(gui::DOLocalMove(moved, left, 2.0f * a.Duration))
        .Join(gui::DOFade(group, 0.0f, 2.0f * a.Duration));
  }
  // The shake is added with or without the points view, so the sequence always has a step before
  // its closing callback.
  engine::Transform& self = transform();
  sequence.Append(tween::Shake<engine::Vector3>([&self] { return self.LocalScale(); },
                                                [&self](engine::Vector3 v) { self.SetLocalScale(v); }, a.Duration,
                                                engine::Vector3{1.0f, 1.0f, 1.0f}, 10, 90.0f, true));
  sequence.AppendCallback([this] {
    if (collectedItemsCanvasGroup) collectedItemsCanvasGroup->gameObject().SetActive(false);
    // The pending count is cleared only here, once the ring calls back, or at once when there is
    // no ring. The badge and the hint are refreshed after that.
    auto firstStepDone = [this] {
      if (_data) _data->SetCollectiveItemNumberToShow(0);
      SetupButtonUI();
      ShowReceiveRewardHint();
    };
    if (sliderProgressionCircularController && _data) {
      sliderProgressionCircularController->UpdateProgressbar(_data->SeasonPassCollectedItems(), firstStepDone);
    } else {
      firstStepDone();
    }
    // Reported right after the ring is started and not from its callback, so the queue does not
    // depend on when the ring calls back.
    ReportJobDone();
  });
}

void BaseSeasonPassButtonController::ShowReceiveRewardHint() {
  // The hint appears only if there is something to claim after the points have been counted.
  if (!receiveRewardHintCanvasGroup || !_data || _data->GetNumberOfClaimableRewards() <= 0) return;
  const board::AnimationConfig& a = collectedItemsAnimation;
  gui::CanvasGroup& hint = *receiveRewardHintCanvasGroup;
  hint.gameObject().SetActive(true);
  hint.alpha = 0.0f;
  // Carries the same target as the points sequence, so destroying the button also stops the hint
  // before its callback touches the view.
  tween::NewSequence()
      .Append(gui::DOFade(hint, 1.0f, a.Duration))
      .AppendInterval(a.Delay)
      .Append(gui::DOFade(hint, 0.0f, a.Duration))
      .AppendCallback([&hint] { hint.gameObject().SetActive(false); })
      .SetTarget(this);
}

void SeasonPassButtonController::Inject(di::Injector& in) {
  BaseSeasonPassButtonController::Inject(in);
  in(_seasonPassManager);
}
// Dereferenced unchecked, so Inject has to run before Initialize or any other call that needs the
// pass.
BaseSeasonPassManager& SeasonPassButtonController::Pass() { return *_seasonPassManager; }
core::Event<>& SeasonPassButtonController::CollectableRewardsNumberChanged() {
  // Subscribe keeps this member's address, so the manager has to outlive the subscription.
  return _seasonPassManager->OnCollectableRewardsNumberChanged;
}
core::Event<>& SeasonPassButtonController::MainPopupClosed() { return _seasonPassManager->OnMainPopupClosed; }

void RewardPassHudButtonController::Inject(di::Injector& in) {
  BaseSeasonPassButtonController::Inject(in);
  in(_rewardPassManager);
}
BaseSeasonPassManager& RewardPassHudButtonController::Pass() { return *_rewardPassManager; }
core::Event<>& RewardPassHudButtonController::CollectableRewardsNumberChanged() {
  return _rewardPassManager->OnCollectableRewardsNumberChanged;
}
core::Event<>& RewardPassHudButtonController::MainPopupClosed() { return _rewardPassManager->OnMainPopupClosed; }

}  // namespace tilvane::live_events
