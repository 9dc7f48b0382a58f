/*
 * Shows one event popup: Awake takes the entry from the popups manager, fills the texts and
 * picture, binds the two buttons, adds the leaderboard rows and starts the timer. The entry is
 * held in _shown for the popup's life, and the clicks and timer refreshes read the event from it.
 * Both buttons end by closing the popup and share one flag, so only the first click on either
 * counts.
 */
#include "live_events/screens/LiveEventPopupController.h"

#include "live_events/framework/LiveEvent.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/framework/ModularLiveEvent.h"
#include "live_events/screens/LiveEventText.h"
#include "live_events/screens/LiveEventTimerText.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void LiveEventPopupController::Inject(di::Injector& in) { 
  in.Optional(_popups).Optional(_uiEventManager).Optional(_recordFactory).Optional(_strings);
}

void LiveEventPopupController::Awake() {
  if (_popups) _shown = _popups->GetPopupToShow();
  if (!_shown) {
    ClosePopup();
    return;
  }
  const LiveEventPopupData& popup = _shown->popup;
  if (textRTLTMP) textRTLTMP->SetText(LiveEventText(_strings, popup.localizedText, popup.text));
  if (buttonRTLTMP) buttonRTLTMP->SetText(LiveEventText(_strings, popup.localizedButtonText, popup.buttonText));
  if (imageSpriteRenderer && !popup.sprite.empty()) imageSpriteRenderer->sprite = popup.sprite;
  auto bind = [this](gui::Button* target, std::function<void()> action) {
    if (!target) return;
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(target, std::move(action), true, 0.5f);
    else
      target->onClick.Add(std::move(action));
  };
  bind(button, [this] { OnButtonClickAction(); });
  bind(infoButton, [this] { OnInfoButtonClick(); });
  ShowRecords();
  ShowTimer();
}

// Reads _shown without testing it, so it may run only after Awake has found an entry. An event
// that is not modular or has no leaderboard module adds no rows.
void LiveEventPopupController::ShowRecords() {
  const auto* modular = dynamic_cast<const ModularLiveEvent*>(_shown->liveEvent);
  const auto* leaderboard = modular ? modular->GetModule<LiveEventLeaderboardModule>() : nullptr;
  if (!leaderboard || !recordsContainer || !_recordFactory) return;
  auto add = [this](const LeaderboardUserData& line, bool isTopPlayerRecord) {
    LeaderboardRecordController* row = _recordFactory->Create();
    if (!row) return;
    row->gameObject().transform().SetParent(&recordsContainer->transform(), false);
    // The index -1 makes the row take its place from the line's own Ranking. The action works as a
    // toggle: the first tap on a present opens that row's bubble and the next one closes it.
    row->Setup(
        line,
        [](LeaderboardRecordController& tapped) {
          if (tapped.IsBubbleOpen())
            tapped.ClosePresentBubble();
          else
            tapped.OpenRewardBubble();
        },
        "", -1, isTopPlayerRecord);
    _records.push_back(row);
  };
  // A mixed list replaces both other lists, even when it holds no lines.
  if (const auto& mixed = leaderboard->MixedRecords()) {
    for (const LeaderboardUserData& line : *mixed) add(line, true);
    return;
  }
  for (const LeaderboardUserData& line : leaderboard->TopRecords()) add(line, true);
  for (const LeaderboardUserData& line : leaderboard->RelativeRecords()) add(line, false);
}

void LiveEventPopupController::OnButtonClickAction() {
  if (!_shown || _clicked) return;
  // Set before any callback runs, so a second tap, or a callback that leads back here, cannot run
  // the popup's action twice or open the info popup as well.
  _clicked = true;
  OnButtonClick();
  if (_shown->popup.buttonAction) _shown->popup.buttonAction();
  ClosePopup();
}

void LiveEventPopupController::OnInfoButtonClick() {
  if (!_shown || _clicked) return;
  _clicked = true;
  if (_popups && _shown->liveEvent) _popups->ShowInfoPopup(*_shown->liveEvent);
  ClosePopup();
}

void LiveEventPopupController::Update() {
  if (core::Time::CurrentTime() < _nextTimerUpdate) return;
  ShowTimer();
}

// The entry is tested here because Update can still call this after Awake has closed a popup that
// had none to show.
void LiveEventPopupController::ShowTimer() {
  _nextTimerUpdate = core::Time::CurrentTime() + TimerInterval;
  if (!timerController || !_shown || !_shown->liveEvent) return;
  timerController->SetText(LiveEventTimerText(_shown->liveEvent->GetRemainingTime()));
}

}  // namespace tilvane::live_events
