/*
 * Fills the event's hint popup with the time left, the bonus for completing all missions and cards
 * for unfinished missions. The info button fades the popup out, opens the info popup, and fades
 * this one back in when that closes. Those steps finish later, so they carry a token telling them
 * whether the popup still lives.
 */
#include "live_events/screens/NewSquidGameHintPopupController.h"

#include "app/config/NewSquidGameConfig.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/screens/IMissionLeagueMapFlow.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/text/Format.h"
#include "storage/SquidGameMissionState.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void NewSquidGameHintPopupController::Inject(di::Injector& in) {
  in.Optional(_data).Optional(_cardFactory).Optional(_infoFactory).Optional(_flow).Optional(_uiEventManager);
}

void NewSquidGameHintPopupController::Start() {
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(infoButton, [this] { OnInfoButtonClicked(); });
    _uiEventManager->SetButtonListener(continueButton, [this] { ClosePopup(); });
  }
  // The buttons are bound above this check, so the popup can still be closed without data.
  if (!_data) return;
  NewSquidGameManager* manager = _data->EventManager();
  if (manager) {
    manager->IsHintPopupShown = true;
    _subscriptions.Add(manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
      if (timerController) timerController->Setup(remaining);
    }));
  }
  if (descriptionText) {
    const int bonus = _data->Config() ? _data->Config()->completeAllMissionsScore : 0;
    descriptionText->SetText(text::Format(MissionLeagueText(_data->Strings(), descriptionString), bonus));
  }
  NewSquidGameMissionsManager* missions = _data->MissionsManager();
  if (!missions || !_cardFactory) return;
  for (const app::SquidGameMission* mission : missions->GetUnDisappearedDynamicMissions(false)) {
    const storage::SquidGameMissionState* state = missions->GetMissionState(*mission);
    // A mission without a stored state gets no card, just like a finished one.
    if (!state || state->isDone) continue;
    NewSquidGameMissionCardController* card = _cardFactory->Create({}, mission);
    if (!card) continue;
    if (cardsContainer) card->transform().SetParent(&cardsContainer->transform(), false);
    card->transform().SetLocalScale({scale, scale, 1});
    _cards.push_back(card);
  }
}

// Clearing the flag stops pending callbacks from here on, even if the object itself is freed
// later.
void NewSquidGameHintPopupController::OnDestroy() {
  *_alive = false;
  _subscriptions.Dispose();
}

void NewSquidGameHintPopupController::FadeTo(float alpha, std::function<void()> onComplete) {
  // With nothing to fade, the callback runs at once, so the steps waiting for it still happen.
  if (!canvasGroup) {
    if (onComplete) onComplete();
    return;
  }
  gui::DOFade(*canvasGroup, alpha, FadeDuration).OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void NewSquidGameHintPopupController::OnInfoButtonClicked() {
  FadeTo(0.0f, [this, alive = std::weak_ptr<bool>(_alive)] {
    // The fade can end after the popup is gone, so `this` is touched only if the token exists and
    // is still true.
    if (auto token = alive.lock(); !token || !*token) return;
    NewSquidGameInfoPopupController* info = _infoFactory ? _infoFactory->Create() : nullptr;
    // The popup has already been faded out, so without an info popup to wait for it must be
    // brought back here or it would stay invisible.
    if (!info) {
      FadeTo(1.0f, {});
      return;
    }
    // The info popup may outlive this one, so its close callback checks the token too.
    info->SetOnClose([this, alive] {
      if (auto token = alive.lock(); token && *token) FadeTo(1.0f, {});
    });
  });
}

void NewSquidGameHintPopupController::OnClose() {
  if (_flow) _flow->ChangeState(MissionLeagueMapState::NewSquidGame);
}

}  // namespace tilvane::live_events
