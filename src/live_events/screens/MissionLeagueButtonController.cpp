/*
 * Drives a mission league's map button from a single screen-data object, reached through the base
 * class's `_data` pointer. The two final classes differ just in which generation's data they
 * inject there; the rest of the behaviour is shared. Initialize sets the picture, badge and timer,
 * SetActiveState redraws from the phase current at the call, and OnClick reads the phase again, so
 * a tap follows the league's present phase and not the one last drawn. Without data a tap does
 * nothing and the button hides.
 */
#include "live_events/screens/MissionLeagueButtonController.h"

#include "app/config/SquidGameConfig.h"
#include "live_events/MissionLeagueTournamentManager.h"
#include "live_events/framework/BaseLiveEventManager.h"
#include "live_events/screens/IMissionLeagueMapFlow.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "storage/DefinitePrizeServerData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

void MissionLeagueButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  in.Optional(_flow).Optional(_messages);
}

// The typed local makes the request name this generation's class; `_data` points to the shared
// base and could not tell the two leagues apart.
void SquidGameButtonController::Inject(di::Injector& in) {
  MissionLeagueButtonController::Inject(in);
  SquidGameScreenData* data = nullptr;
  in.Optional(data);
  _data = data;
}

void NewSquidGameButtonController::Inject(di::Injector& in) {
  MissionLeagueButtonController::Inject(in);
  NewSquidGameScreenData* data = nullptr;
  in.Optional(data);
  _data = data;
}

BaseLiveEventManager* MissionLeagueButtonController::GetLiveEventManager() {
  return _data ? _data->Manager() : nullptr;
}

void MissionLeagueButtonController::Initialize() {
  if (!_data) return;
  Bind();
  if (!_data->IsForeign()) {
    const DefinitePrizeServerData* prize = _data->HudPrize();
    // With no headline prize the lookup runs with an empty id. If it finds no reward, the images
    // keep the sprites they already have.
    const app::SquidGameLeaderboardReward* reward = _data->GetPrizeWithId(prize ? prize->id : std::string{});
    if (reward)
      for (gui::Image* image : domesticIconImages)
        if (image) image->sprite = reward->hudIConPrizeImage;
  }
  if (notifBadge) notifBadge->SetActive(_data->HasNotifBadgeForButton());
  if (BaseLiveEventManager* manager = _data->Manager()) {
    _subscriptions.Add(manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
      if (timerController) timerController->Setup(remaining);
    }));
  }
}

// The flag is lowered first because a retry's callback may come after the button has gone. That
// callback holds only a weak_ptr and tests both that the flag still exists and that it is true,
// which also covers the time between this call and the object's destruction.
void MissionLeagueButtonController::OnDestroy() {
  *_alive = false;
  _subscriptions.Dispose();
  EventButtonController::OnDestroy();
}

void MissionLeagueButtonController::SetActiveState() {
  using Phase = MissionLeagueScreenData::Phase;
  // Missing data counts as Phase::None, so the button hides and the three mode objects go off
  // together.
  const Phase phase = _data ? _data->CurrentPhase() : Phase::None;
  engine::GameObject& shown = root ? *root : gameObject();
  shown.SetActive(phase != Phase::None);
  if (activeMode) activeMode->SetActive(phase == Phase::Active);
  if (preActiveMode) preActiveMode->SetActive(phase == Phase::PreActive);
  if (postActiveMode) postActiveMode->SetActive(phase == Phase::PostActive);
}

void MissionLeagueButtonController::OnClick() {
  if (!_data) return;
  if (_data->IsBannedFromLeaderBoard()) {
    if (_messages) _messages->Show(ui::UIMessage::ShowYouAreBannedMessage, nullptr);
    return;
  }
  if (notifBadge) notifBadge->SetActive(false);
  using Phase = MissionLeagueScreenData::Phase;
  switch (_data->CurrentPhase()) {
    case Phase::PreActive:
      if (_flow) _flow->ShowPopup(_data->PreActivationPopup());
      return;
    case Phase::Active:
      EnterEvent();
      return;
    case Phase::PostActive: {
      MissionLeagueTournamentManager* tournament = _data->Tournament();
      // A missing tournament manager also leads to the error message; its retry then has nothing
      // to wait for and enters the event at once.
      if (tournament && tournament->IsLeaderboardDataFetched) {
        EnterEvent();
        return;
      }
      if (!_messages) return;
      // The retry outlives the button when the map goes meanwhile; it then only takes the overlay down.
      auto retry = [alive = std::weak_ptr<bool>(_alive), this, tournament, ui = UiEventManager] {
        if (ui) ui->StartLoading();
        // `ui` is captured by value so that the overlay can be taken down without touching `this`,
        // which may be gone by then.
        auto done = [alive, this, ui] {
          if (ui) ui->FinishLoading();
          if (auto token = alive.lock(); token && *token) EnterEvent();
        };
        if (tournament) {
          tournament->InitializeData(done);
        } else {
          done();
        }
      };
      _messages->Show(ui::UIMessage::ShowSquidGameLeaderboardError, std::function<void()>(retry), nullptr);
      return;
    }
    case Phase::None:
      return;
  }
}

void MissionLeagueButtonController::EnterEvent() {
  if (_flow && _data) _flow->ChangeState(_data->EventState());
}

}  // namespace tilvane::live_events
