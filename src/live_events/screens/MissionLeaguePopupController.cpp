/*
 * Wires a mission league's popup to its data, buttons and event sources, and steers what follows
 * when it closes. Start reads _data, so injection or SetData has to come first, and OnDestroy
 * undoes the subscriptions Start makes. Two members carry a decision across the close: OnClose
 * reads _skipDefaultState and OnCloseComplete runs _closeCompleteAction, so both are set before
 * ClosePopup is called. Fades, reward claims and leaderboard updates finish later, and their
 * callbacks check the shared _alive flag before touching the popup.
 */
#include "live_events/screens/MissionLeaguePopupController.h"

#include "economy/shop/ShopStateManager.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/MissionLeagueTournamentManager.h"
#include "live_events/framework/BaseLiveEventManager.h"
#include "live_events/screens/MissionLeagueScreenInject.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/ticket_leaderboard/NLMetaManager.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

namespace {
void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void ShowButton(gui::Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

// A service that is not bound stays null, and the methods below test each pointer before using it.
void MissionLeaguePopupController::Inject(di::Injector& in) {
  in.Optional(_flow)
      .Optional(_uiEventManager)
      .Optional(_messages)
      .Optional(_livePopups)
      .Optional(_nlManager)
      .Optional(_nlMetaManager)
      .Optional(_shopStateManager);
}

void SquidGamePopupController::Inject(di::Injector& in) {
  MissionLeaguePopupController::Inject(in);
  InjectScreenData<SquidGameScreenData>(in, _data);
  in.Optional(_infoFactory);
}

void NewSquidGamePopupController::Inject(di::Injector& in) {
  MissionLeaguePopupController::Inject(in);
  InjectScreenData<NewSquidGameScreenData>(in, _data);
  in.Optional(_infoFactory);
}

// A null result is allowed: OnInfoButtonClicked then fades the popup straight back in.
MissionLeagueInfoPopupController* SquidGamePopupController::CreateInfoPopup() {
  return _infoFactory ? _infoFactory->Create() : nullptr;
}

MissionLeagueInfoPopupController* NewSquidGamePopupController::CreateInfoPopup() {
  return _infoFactory ? _infoFactory->Create() : nullptr;
}

void MissionLeaguePopupController::Start() {
  _closeCompleteAction = nullptr;
  // Without data the popup stays unwired: no listeners, no subscriptions and no tab chosen.
  if (!_data) return;
  const MissionLeagueGeneration generation = _data->Generation();
  if (_flow && _flow->HasTutorial(generation)) {
    _flow->StartTutorial(
        *this, [this] { OnTabButtonClicked(false, true); },
        [this, flow = _flow, generation] {
          // Stored before ClosePopup because OnCloseComplete is what runs it. It captures the flow
          // and generation by value, so it does not need the popup.
          _closeCompleteAction = [flow, generation] { flow->OpenEvent(generation); };
          ClosePopup();
        });
  }
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(gameTabButton, [this] { OnTabButtonClicked(true); });
    _uiEventManager->SetButtonListener(leaderboardTabButton, [this] { OnTabButtonClicked(false); });
    _uiEventManager->SetButtonListener(infoButton, [this] { OnInfoButtonClicked(); });
    _uiEventManager->SetButtonListener(claimRewardButton, [this] { OnClaimButtonClicked(); });
  }
  using Phase = MissionLeagueScreenData::Phase;
  ShowButton(claimRewardButton, _data->CanClaimRewards());
  ShowButton(gameTabButton, _data->CurrentPhase() == Phase::Active);
  // The first generation keeps the title text its template already has.
  if (generation == MissionLeagueGeneration::Second && titleText) titleText->SetText(_data->Title());

  if (BaseLiveEventManager* manager = _data->Manager()) {
    _subscriptions.Add(manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
      if (timerController) timerController->Setup(remaining);
    }));
    // The id is kept for Remove in OnDestroy; 0 means not subscribed.
    _activationSubscription = manager->OnActivationStateChange.Add([this] { OnActivationStateChange(); });
  }
  if (MissionLeagueTournamentManager* tournament = _data->Tournament())
    _scoreSubscription = tournament->ONUserScoreUpdate.Add([this] { Show(leaderboardTabBadge, true); });

  // Goes through the click handler, not ShowTab, so a post-active popup whose leaderboard is not
  // fetched raises the error message.
  OnTabButtonClicked(_data->CurrentPhase() != Phase::PostActive);
}

// _alive is cleared first, so pending callbacks see the popup as gone even while the object still
// exists. The event handlers capture this, so they must be removed before the popup is freed.
void MissionLeaguePopupController::OnDestroy() {
  *_alive = false;
  _subscriptions.Dispose();
  if (_data) {
    if (BaseLiveEventManager* manager = _data->Manager(); manager && _activationSubscription)
      manager->OnActivationStateChange.Remove(_activationSubscription);
    if (MissionLeagueTournamentManager* tournament = _data->Tournament(); tournament && _scoreSubscription)
      tournament->ONUserScoreUpdate.Remove(_scoreSubscription);
  }
  _activationSubscription = 0;
  _scoreSubscription = 0;
}

// _data is not tested because this handler is only subscribed once Start has found it. A
// first-generation popup stays open when its run turns post-active.
void MissionLeaguePopupController::OnActivationStateChange() {
  using Phase = MissionLeagueScreenData::Phase;
  const Phase phase = _data->CurrentPhase();
  if (phase == Phase::Active) return;
  if (phase != Phase::PostActive) {
    ClosePopup();
    return;
  }
  if (_data->Generation() == MissionLeagueGeneration::Second && _flow) {
    // _skipDefaultState is left alone here, so OnClose still asks for Default unless a way out was
    // already taken; the reopening waits for OnCloseComplete.
    _closeCompleteAction = [flow = _flow] { flow->OpenEvent(MissionLeagueGeneration::Second); };
    ClosePopup();
  }
}

void MissionLeaguePopupController::OnTabButtonClicked(bool isGameTab, bool isForTutorial) {
  if (isForTutorial) {
    Show(leaderboardTabBadge, false);
    ShowTab(false);
    return;
  }
  if (!isGameTab) {
    // The badge goes even if the data is missing and the tab cannot open yet.
    Show(leaderboardTabBadge, false);
    MissionLeagueTournamentManager* tournament = _data ? _data->Tournament() : nullptr;
    if (!tournament || !tournament->IsLeaderboardDataFetched) {
      // The retry replays this click, so the fetched check runs again and the message returns if
      // the update brought no data. Until then the current tab stays as it is.
      ShowLeaderboardError([this] { OnTabButtonClicked(false); });
      return;
    }
  }
  ShowTab(isGameTab);
}

// The two tabs are exact opposites, and the open tab's button is disabled. ShowTab(true) turns
// gameTab and gameTabSelected on, leaderboardTab off, and leaves only leaderboardTabButton
// interactable.
void MissionLeaguePopupController::ShowTab(bool isGameTab) {
  Show(gameTab, isGameTab);
  Show(leaderboardTab, !isGameTab);
  Show(gameTabSelected, isGameTab);
  Show(gameTabNotSelected, !isGameTab);
  Show(leaderboardTabSelected, !isGameTab);
  Show(leaderboardTabNotSelected, isGameTab);
  if (gameTabButton) gameTabButton->interactable = !isGameTab;
  if (leaderboardTabButton) leaderboardTabButton->interactable = isGameTab;
}

bool MissionLeaguePopupController::IsGameTabShown() const { return gameTab && gameTab->ActiveSelf(); }
bool MissionLeaguePopupController::IsLeaderboardTabShown() const { return leaderboardTab && leaderboardTab->ActiveSelf(); }

void MissionLeaguePopupController::ShowLeaderboardError(std::function<void()> afterUpdate) {
  if (!_messages) return;
  // The update may end after this popup has gone; then it only takes the overlay down.
  auto retry = [alive = std::weak_ptr<bool>(_alive), ui = _uiEventManager, tournament = _data ? _data->Tournament() : nullptr,
                afterUpdate = std::move(afterUpdate)] {
    if (ui) ui->StartLoading();
    auto done = [alive, ui, afterUpdate] {
      if (ui) ui->FinishLoading();
      // Two tests are needed: lock fails once the controller is freed, while a false flag means
      // OnDestroy ran but the object still exists.
      if (auto token = alive.lock(); token && *token) afterUpdate();
    };
    if (tournament) {
      tournament->InitializeData(done);
    } else {
      done();
    }
  };
  _messages->Show(ui::UIMessage::ShowSquidGameLeaderboardError, std::function<void()>(retry), nullptr);
}

void MissionLeaguePopupController::FadeTo(float alpha, std::function<void()> onComplete) {
  // With nothing to fade, the next step runs at once, so claiming and the info popup still work.
  if (!canvasGroup) {
    if (onComplete) onComplete();
    return;
  }
  gui::DOFade(*canvasGroup, alpha, FadeDuration).OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void MissionLeaguePopupController::OnClaimButtonClicked() {
  // Hides the popup while the reward is claimed, then fades it back from the claim's callback. The
  // popup may be destroyed during either wait, so both callbacks test the token before using this.
  FadeTo(0.0f, [this, alive = std::weak_ptr<bool>(_alive)] {
    if (auto token = alive.lock(); !token || !*token) return;
    if (!_data) return;
    _data->ClaimRewards([this, alive] {
      if (auto token = alive.lock(); token && *token) FadeTo(1.0f, {});
    });
  });
}

void MissionLeaguePopupController::OnInfoButtonClicked() {
  FadeTo(0.0f, [this, alive = std::weak_ptr<bool>(_alive)] {
    if (auto token = alive.lock(); !token || !*token) return;
    MissionLeagueInfoPopupController* info = CreateInfoPopup();
    if (!info) {
      // No info popup means no close callback, so the popup has to become visible again here.
      FadeTo(1.0f, {});
      return;
    }
    info->SetOnClose([this, alive] {
      if (auto token = alive.lock(); token && *token) FadeTo(1.0f, {});
    });
  });
}

void MissionLeaguePopupController::ChangeStateToPopup(MissionLeagueMapPopup popup) {
  // Tested before _skipDefaultState is set, so a refused transition leaves a later close returning
  // the map to Default.
  if (!_flow || !_flow->IsFeatureActive(popup)) return;
  _skipDefaultState = true;
  _flow->ShowPopup(popup);
  ClosePopup();
}

void MissionLeaguePopupController::ChangeState(MissionLeagueMapState state) {
  // Set before ClosePopup so that OnClose does not ask for Default on top of the requested state.
  _skipDefaultState = true;
  ClosePopup();
  if (_flow) _flow->ChangeState(state);
}

void MissionLeaguePopupController::OpenPreLevel() {
  if (_data && _data->Generation() == MissionLeagueGeneration::Second && _nlManager && _nlManager->IsNLAnyKindOfActive()) {
    _skipDefaultState = true;
    ClosePopup();
    if (_nlMetaManager) _nlMetaManager->OpenNL();
    return;
  }
  ChangeState(MissionLeagueMapState::LevelStatus);
}

void MissionLeaguePopupController::OpenShopPopup() {
  // ChangeState also sets _skipDefaultState, so OnClose does not request Default a second time
  // around the shop's own state change.
  ChangeState(MissionLeagueMapState::Default);
  if (_shopStateManager) _shopStateManager->ChangeState(economy::ShopStateEntity::Default);
}

void MissionLeaguePopupController::OpenNLPopup() {
  if (!_nlManager) return;
  if (_nlManager->IsReadyToActivate()) {
    if (_livePopups) _livePopups->ShowPopup(*_nlManager);
    return;
  }
  if (_nlManager->IsActive()) ChangeStateToPopup(MissionLeagueMapPopup::NLMain);
}

void MissionLeaguePopupController::OnClose() {
  if (!_skipDefaultState && _flow) _flow->ChangeState(MissionLeagueMapState::Default);
}

void MissionLeaguePopupController::OnCloseComplete() {
  // The action is moved out and the member emptied before the call, so it runs once and may itself
  // store a new one. The explicit reset matters because a moved-from std::function has an
  // unspecified value.
  if (auto action = std::move(_closeCompleteAction)) {
    _closeCompleteAction = nullptr;
    action();
  }
}

}  // namespace tilvane::live_events
