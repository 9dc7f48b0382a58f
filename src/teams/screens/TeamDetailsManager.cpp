/*
 * Takes a team row's press to a filled popup, then serves the popup's join and report buttons. The
 * press opens an empty popup, keeps the row's data in members and requests the team's members; the
 * reply is joined with the kept data to fill the popup. Replies arrive later, when the popup may
 * be gone, so callbacks hold it as an engine::Ref and look it up again before use.
 */
#include "teams/screens/TeamDetailsManager.h"

#include <algorithm>
#include <climits>

#include "app/services/LogHelper.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/network/requests/JoinTeamNetwork.h"
#include "teams/screens/TeamRequestPorts.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/screens/ITeamPanelController.h"
#include "teams/screens/MyTeamManager.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamText.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

void TeamDetailsManager::Inject(di::Injector& in) {
  in(_factory)(_getTeamMembers)(_joinTeamNetwork)(_reportTeamNetwork)(_teamPanelController)(_stateMachine)(
      _teamGeneralData)(_teamLoadingManager)(_teamAvatarsConfig)(_teamConfig)(_badWordsFilterManager)(
      _uiMessageManager)(_signalBus);
}

void TeamDetailsManager::Initialize() {
  _rowClicked = _signalBus->Subscribe<TeamRowClicked>([this](const TeamRowClicked& s) { OnTeamRowClicked(s); });
  _initialized = true;
}

void TeamDetailsManager::Dispose() {
  // Makes a second Dispose, or one without Initialize, do nothing.
  if (!_initialized) return;
  _initialized = false;
  // Unsubscribing comes first, so no row press can open a new popup while the current one is being
  // destroyed.
  _signalBus->Unsubscribe<TeamRowClicked>(_rowClicked);
  // Its buttons call this panel's managers, which end now.
  if (TeamDetailsPopUpController* popup = _popup.Get()) engine::Destroy(popup->gameObject());
  // Clears the reference directly instead of relying on the popup's close callback.
  Forget();
}

void TeamDetailsManager::OnTeamRowClicked(const TeamRowClicked& clicked) {
  if (_popup) return;
  // The popup starts with an empty model and gets its contents in OnMembers. The model and the
  // close, join and report callbacks are passed in the order in which the popup's Inject takes
  // them.
  TeamDetailsPopUpController* popup = _factory->Create(
      TeamDetailsModel{}, std::function<void()>(_guard([this] { Forget(); })),
      DetailsTeamAction(_guard([this](const std::string& id, TeamDetailsPopUpController& p) { OnJoinButtonPressed(id, p); })),
      DetailsTeamAction(
          _guard([this](const std::string& id, TeamDetailsPopUpController& p) { OnReportButtonPressed(id, p); })));
  if (popup == nullptr) return;
  // State is stored only once the popup exists. A failed creation leaves _popup empty, so the next
  // press can try again.
  _popup = popup;
  // A copy is kept because the signal arrives by reference, while the members reply and the join
  // and report flows read its data after this handler has returned.
  _teamRowClicked = clicked;
  _teamID = clicked.TeamID;
  _teamName = clicked.teamName;
  _isTeamPublic = clicked.IsPublicTeam;
  _avatarID = clicked.AvatarID;
  _onTeamReported = clicked.OnTeamReported;
  TeamMembersDTO dto;
  dto.teamId = clicked.TeamID;
  // The two overlay callbacks capture the loading manager itself rather than this, so they do not
  // reach through the panel's members and are not wrapped in _guard.
  TeamLoadingManager* loading = _teamLoadingManager;
  async::Forget(_getTeamMembers->GetTeamMembers(
      std::move(dto), _guard([this](const TeamMembersResponseDTO& reply) { OnMembers(reply); }),
      _guard([this](GetTeamMembersErrorRespone) {
        // A popup whose members could not be fetched is closed rather than left empty, and the
        // message explains why.
        if (TeamDetailsPopUpController* open = _popup.Get()) open->ClosePopup();
        _uiMessageManager->Show(ui::UIMessage::ShowFailedToFetchTeamMembers);
        _teamLoadingManager->FinishScreenLoading();
      }),
      [loading] { loading->StartScreenLoading(); }, [loading] { loading->FinishScreenLoading(); }));
}

void TeamDetailsManager::OnMembers(const TeamMembersResponseDTO& reply) {
  TeamDetailsPopUpController* popup = _popup.Get();
  // The player may have closed the popup before the reply came; there is then nothing to fill.
  if (popup == nullptr) return;
  const TeamRowClicked& c = _teamRowClicked;
  TeamDetailsModel model;
  model.IsPublicTeam = c.IsPublicTeam;
  model.TeamName = c.teamName;
  model.MinLevel = c.minLevel;
  model.MembersCount = c.membersCount;
  model.TeamID = c.TeamID;
  model.AvatarID = c.AvatarID;
  model.Description = c.Description;
  model.WeeklyHelps = c.WeeklyHelps.empty() ? "0" : c.WeeklyHelps;
  model.Score = c.Score;
  model.IsJoinButtonPending = c.IsJoinButtonPending;
  model.IsJoinButtonNotActive = c.IsJoinButtonDeActivated;
  popup->UpdateController(model);
  // Worked out once, outside the loop, because all members listed belong to the same team and
  // share its badge.
  const TeamBadgeModel badge = BadgeOfText(*_teamAvatarsConfig, c.AvatarID);
  std::vector<TeamUserEntityModel> rows;
  // A reply without a member list still updates the team's details; the list simply stays empty.
  if (reply.members) {
    for (const TeamMember& member : *reply.members) {
      // A member is dropped only when both the id and the username are empty; one of them is
      // enough to be listed.
      if (member.user.userId.empty() && member.user.username.empty()) {
        app::LogHelper::WriteWarning("[TeamDetailsManager]: a member without a user is left out.");
        continue;
      }
      rows.push_back(TeamUserEntityModel{LevelText(member.user.metadata.level),
                                         NickName(_badWordsFilterManager, *_teamConfig, member.user.displayName),
                                         member.user.avatarUrl, member.user.userId == c.AdminID, badge.AvatarBackground,
                                         badge.AvatarIcon});
    }
  }
  // Highest level first. The sort is stable, so members of equal level keep the order of the
  // reply: levels 12, 40, 12 become 40 and then the two 12s as they came. INT_MIN is the value
  // given to text that does not parse.
  std::stable_sort(rows.begin(), rows.end(), [](const TeamUserEntityModel& a, const TeamUserEntityModel& b) {
    return ParseLevel(a.Level, INT_MIN) > ParseLevel(b.Level, INT_MIN);
  });
  // Must follow the sort, because the popup numbers the rows by their position in this list.
  popup->MakeUserEntities(rows);
  _teamLoadingManager->FinishScreenLoading();
}

void TeamDetailsManager::OnJoinButtonPressed(const std::string& teamId, TeamDetailsPopUpController& popup) {
  // The reply can come after the popup has been destroyed, so the callbacks keep a Ref instead of
  // the reference passed in.
  const engine::Ref<TeamDetailsPopUpController> popupRef(&popup);
  async::Forget(_joinTeamNetwork->JoinTeam(
      teamId,
      _guard([this, popupRef](const TeamDataResponse&) {
        _teamGeneralData->WasTeamBadgeEmptyActive = false;
        _teamPanelController->SetActivePreJoinPanel(false, _teamConfig->defaultPreJoinTeamTab);
        _teamPanelController->SetActivePostJoinPanel(true, _teamConfig->defaultPostJoinTeamTab);
        if (TeamDetailsPopUpController* open = popupRef.Get()) open->ClosePopup();
        // For a private team, success means a request that waits for the admin. It returns before
        // TeamJoined is fired, since the player is not a member yet.
        if (!_isTeamPublic) {
          _signalBus->Fire(PrivateTeamRequested{});
          _uiMessageManager->Show(ui::UIMessage::ShowGroupWaitForAdminToAcceptJoinRequest);
          return;
        }
        _uiMessageManager->Show(ui::UIMessage::ShowGroupJoined, _teamName, nullptr);
        TeamJoined joined;
        joined.AvatarID = _teamAvatarsConfig->FromServerText(_avatarID);
        joined.TeamName = _teamName;
        // Can be a constant because private teams have already returned above.
        joined.IsTeamPublic = true;
        joined.TeamMinLevelEntry = 0;
        _signalBus->Fire(joined);
      }),
      _guard([this, popupRef](JoinTeamErrorResponse error) {
        if (TeamDetailsPopUpController* open = popupRef.Get()) open->ClosePopup();
        switch (error) {
          case JoinTeamErrorResponse::PlayerHasTeam:
          case JoinTeamErrorResponse::AlreadyHaveATeam:
            _uiMessageManager->Show(ui::UIMessage::ShowGroupUserJoinedToAnotherTeam);
            break;
          case JoinTeamErrorResponse::TeamMembersCountReachedMaxCap:
            _uiMessageManager->Show(ui::UIMessage::ShowGroupJoinMaxCapacityLimit);
            break;
          case JoinTeamErrorResponse::LevelNotSatisfied:
            _uiMessageManager->Show(ui::UIMessage::ShowGroupJoinLevelLimit, _teamRowClicked.minLevel);
            break;
          // Arrives through the error callback but is no failure: the request was sent. It
          // therefore shows the same message and fires the same signal as the private branch of
          // the success path, and also reloads the current tab state.
          case JoinTeamErrorResponse::PrivateGroupRequestSent:
            _uiMessageManager->Show(ui::UIMessage::ShowGroupWaitForAdminToAcceptJoinRequest);
            _stateMachine->ReloadCurrentState();
            _signalBus->Fire(PrivateTeamRequested{});
            break;
          // Catches every code not named above, so a failed join never ends without a message.
          default:
            _uiMessageManager->Show(ui::UIMessage::ShowGroupJoinFailed);
            break;
        }
      })));
}

// Works in two steps: the confirmation is shown first, and the request goes out only when its
// callback runs. The id is captured by value because the reference may no longer be valid by then.
void TeamDetailsManager::OnReportButtonPressed(const std::string& teamId, TeamDetailsPopUpController& popup) {
  const engine::Ref<TeamDetailsPopUpController> popupRef(&popup);
  auto confirm = _guard([this, teamId, popupRef] {
    async::Forget(_reportTeamNetwork->ReportTeam(
        teamId,
        _guard([this, popupRef](const std::string& id) {
          // The opener's callback is optional, and calling an empty std::function would throw.
          if (_onTeamReported) _onTeamReported(id);
          if (TeamDetailsPopUpController* open = popupRef.Get()) open->ClosePopup();
          _uiMessageManager->Show(ui::UIMessage::ShowGroupNameReportSuccessful);
        }),
        [messages = _uiMessageManager](ReportTeamErrorResponse) { messages->Show(ui::UIMessage::ShowFailedToReportTeam); }));
  });
  _uiMessageManager->Show(ui::UIMessage::ShowTeamReportConfirmation, nullptr, std::function<void()>(confirm));
}

}  // namespace tilvane::teams
