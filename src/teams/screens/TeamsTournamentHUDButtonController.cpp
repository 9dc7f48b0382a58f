/*
 * Builds the button's view in code when none was set, then keeps it in step with the tournament
 * manager and the fetched standings. Inject makes the view and takes the services, Start sets the
 * first state and subscribes, and from then on manager events lead to SetActiveState,
 * ShowUserRanking or OnTeamLeft. OnClick picks the popup to open from the same manager state.
 * Manager subscriptions last until OnDestroy, while the locale subscription follows enabling and
 * disabling.
 */
#include "teams/screens/TeamsTournamentHUDButtonController.h"

#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "server/ILoadingOverlay.h"
#include "storage/TeamData.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/screens/ITeamsTournamentPopups.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Beside the team button, below the map's popups.
constexpr int HudSortingOrder = 120;

void BuildHudButton(GameObject& root, TeamsTournamentHUDButtonController& hud) {
  if (root.GetComponent<gui::RectTransform>() == nullptr) root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = HudSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  GameObject& buttonObject = Child(root, "Button");
  auto& rect = Place(buttonObject, {170, 190});
  // The left edge of the screen, above the team button.
  rect.anchorMin = rect.anchorMax = {0, 0.5f};
  // With both anchors at half height on the left edge, this offset is measured from there: 110
  // inwards and 420 up, whatever the screen's width.
  rect.anchoredPosition = {110, 420};
  Picture(buttonObject, "button_blue", Color::White(), true);
  hud.button = &buttonObject.AddComponent<gui::Button>();
  // The active and post-active parts take the same place on the button; SetButtonUi shows at most
  // one of them.
  GameObject& active = Child(buttonObject, "ActiveMode");
  Place(active, {170, 190});
  Label(active, "Label", 28, {170, 44}, {0, -70}, Color::White()).SetText("Tournament");
  hud.activeMode = &active;
  GameObject& post = Child(buttonObject, "PostActiveMode");
  Place(post, {170, 190});
  Label(post, "Label", 28, {170, 44}, {0, -70}, Color::White()).SetText("Results");
  hud.postActiveMode = &post;
  GameObject& timer = Child(buttonObject, "Timer");
  Place(timer, {170, 40}, {0, 80});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "RemainedTime", 24, {170, 40}, {0, 0}, Color::White());
  teamwidgets::DaysOrClock(countdown);
  hud.timerController = &countdown;
  hud.rankText = &Label(buttonObject, "Rank", 44, {120, 60}, {0, 10}, Color::White());
}

}  // namespace

void TeamsTournamentHUDButtonController::Inject(di::Injector& in) {
  // The view comes first so that button is set before the base class is injected. A button that
  // already has its view keeps it.
  if (button == nullptr) BuildHudButton(gameObject(), *this);
  EventButtonController::Inject(in);
  in(_manager)(_data);
  in.Optional(_teamGeneralData).Optional(_popups).Optional(_messages).Optional(_loadingOverlay).Optional(_strings);
}

live_events::BaseLiveEventManager* TeamsTournamentHUDButtonController::GetLiveEventManager() { return _manager; }

void TeamsTournamentHUDButtonController::Start() {
  SetActiveState();
  SubscribeEvents();
  // A button made before its services were given subscribes here.
  OnEnable();
}

void TeamsTournamentHUDButtonController::OnEnable() {
  // OnEnable can run twice, once by itself and once from Start. An id of 0 means not subscribed,
  // so the second call adds no second listener.
  if (_strings && !_localeSubscription) _localeSubscription = _strings->OnLocaleSelected.Add([this] { OnLocaleChanged(); });
}

void TeamsTournamentHUDButtonController::OnDisable() {
  if (_strings && _localeSubscription) _strings->OnLocaleSelected.Remove(_localeSubscription);
  _localeSubscription = 0;
}

void TeamsTournamentHUDButtonController::OnDestroy() {
  OnDisable();
  UnSubscribeEvents();
  EventButtonController::OnDestroy();
}

void TeamsTournamentHUDButtonController::SubscribeEvents() {
  if (timerController)
    _timer = _manager->RemainingTime.Subscribe([timer = timerController](const auto& left) { timer->Setup(left); });
  _activationSubscription = _manager->OnActivationStateChange.Add([this] { SetActiveState(); });
  _leftSubscription = _manager->OnUserLeftTeam.Add([this] { OnTeamLeft(); });
  // The rank stays hidden until a record proves there is one to show. Standings fetched before
  // this point raise no new event, so they are read directly on the next line.
  if (rankText) rankText->gameObject().SetActive(false);
  if (_manager->IsLeaderboardDataFetched) ShowUserRanking();
  _fetchedSubscription = _manager->OnLeaderboardDataFetched.Add([this] { ShowUserRanking(); });
}

// Without a manager nothing was subscribed. Clearing the ids to 0 makes a second call harmless,
// since each removal tests its id first.
void TeamsTournamentHUDButtonController::UnSubscribeEvents() {
  if (!_manager) return;
  if (_activationSubscription) _manager->OnActivationStateChange.Remove(_activationSubscription);
  if (_leftSubscription) _manager->OnUserLeftTeam.Remove(_leftSubscription);
  if (_fetchedSubscription) _manager->OnLeaderboardDataFetched.Remove(_fetchedSubscription);
  _activationSubscription = _leftSubscription = _fetchedSubscription = 0;
  _timer = {};
}

void TeamsTournamentHUDButtonController::SetActiveState() {
  const bool active = _manager->IsTeamsTournamentActive();
  const bool postActive = _manager->IsTeamsTournamentPostActive();
  // This can switch off the button's own object. The manager subscriptions are not tied to
  // OnDisable, so a hidden button still hears the next activation change and can show itself
  // again.
  gameObject().SetActive(active || (postActive && _manager->HasEnteredTeamsTournament()));
  SetButtonUi();
}

void TeamsTournamentHUDButtonController::SetButtonUi() {
  const bool active = _manager->IsTeamsTournamentActive();
  if (activeMode) activeMode->SetActive(active);
  if (postActiveMode) postActiveMode->SetActive(!active && _manager->IsTeamsTournamentPostActive());
  if (timerController) timerController->gameObject().SetActive(active);
}

bool TeamsTournamentHUDButtonController::IsShowUserRanking(const live_events::LeaderboardUserData* record) const {
  // A missing record or a ranking of 0 gives no rank, and neither does a good record while the
  // player has not entered.
  return record && record->Ranking >= 1 && _manager->HasEnteredTeamsTournament();
}

void TeamsTournamentHUDButtonController::ShowUserRanking() {
  const live_events::LeaderboardUserData* record = _data->SelfTeamRecord();
  const bool show = IsShowUserRanking(record);
  if (rankText) rankText->gameObject().SetActive(show);
  if (!show) return;
  // Past the return the record is known to be non-null. The rank is copied so that a change of
  // language can write it again without looking up the record.
  _shownRank = record->Ranking;
  SetRank();
}

void TeamsTournamentHUDButtonController::SetRank() {
  if (rankText) rankText->SetText(std::to_string(_shownRank));
}

void TeamsTournamentHUDButtonController::OnTeamLeft() {
  if (rankText) rankText->gameObject().SetActive(false);
  SetActiveState();
}

void TeamsTournamentHUDButtonController::OnClick() {
  if (!_popups) return;
  if (_manager->HasEnteredTeamsTournament()) {
    if (_manager->IsLeaderboardDataFetched) {
      _popups->ShowMainPopup();
      return;
    }
    if (!_messages) return;
    // The retry holds copies of the pointers instead of this, so it does not need the button to
    // exist when the question is answered. popups was tested at the top of OnClick, while overlay
    // may be null and is tested at each use.
    auto retry = [manager = _manager, popups = _popups, overlay = _loadingOverlay] {
      // The overlay starts before the request, so whichever callback comes finds it already
      // started and can finish it.
      if (overlay) overlay->StartLoading(false, false, 0.0f, false, false);
      // A failed retry hides the overlay at once instead of leaving it to its time-out.
      manager->InitializeData(
          false,
          [overlay, popups] {
            if (overlay) overlay->FinishLoading(false);
            popups->ShowMainPopup();
          },
          [overlay](JoinTeamsTournamentErrorResponse) {
            if (overlay) overlay->FinishLoading(false);
          },
          false);
    };
    _messages->Show(ui::UIMessage::ShowTeamsTournamentButtonError, std::function<void()>(retry),
                    std::function<void()>());
    return;
  }
  // Until the team feature is initialised, IsInTeam is not consulted, so a tap cannot choose
  // between the two popups too early.
  if (!_teamGeneralData || !_teamGeneralData->IsTeamFeatureInitialized) return;
  if (_teamGeneralData->IsInTeam())
    _popups->ShowActivationPopup();
  else
    _popups->ShowJoinPopup();
}

}  // namespace tilvane::teams
