/*
 * Drives the small views around the pass's track: checkpoints with a hint, the lock's particles,
 * the reward preview platform, the ticket button and the hints of the cards. Tweens carry the view
 * that started them as their target, so a view can ask whether it is moving or kill its own. A
 * card's hint registers with the popup's hint controller when it shows, and that controller closes
 * it on the next pointer press or when another card's hint opens. Views that subscribe to events
 * keep a flag beside the subscription, so unsubscribing twice does nothing.
 */
#include "live_events/screens/SeasonPassTrackViews.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/season_pass/BaseSeasonPassManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void FadeIn(gui::CanvasGroup& group, const board::AnimationConfig& a, const void* target) {
  group.gameObject().SetActive(true);
  gui::DOFade(group, 1.0f, a.Duration).SetDelay(a.Delay).SetEase(a.Easing).SetTarget(target);
}

// The object stays active until the fade ends, so a check of its active state still finds it shown
// meanwhile. The callback holds the group by reference, so the group has to outlive the tween or
// the tween has to be killed first.
void FadeOut(gui::CanvasGroup& group, const board::AnimationConfig& a, const void* target,
             std::function<void()> after = {}) {
  gui::DOFade(group, 0.0f, a.Duration)
      .SetDelay(a.Delay)
      .SetEase(a.Easing)
      .SetTarget(target)
      .OnComplete([&group, after = std::move(after)] {
        group.gameObject().SetActive(false);
        if (after) after();
      });
}

}  // namespace

// --- Checkpoint ---

void BaseSeasonPassCheckpointController::Inject(di::Injector& in) { in.Arg(_stepNumber).Optional(_uiEventManager); }

// OnDestroy may already have run by now; the listening flag makes the second pass skip the
// removal.
BaseSeasonPassCheckpointController::~BaseSeasonPassCheckpointController() { OnDestroy(); }

void BaseSeasonPassCheckpointController::Start() {
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(button, [this] { ToggleHint(); }, false);
    _pointerSubscription = _uiEventManager->OnPointerDown.Add([this] {
      // A press during a running fade is ignored, so the fade does not start over.
      if (IsHintShown() && !tween::TweenManager::Instance().IsTweening(this)) CloseHint();
    });
    _listening = true;
  }
  // Checkpoint 0 carries the star instead of a number.
  const bool first = _stepNumber == 0;
  Show(star, first);
  if (text) {
    text->gameObject().SetActive(!first);
    text->SetText(std::to_string(_stepNumber));
  }
  if (hintBubble) hintBubble->gameObject().SetActive(false);
}

void BaseSeasonPassCheckpointController::OnDestroy() {
  tween::TweenManager::Instance().KillTarget(this);
  if (!_listening) return;
  _listening = false;
  _uiEventManager->OnPointerDown.Remove(_pointerSubscription);
}

void BaseSeasonPassCheckpointController::SetCollectedState(int currentStep) {
  // The mark is only ever switched on here: at current step 3, checkpoints 0 to 3 get it and the
  // later ones keep what they have.
  if (currentStep >= _stepNumber) Show(collectedState, true);
}

bool BaseSeasonPassCheckpointController::IsHintShown() const {
  return hintBubble && hintBubble->gameObject().ActiveSelf();
}

void BaseSeasonPassCheckpointController::ToggleHint() {
  if (!hintBubble) return;
  // A hint that is still fading counts as shown, so a tap at that moment goes to closing and does
  // not reopen it.
  if (IsHintShown()) {
    CloseHint();
    return;
  }
  hintBubble->gameObject().SetActive(true);
  // The last fade left the alpha at 0, so it has to be put back for the bubble to be visible.
  hintBubble->alpha = 1.0f;
}

void BaseSeasonPassCheckpointController::CloseHint() {
  if (IsHintShown()) FadeOut(*hintBubble, fadeAnimation, this);
}

// --- Lock particles ---

void BaseSeasonPassLockBehaviorController::BurstParticles() {
  Show(particlesParent, true);
  if (starParticleSystem) starParticleSystem->Play();
  if (circleParticleSystem) circleParticleSystem->Play();
}

void BaseSeasonPassLockBehaviorController::StopParticles() {
  if (starParticleSystem) starParticleSystem->Stop();
  if (circleParticleSystem) circleParticleSystem->Stop();
}

// --- Preview platform ---

void SeasonPassPopupItemsPreviewController::Awake() {
  // The height from the layout becomes the resting place that later slides return to, so it must
  // be read before the platform first moves.
  if (platform) _inPositionY = platform->transform().LocalPosition().y;
  if (blockOverlay) {
    blockOverlay->onClick.Add([this] { Hide(); });
    blockOverlay->gameObject().SetActive(false);
  }
}

// Steps 1, 9 and 18 have an item of their own; any other, such as step 5, shares index 3.
int SeasonPassPopupItemsPreviewController::GetIndexByStep(int step) {
  switch (step) {
    case 1: return 0;
    case 9: return 1;
    case 18: return 2;
    default: return 3;
  }
}

void SeasonPassPopupItemsPreviewController::ShowItemPreview(int step) {
  if (blockOverlay) blockOverlay->gameObject().SetActive(true);
  ShowPlatform(GetIndexByStep(step));
}

// Unlike ShowItemPreview, this leaves the overlay as it is, so it does not bring up the tap area
// that hides the platform.
void SeasonPassPopupItemsPreviewController::ShowItemInTutorial(int index) { ShowPlatform(index); }

void SeasonPassPopupItemsPreviewController::ShowPlatform(int index) {
  ActivateItem(index);
  if (!platform) return;
  platform->SetActive(true);
  engine::Transform& t = platform->transform();
  engine::Vector3 at = t.LocalPosition();
  // The platform is first put at its outer height, so the slide in starts there and ends at the
  // resting height; x and z stay the same.
  at.y = outPositionY;
  t.SetLocalPosition(at);
  at.y = _inPositionY;
  gui::DOLocalMove(t, at, platformAnim.Duration).SetDelay(platformAnim.Delay).SetEase(platformAnim.Easing).SetTarget(this);
}

// The overlay stays up until the slide out ends; without a platform there is nothing to wait for
// and it goes at once.
void SeasonPassPopupItemsPreviewController::Hide() {
  auto hideOverlay = [this] {
    if (blockOverlay) blockOverlay->gameObject().SetActive(false);
  };
  if (!platform) {
    hideOverlay();
    return;
  }
  engine::Transform& t = platform->transform();
  engine::Vector3 out = t.LocalPosition();
  out.y = outPositionY;
  gui::DOLocalMove(t, out, platformAnim.Duration)
      .SetDelay(platformAnim.Delay)
      .SetTarget(this)
      .OnComplete([this, &t, hideOverlay] {
        // Back to the resting height before it is switched off, so the hidden platform keeps its
        // layout position.
        engine::Vector3 back = t.LocalPosition();
        back.y = _inPositionY;
        t.SetLocalPosition(back);
        platform->SetActive(false);
        hideOverlay();
      });
}

void SeasonPassPopupItemsPreviewController::ActivateItem(int index) {
  // An index with no item hides them all: with three items, index 3 shows none.
  for (std::size_t i = 0; i < items.size(); ++i) Show(items[i], static_cast<int>(i) == index);
}

int SeasonPassPopupItemsPreviewController::ShownIndex() const {
  // Hiding switches off the platform but not the item on it, so the platform has to be checked
  // first.
  if (!platform || !platform->ActiveSelf()) return -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->ActiveSelf()) return static_cast<int>(i);
  return -1;
}

// --- Golden ticket button ---

void BaseGoldenTicketButtonController::Refresh() {
  if (!_data) return;
  const bool owned = _data->IsSeasonPassGoldenTicketPurchased();
  if (button) button->interactable = !owned;
  Show(greenButton, !owned);
  Show(grayButton, owned);
}

// Refreshes right after subscribing, since the ticket may have been bought while the button was
// disabled and no event would tell it.
void BaseGoldenTicketButtonController::OnEnable() {
  if (!popupController || _subscribed) return;
  _subscribed = true;
  _data = &popupController->GetData();
  _subscription = _data->IsGoldenTicketPurchased.Add([this] { Refresh(); });
  Refresh();
}

void BaseGoldenTicketButtonController::OnDisable() { Unsubscribe(); }
void BaseGoldenTicketButtonController::OnDestroy() { Unsubscribe(); }

void BaseGoldenTicketButtonController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  // The data pointer is set together with the flag, so it is valid to use once the flag has been
  // seen set.
  _data->IsGoldenTicketPurchased.Remove(_subscription);
}

// --- Card hints ---

void SeasonPassCardHintController::Inject(di::Injector& in) { in.Optional(_resourceItemFactory); }

// Meant to run once per card: another call would add the preview listeners again and raise a
// golden reward pass card by a further 150.
void SeasonPassCardHintController::Initialize(SeasonPassPopupHintController* popupHintController,
                                              app::RewardType rewardType, std::function<void()> previewAction,
                                              const std::vector<app::ShopItem>& items, bool isGoldenCard,
                                              bool showPreviewButton) {
  _popupHintController = popupHintController;
  _rewardType = rewardType;
  _previewAction = std::move(previewAction);
  _items = items;
  _hasPreview = rewardType == app::RewardType::Scenario || showPreviewButton;
  if (isRewardPass && isGoldenCard) {
    engine::Vector3 at = transform().LocalPosition();
    // Centres the hint and lifts it, for example from y 40 to 190.
    at.x = 0.0f;
    at.y += 150.0f;
    transform().SetLocalPosition(at);
  }
  for (gui::Button* preview : previewButtons) {
    if (!preview) continue;
    preview->gameObject().SetActive(_hasPreview);
    if (_hasPreview) preview->onClick.Add([this] {
      if (_previewAction) _previewAction();
    });
  }
  if (rewardType == app::RewardType::Chest) {
    if (itemsContainer) {
      for (const app::ShopItem& item : _items) {
        if (!_resourceItemFactory) break;
        ui::ResourceItemController* view = _resourceItemFactory->Create(item.ResourceType, item.Count, false);
        if (!view) continue;
        view->transform().SetParent(&itemsContainer->transform(), false);
        view->transform().SetLocalScale({itemScale, itemScale, 1.0f});
      }
    }
  } else if (chestHintCanvasGroup) {
    // Only a chest needs the list of items. The pointer is cleared with the destroy, so the loop
    // below does not touch the destroyed group.
    engine::Engine::Current().Destroy(chestHintCanvasGroup->gameObject());
    chestHintCanvasGroup = nullptr;
  }
  for (gui::CanvasGroup* group :
       {ticketNeededHintCanvasGroup, lockedHintCanvasGroup, chestHintCanvasGroup, alreadyCollectedHintCanvasGroup})
    if (group) group->gameObject().SetActive(false);
}

// For a chest, both Locked and TicketNeeded lead to the list of its items. None and ChestItems are
// not accepted as requests and throw.
gui::CanvasGroup* SeasonPassCardHintController::CanvasOf(SeasonPassCardHintType type) const {
  const bool chest = _rewardType == app::RewardType::Chest;
  switch (type) {
    case SeasonPassCardHintType::Collected: return alreadyCollectedHintCanvasGroup;
    case SeasonPassCardHintType::Locked: return chest ? chestHintCanvasGroup : lockedHintCanvasGroup;
    case SeasonPassCardHintType::TicketNeeded: return chest ? chestHintCanvasGroup : ticketNeededHintCanvasGroup;
    default: throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
  }
}

void SeasonPassCardHintController::ShowHint(SeasonPassCardHintType type) {
  // Looked up first, so a type that throws leaves the open hint and the state untouched.
  gui::CanvasGroup* canvas = CanvasOf(type);
  if (_popupHintController && _popupHintController->CurrentHint() != this) _popupHintController->CloseHint();
  // The type stays set until the fade out ends, so a tap whose press has just begun closing this
  // hint does not open it again.
  if (_currentHintType != SeasonPassCardHintType::None) return;
  if (_popupHintController) _popupHintController->SetCurrentHint(this);
  const bool asChest = _rewardType == app::RewardType::Chest && type == SeasonPassCardHintType::TicketNeeded;
  // A chest asked for TicketNeeded is recorded as ChestItems; asked for Locked it stays Locked,
  // though the same canvas shows.
  _currentHintType = asChest ? SeasonPassCardHintType::ChestItems : type;
  _shown = canvas;
  // Without a canvas the hint still counts as open, and CloseHint clears it without a fade.
  if (!canvas) return;
  // A fade out may still be running on this card, and its end would switch the canvas off under
  // the new hint.
  tween::TweenManager::Instance().KillTarget(this);
  canvas->alpha = 0.0f;
  FadeIn(*canvas, fadeAnimation, this);
}

void SeasonPassCardHintController::CloseHint() {
  if (_currentHintType == SeasonPassCardHintType::None) return;
  gui::CanvasGroup* canvas = _shown;
  // Cleared before the fade starts, so a second call during the fade finds no canvas and resets
  // the type at once, leaving the running fade alone.
  _shown = nullptr;
  if (!canvas) {
    _currentHintType = SeasonPassCardHintType::None;
    return;
  }
  tween::TweenManager::Instance().KillTarget(this);
  FadeOut(*canvas, fadeAnimation, this, [this] { _currentHintType = SeasonPassCardHintType::None; });
}

// --- The popup's hint area ---

void SeasonPassPopupHintController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

// The listener captures this object, so it must not outlive it.
SeasonPassPopupHintController::~SeasonPassPopupHintController() { Unsubscribe(); }

void SeasonPassPopupHintController::OnEnable() {
  if (_subscribed || !_uiEventManager) return;
  _subscribed = true;
  // Any press closes the open hint, wherever it lands.
  _pointerSubscription = _uiEventManager->OnPointerDown.Add([this] { CloseHint(); });
}

void SeasonPassPopupHintController::OnDisable() { Unsubscribe(); }

void SeasonPassPopupHintController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  _uiEventManager->OnPointerDown.Remove(_pointerSubscription);
}

void SeasonPassPopupHintController::CloseHint() {
  SeasonPassCardHintController* open = _cardHintController;
  // Forgotten before it is closed, so the card is no longer the current hint while it fades.
  _cardHintController = nullptr;
  if (open) open->CloseHint();
}

// Only stores the pointer; ShowHint has already closed another card's hint by the time it calls
// this.
void SeasonPassPopupHintController::SetCurrentHint(SeasonPassCardHintController* cardHintController) {
  _cardHintController = cardHintController;
}

}  // namespace tilvane::live_events
