/*
 * Drives the map button from two sources: saved event data decides whether the button and the cash
 * hint show, and the event manager supplies the countdown. SetActiveState refreshes visibility and
 * then the timer, while Initialize starts the hint, a chain of tweens that ends in EndHint. The
 * tween callbacks capture this object, so both tween handles are killed before it goes.
 */
#include "side_games/fashion/FashionGameButtonController.h"

#include "live_events/FashionGameManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/TimerController.h"

namespace tilvane::side_games {

// Repeats the kills of OnDestroy for an object that is destroyed without that call.
FashionGameButtonController::~FashionGameButtonController() {
  _hint.Kill();
  _slide.Kill();
}

void FashionGameButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  // The saved data is used below without a null test, unlike the optional event manager.
  in(_prefs);
  in.Optional(_fashionGameManager);
}

void FashionGameButtonController::Initialize() { ShowCollectedItems(); }

void FashionGameButtonController::OnDestroy() {
  _hint.Kill();
  _slide.Kill();
  _remainingTime.Dispose();
  EventButtonController::OnDestroy();
}

live_events::BaseLiveEventManager* FashionGameButtonController::GetLiveEventManager() { return _fashionGameManager; }

void FashionGameButtonController::OnClick() {
  if (_onClick) _onClick();
}

void FashionGameButtonController::SetActiveState() {
  gameObject().SetActive(_prefs->ProgressionEventsData->FashionGameLiveEventClientData().isActive);
  SetButtonUi();
}

void FashionGameButtonController::SetButtonUi() {
  if (timerController == nullptr) return;
  const bool active = _fashionGameManager != nullptr && _fashionGameManager->IsFashionGameActive();
  timerController->gameObject().SetActive(active);
  // SetButtonUi may run many times; the IsActive test keeps the first subscription instead of
  // making another on each refresh.
  if (_fashionGameManager == nullptr || _remainingTime.IsActive()) return;
  ui::TimerController* timer = timerController;
  _remainingTime = _fashionGameManager->RemainingTime.Subscribe([timer](const std::chrono::seconds& left) { timer->Setup(left); });
}

void FashionGameButtonController::ShowCollectedItems() {
  storage::ProgressionEventsData& events = *_prefs->ProgressionEventsData;
  // Returning here leaves the saved flags alone, so a hint that could not be shown stays due for a
  // later call.
  if (!events.ShouldShowCashHint() || collectedItemsCanvasGroup == nullptr) return;
  if (collectedItemsAmountText != nullptr) collectedItemsAmountText->SetText(std::to_string(events.LastHintedCashAmount()));
  gui::CanvasGroup& group = *collectedItemsCanvasGroup;
  group.gameObject().SetActive(true);
  group.alpha = 0.0f;
  // Copied so that every step of the chain uses the same numbers, even if the field changes
  // meanwhile.
  const board::AnimationConfig a = collectedItemsAnimation;
  // After the delay the hint fades in for one Duration, holds for three, then slides and fades out
  // for two: six in all, or 3 seconds for a Duration of 0.5. Each step stores its successor in
  // _hint, so killing _hint stops the chain wherever it stands.
  _hint = gui::DOFade(group, 1.0f, a.Duration).SetDelay(a.Delay).OnComplete([this, a] {
    gui::CanvasGroup* shown = collectedItemsCanvasGroup;
    auto* rect = shown->gameObject().GetComponent<gui::RectTransform>();
    _hint = tween::DelayedCall(3.0f * a.Duration, [this, a, shown, rect] {
      // Degree serves as a distance to the left here: from x = 100 with a Degree of 60 the hint
      // slides to 40. Without a rect only the slide is skipped; EndHint depends on the fade.
      if (rect != nullptr)
        _slide = gui::DOAnchorPos(*rect, {rect->anchoredPosition.x - a.Degree, rect->anchoredPosition.y}, 2.0f * a.Duration);
      _hint = gui::DOFade(*shown, 0.0f, 2.0f * a.Duration).OnComplete([this] { EndHint(); });
    });
  });
}

// The saved flags are cleared only once the hint has run to its end, so one killed midway remains
// due.
void FashionGameButtonController::EndHint() {
  if (collectedItemsCanvasGroup != nullptr) collectedItemsCanvasGroup->gameObject().SetActive(false);
  storage::ProgressionEventsData& events = *_prefs->ProgressionEventsData;
  events.SetShouldShowCashHint(false);
  events.SetLastHintedCashAmount(0);
}

}  // namespace tilvane::side_games
