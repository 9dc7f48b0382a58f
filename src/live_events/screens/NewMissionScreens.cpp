/*
 * Runs the new mission's map button, its two popups and the cards of the reward ladder. The
 * manager supplies score, step, rewards and remaining time; the views copy these into their
 * widgets when they start or become active, and follow the time through a subscription. Injection
 * has to come before a popup's Start, which uses the manager without a check. Taps arrive through
 * the UI event manager, whose pointer-down event also hides open bubbles. Subscriptions and tweens
 * refer to the views, so they are ended when a view is destroyed.
 */
#include "live_events/screens/NewMissionScreens.h"

#include <algorithm>
#include <string>

#include "app/config/UIPrefabs.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/screens/ISmallEventMapFlow.h"
#include "live_events/screens/LiveEventText.h"
#include "live_events/screens/NewMissionProgressBarController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// One resource item of `item` at the local origin of `parent`.
void AddItem(ui::ResourceItemController::Factory* items, engine::GameObject* parent, const app::ShopItem& item) {
  if (!items || !parent) return;
  ui::ResourceItemController* view = items->Create(item.ResourceType, item.Count, false);
  if (!view) return;
  view->transform().SetParent(&parent->transform(), false);
  view->transform().SetLocalPosition({});
}

// A copy of the chest picture under `parent`, shut.
void AddChest(engine::GameObject* parent, const app::NewMissionReward& reward, float scale) {
  if (!parent) return;
  engine::GameObject& chest = engine::GameObject::Create("ChestReward", &parent->transform());
  gui::Image& image = chest.AddComponent<gui::Image>();
  image.preserveAspect = true;
  image.sprite = reward.closedChestImage;
  chest.transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

tween::Sequence Bounce(engine::Transform& target, const board::AnimationConfig& config) {
  // The resting scale is read at the call, so a bounce started during another would take the
  // enlarged scale as its rest and leave the target too big. Callers therefore check that theirs
  // has ended. With `Degree` 1.15, a target at scale 1 goes to 1.15 and back to 1.
  const engine::Vector3 scale = target.LocalScale();
  tween::Sequence bounce = tween::NewSequence();
  bounce.Append(gui::DOScale(target, scale * config.Degree, config.Duration).SetDelay(config.Delay).SetEase(config.Easing));
  bounce.Append(gui::DOScale(target, scale, config.Duration).SetEase(config.Easing));
  return bounce;
}

// --- HUD button ---

void NewMissionHudButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  in.Optional(_newMissionManager).Optional(_flow);
  // A template wakes its views before the map injects them: the button binds as soon as it has its manager.
  Initialize();
}

// Does nothing until the manager is there, so a call that comes before injection is harmless.
void NewMissionHudButtonController::Initialize() {
  if (_newMissionManager) Bind();
}

void NewMissionHudButtonController::OnClick() {
  if (!_flow || !_newMissionManager) return;
  _flow->ShowNewMissionPopup(_newMissionManager->GetTotalScore() < 1);
}

void NewMissionHudButtonController::SetActiveState() {
  const bool active = _newMissionManager && _newMissionManager->IsEventActive();
  gameObject().SetActive(active);
  // An empty sprite leaves the template's picture in place.
  if (active && icon && !_newMissionManager->GetMainTargetSprite().empty()) icon->sprite = _newMissionManager->GetMainTargetSprite();
  // Clear, not Dispose: a disposed composite would end the next subscription at once.
  _timer.Clear();
  if (active && progressBarController) progressBarController->SetUi();
  if (!active || timerController == nullptr) return;
  // The old subscription was cleared above, so at most one is live however often the state is set,
  // and an inactive button has none.
  _timer.Add(_newMissionManager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
    if (timerController) timerController->Setup(remaining);
  }));
}

BaseLiveEventManager* NewMissionHudButtonController::GetLiveEventManager() { return _newMissionManager; }

void NewMissionHudButtonController::OnDestroy() {
  _timer.Dispose();
  EventButtonController::OnDestroy();
}

// --- popups' frame ---

void NewMissionPopupController::Inject(di::Injector& in) {
  // The manager is required and the rest optional, which is why the code below checks the others
  // for null but uses the manager directly.
  in(_newMissionManager)
      .Optional(_uiEventManager)
      .Optional(_flow)
      .Optional(_uiPrefabs)
      .Optional(_strings)
      .OptionalWithId(ui::ResourceItemController::NewMissionId, _itemFactory);
}

void NewMissionPopupController::Start() {
  if (titleText) titleText->SetText(_newMissionManager->Title());
  if (timerController)
    _timer.Add(_newMissionManager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
      if (timerController) timerController->Setup(remaining);
    }));
  if (_uiEventManager) _uiEventManager->SetButtonListener(playButton, [this] { ClosePopup(); });
}

void NewMissionPopupController::OnDestroy() { _timer.Dispose(); }

// --- chest bubble ---

void NewMissionChestBubbleController::Setup(const app::NewMissionReward& reward, ui::ResourceItemController::Factory* items) {
  if (!reward.isChest) return;
  // Items are added to whatever the container already holds, so this should run once for each
  // bubble.
  for (const app::ShopItem& item : reward.chestRewards) AddItem(items, chestBubbleRewardsContainer, item);
}

// --- activation popup ---

void NewMissionActivationPopupController::Start() {
  NewMissionPopupController::Start();
  if (_uiEventManager) _uiEventManager->SetButtonListener(chestButton, [this] { OnChestClick(); });
  const app::NewMissionReward& chest = _newMissionManager->GetFinalReward();
  if (newMissionChestBubbleController) newMissionChestBubbleController->Setup(chest, _itemFactory);
  gui::Image* picture = chestImage ? chestImage->GetComponent<gui::Image>() : nullptr;
  if (picture && chest.isChest && !chest.closedChestImage.empty()) picture->sprite = chest.closedChestImage;
  Show(chestBubble, false);
  OnEnable();
}

// Also from Start: a template enables its views before they are injected.
void NewMissionActivationPopupController::OnEnable() {
  // A nonzero id means the listener is in place, so OnEnable and the extra call from Start add it
  // only once between them.
  if (_uiEventManager && !_pointerDown) _pointerDown = _uiEventManager->OnPointerDown.Add([this] { Show(chestBubble, false); });
}

void NewMissionActivationPopupController::OnDisable() {
  if (_uiEventManager && _pointerDown) _uiEventManager->OnPointerDown.Remove(_pointerDown);
  // Zero lets the next OnEnable add the listener again, and makes the repeated call from OnDestroy
  // harmless.
  _pointerDown = 0;
}

void NewMissionActivationPopupController::OnDestroy() {
  OnDisable();
  _bounce.Kill();
  NewMissionPopupController::OnDestroy();
}

void NewMissionActivationPopupController::OnChestClick() {
  Show(chestBubble, true);
  if (chestImage && !_bounce.IsActive()) _bounce = Bounce(chestImage->transform(), scaleAnimation);
}

// --- reward card ---

void NewMissionRewardCardController::Setup(int stepIndex, const app::NewMissionRewardStep& step, int currentIndex,
                                           int stepCount, const std::string& hint, ui::UIEventManager* events,
                                           ui::ResourceItemController::Factory* items) {
  _stepIndex = stepIndex;
  _config = step;
  _events = events;
  // With `currentIndex` 2, steps 0 and 1 are done, 2 is current and 3 onward are locked. An index
  // equal to the step count makes the whole ladder done.
  _state = stepIndex == currentIndex  ? NewMissionRewardCardState::Current
           : stepIndex < currentIndex ? NewMissionRewardCardState::Done
                                      : NewMissionRewardCardState::Locked;
  // Steps count from 0, but the player sees them from 1. The number goes to every point's label,
  // so it is right whichever point the state shows.
  for (gui::Text* text : stepPointTexts)
    if (text) text->SetText(std::to_string(stepIndex + 1));
  for (engine::GameObject* part : {currentStepPoint, doneStepPoint, nextStepPoint, lockedStateObject, doneStateObject})
    Show(part, false);
  switch (_state) {
    case NewMissionRewardCardState::Done:
      Show(doneStepPoint, true);
      Show(doneStateObject, true);
      break;
    case NewMissionRewardCardState::Current:
      Show(currentStepPoint, true);
      break;
    case NewMissionRewardCardState::Locked:
      Show(nextStepPoint, true);
      Show(lockedStateObject, true);
      break;
  }
  const bool first = stepIndex == 0;
  // Of five steps, 0 gets the right half, 1 to 3 the full line and 4 the left half. A lone step
  // counts as first and not last, so exactly one line is chosen.
  const bool last = !first && stepIndex == stepCount - 1;
  Show(rightLine, first);
  Show(leftLine, last);
  Show(fullLine, !first && !last);
  if (step.reward.isChest) {
    AddChest(rewardItemContainer, step.reward, closedChestsScale);
    if (chestBubbleController) chestBubbleController->Setup(step.reward, items);
  } else {
    AddItem(items, rewardItemContainer, step.reward.reward);
    if (regularLockedHintText) regularLockedHintText->SetText(hint);
  }
  HideBubbles();
  if (_events) {
    _events->SetButtonListener(mainCardButton, [this] { OnCardClick(); });
    // The id guards against a second listener if Setup runs again on the same card.
    if (!_pointerDown) _pointerDown = _events->OnPointerDown.Add([this] { HideBubbles(); });
  }
}

void NewMissionRewardCardController::HideBubbles() {
  Show(regularLockedHintBubble, false);
  Show(chestBubble, false);
}

void NewMissionRewardCardController::OnCardClick() {
  const bool locked = _state == NewMissionRewardCardState::Locked;
  // A tap during a running bounce starts no new one, yet still reaches the bubbles below.
  if (mainCard && !_bounce.IsActive()) {
    _bounce = Bounce(mainCard->transform(), scaleAnimation);
    if (locked && lockObject) {
      engine::Transform* lock = &lockObject->transform();
      const board::AnimationConfig& a = lockObjectShakeAnimation;
      // Turns the lock about z only, and joins the bounce so that both play together instead of in
      // turn. The lambdas hold a bare transform pointer, which is why OnDestroy has to kill the
      // sequence.
      _bounce.Join(tween::Shake<engine::Vector3>([lock] { return engine::Vector3{0, 0, lock->LocalRotation()}; },
                                                 [lock](engine::Vector3 v) { lock->SetLocalRotation(v.z); }, a.Duration,
                                                 engine::Vector3{0, 0, a.Degree}, 10, 90.0f, true)
                       .SetDelay(a.Delay)
                       .SetEase(a.Easing));
    }
  }
  // An ordinary reward shows its hint only while locked; a chest shows its contents until its step
  // is done. A current ordinary step or a finished chest just bounces.
  if (!_config.reward.isChest) {
    if (locked) Show(regularLockedHintBubble, true);
  } else if (_state != NewMissionRewardCardState::Done) {
    Show(chestBubble, true);
  }
}

void NewMissionRewardCardController::OnDisable() {
  if (_events && _pointerDown) _events->OnPointerDown.Remove(_pointerDown);
  _pointerDown = 0;
}

void NewMissionRewardCardController::OnDestroy() {
  OnDisable();
  _bounce.Kill();
}

// --- rewards popup ---

float NewMissionRewardsPopupController::ScrollPosition(int currentIndex, int stepCount) {
  // An empty ladder would otherwise divide by zero. Step 2 of 5 gives 0.4, and an index of 5 or
  // more is clamped to 1, the right end.
  if (stepCount <= 0) return 0.0f;
  return static_cast<float>(std::clamp(currentIndex, 0, stepCount)) / static_cast<float>(stepCount);
}

void NewMissionRewardsPopupController::Start() {
  NewMissionPopupController::Start();
  if (_uiEventManager) _uiEventManager->SetButtonListener(infoButton, [this] { OnInfoClick(); });
  const app::NewMissionSet& set = _newMissionManager->GetMissionSet();
  const int count = static_cast<int>(set.rewardSteps.size());
  // The cards and the later scroll use the same seen index, so the row moves toward the step drawn
  // as current.
  const int current = _newMissionManager->GetCurrentSeenRewardStepIndex();
  const app::LocalizationEntry& hint = set.mainTarget.hintBubbleText;
  const std::string hintText = LiveEventText(_strings, hint.localizationId, hint.defaultValue);
  if (rewardCardsContainer && _uiPrefabs) {
    for (int i = 0; i < count; ++i) {
      engine::GameObject* made = engine::Resources::TryInstantiate(_uiPrefabs->newMissionRewardCard, &rewardCardsContainer->transform());
      auto* card = made ? made->GetComponent<NewMissionRewardCardController>() : nullptr;
      if (!card) continue;
      card->Setup(i, set.rewardSteps[static_cast<std::size_t>(i)], current, count, hintText, _uiEventManager, _itemFactory);
      _cards.push_back(card);
    }
  }
  // Puts the scroll off to the second Update, so that the new cards can be laid out first; a
  // normalized position depends on the content's width.
  _framesToScroll = 1;
}

void NewMissionRewardsPopupController::Update() {
  // Starting from 1, the first call lowers the counter to 0 and returns, and the second goes on to
  // scroll. At -1 the left test returns before the decrement, so the scroll runs once and the
  // counter sinks no further.
  if (_framesToScroll < 0 || _framesToScroll-- > 0) return;
  _framesToScroll = -1;
  if (rewardsScroller)
    rewardsScroller->SetHorizontalNormalizedPosition(
        ScrollPosition(_newMissionManager->GetCurrentSeenRewardStepIndex(),
                       static_cast<int>(_newMissionManager->GetMissionSet().rewardSteps.size())));
}

void NewMissionRewardsPopupController::OnInfoClick() {
  if (_flow) _flow->ShowNewMissionActivationAbove();
}

}  // namespace tilvane::live_events
