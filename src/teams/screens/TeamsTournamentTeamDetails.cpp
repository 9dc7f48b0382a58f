/*
 * Opens a team's details in a chain of asynchronous requests: OpenRandomTeam or OpenTeam raises
 * the loading overlay and gets a team, OpenDetails fetches its members, and the reply creates the
 * popup and fills its rows. The flag fromStandings travels along the chain and decides the join
 * button's state and what follows a join. The overlay is raised only by the two entry methods, so
 * each way out of the chain has to lower it through FinishLoading.
 */
#include "teams/screens/TeamsTournamentTeamDetails.h"

#include <algorithm>
#include <climits>

#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "server/ILoadingOverlay.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/requests/GetAnyTeamInfoNetwork.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/network/requests/JoinTeamNetwork.h"
#include "teams/network/requests/RandomJoinTeamNetwork.h"
#include "teams/screens/MyTeamManager.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamRequestPorts.h"
#include "teams/screens/TeamText.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

void TeamsTournamentTeamDetails::Inject(di::Injector& in) {
  in(_detailsFactory)(_teamAvatarsConfig)(_teamConfig);
  // These may be unbound, so the methods below test each pointer before use, while the three
  // injected above are used unchecked.
  in.Optional(_randomJoinTeamNetwork)
      .Optional(_getTeamMembers)
      .Optional(_joinTeamNetwork)
      .Optional(_reportTeamNetwork)
      .Optional(_getAnyTeamInfoNetwork)
      .Optional(_teamPanelManager)
      .Optional(_teamGeneralData)
      .Optional(_badWordsFilterManager)
      .Optional(_messages)
      .Optional(_loadingOverlay);
}

// Missing data gets defaults: with no metaData the minimum level is "0" and the score is empty,
// and the score is also empty when metaData holds none.
TeamDetailsModel TeamsTournamentTeamDetails::DetailsModel(const Team& team, bool isJoinButtonNotActive) {
  TeamDetailsModel model;
  model.IsPublicTeam = team.open;
  model.TeamName = team.name;
  model.MinLevel = std::to_string(team.metaData ? team.metaData->minLevelToJoin : 0);
  model.MembersCount = team.edgeCount;
  model.TeamID = team.id;
  // The creator stands in when the team carries no leader.
  model.AdminID = team.leader ? team.leader->userId : team.creatorId;
  model.AvatarID = team.avatarUrl;
  model.Description = team.description;
  model.Score = team.metaData && team.metaData->score ? *team.metaData->score : "";
  model.IsJoinButtonPending = team.hasRequested;
  model.IsJoinButtonNotActive = isJoinButtonNotActive;
  return model;
}

std::vector<TeamUserEntityModel> TeamsTournamentTeamDetails::MemberModels(const Team& team,
                                                                          const TeamMembersResponseDTO& reply) const {
  // Worked out once from the team's avatar, since every member row shows the same badge.
  const TeamBadgeModel badge = BadgeOfText(*_teamAvatarsConfig, team.avatarUrl);
  std::vector<TeamUserEntityModel> rows;
  if (reply.members) {
    for (const TeamMember& member : *reply.members) {
      // There is no fallback to the creator here: without a leader no row is marked as admin.
      const bool isAdmin = team.leader && member.user.userId == team.leader->userId;
      rows.push_back(TeamUserEntityModel{LevelText(member.user.metadata.level),
                                         NickName(_badWordsFilterManager, *_teamConfig, member.user.displayName),
                                         member.user.avatarUrl, isAdmin, badge.AvatarBackground, badge.AvatarIcon});
    }
  }
  // By the number, not by the text: "9" must not come before "25" or "10".
  std::stable_sort(rows.begin(), rows.end(), [](const TeamUserEntityModel& a, const TeamUserEntityModel& b) {
    // INT_MIN puts a level that can't be parsed below every number, so "9", "-", "25" is listed as
    // "25", "9", "-". The stable sort keeps members of equal level in the order of the reply.
    return ParseLevel(a.Level, INT_MIN) > ParseLevel(b.Level, INT_MIN);
  });
  return rows;
}

void TeamsTournamentTeamDetails::FinishLoading() {
  if (_loadingOverlay) _loadingOverlay->FinishLoading(true);
}

// Shared by the failures of the random search and of the members request; onOpened is not run on
// this path.
void TeamsTournamentTeamDetails::OnOpenTeamDetailsPopupFailed() {
  if (_messages) _messages->Show(ui::UIMessage::ShowFailedToFetchTeamMembers);
  FinishLoading();
}

void TeamsTournamentTeamDetails::OpenRandomTeam(std::function<void()> onOpened) {
  if (_loadingOverlay) _loadingOverlay->StartLoading(false, false, 0.0f, true, false);
  if (!_randomJoinTeamNetwork) {
    OnOpenTeamDetailsPopupFailed();
    return;
  }
  async::Forget(_randomJoinTeamNetwork->GetRandomTeam(
      _guard([this, onOpened](const Team& team) { OpenDetails(team, false, onOpened); }),
      _guard([this] { OnOpenTeamDetailsPopupFailed(); })));
}

void TeamsTournamentTeamDetails::OpenTeam(const std::string& teamId, const std::string& teamName) {
  if (teamId.empty()) return;
  if (_loadingOverlay) _loadingOverlay->StartLoading(false, false, 0.0f, true, false);
  if (!_getAnyTeamInfoNetwork) {
    FinishLoading();
    return;
  }
  // Passes true for fromStandings and no onOpened, which OpenDetails therefore tests before
  // calling.
  async::Forget(_getAnyTeamInfoNetwork->GetTeamInfo(
      _guard([this](const TeamDataResponse& reply) { OpenDetails(reply.team, true, nullptr); }),
      _guard([this](ErrorCode) { FinishLoading(); }), teamId, teamName));
}

// Expects the overlay to be up already and lowers it on success and on failure.
void TeamsTournamentTeamDetails::OpenDetails(const Team& team, bool fromStandings, std::function<void()> onOpened) {
  if (!_getTeamMembers) {
    OnOpenTeamDetailsPopupFailed();
    return;
  }
  TeamMembersDTO dto;
  dto.teamId = team.id;
  // The callback holds its own copy of team, because the reference passed in may be gone when the
  // members arrive.
  async::Forget(_getTeamMembers->GetTeamMembers(
      std::move(dto),
      _guard([this, team, fromStandings, onOpened](const TeamMembersResponseDTO& reply) {
        FinishLoading();
        // Either sign of membership counts. Without general data the player is taken to have no
        // team, so the join button stays active; a random team's button stays active whatever this
        // value is, because fromStandings is false.
        const bool hasTeam = _teamGeneralData && (_teamGeneralData->CurrentTeam() || _teamGeneralData->IsInTeam());
        TeamDetailsPopUpController* popup = _detailsFactory->Create(
            DetailsModel(team, fromStandings && hasTeam), std::function<void()>(),
            DetailsTeamAction(_guard([this, fromStandings](const std::string& id, TeamDetailsPopUpController& p) {
              OnJoinButtonClicked(id, p, fromStandings);
            })),
            DetailsTeamAction(
                _guard([this](const std::string& id, TeamDetailsPopUpController& p) { OnReportButtonClicked(id, p); })));
        if (popup) popup->MakeUserEntities(MemberModels(team, reply));
        if (onOpened) onOpened();
      }),
      _guard([this](GetTeamMembersErrorRespone) { OnOpenTeamDetailsPopupFailed(); }), nullptr, nullptr));
}

void TeamsTournamentTeamDetails::OnJoinButtonClicked(const std::string& teamId, TeamDetailsPopUpController& popup,
                                                     bool fromStandings) {
  if (!_joinTeamNetwork) return;
  // The player may close the popup before the answer comes, so the callbacks hold a Ref and look
  // it up again rather than keep the raw reference.
  const engine::Ref<TeamDetailsPopUpController> popupRef(&popup);
  async::Forget(_joinTeamNetwork->JoinTeam(
      teamId,
      _guard([this, popupRef, fromStandings](const TeamDataResponse& reply) {
        if (TeamDetailsPopUpController* open = popupRef.Get()) open->ClosePopup();
        if (_messages) {
          // For a team that is not open, success means only that the request was sent, so the
          // message speaks of waiting for the admin.
          if (!reply.team.open)
            _messages->Show(ui::UIMessage::ShowGroupWaitForAdminToAcceptJoinRequest);
          else
            _messages->Show(ui::UIMessage::ShowGroupJoined, reply.team.name, std::function<void()>());
        }
        if (!fromStandings && _teamPanelManager) _teamPanelManager->CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None);
      }),
      [popupRef](JoinTeamErrorResponse) {
        // Needs no guard, as it touches only the captured Ref and no member of this object.
        if (TeamDetailsPopUpController* open = popupRef.Get()) open->ClosePopup();
      }));
}

void TeamsTournamentTeamDetails::OnReportButtonClicked(const std::string& teamId, TeamDetailsPopUpController& popup) {
  if (!_messages || !_reportTeamNetwork) return;
  const engine::Ref<TeamDetailsPopUpController> popupRef(&popup);
  // Runs only after the player confirms, when this method has long returned, so it keeps copies of
  // the id and the Ref. The null checks above cover the nested callbacks too, which use _messages
  // without testing it.
  auto confirm = _guard([this, teamId, popupRef] {
    async::Forget(_reportTeamNetwork->ReportTeam(
        teamId,
        _guard([this, popupRef](const std::string&) {
          _messages->Show(ui::UIMessage::ShowGroupNameReportSuccessful);
          if (TeamDetailsPopUpController* open = popupRef.Get()) open->ClosePopup();
        }),
        _guard([this](ReportTeamErrorResponse) { _messages->Show(ui::UIMessage::ShowFailedToReportTeam); })));
  });
  // Its first button (yes) runs the second callback.
  _messages->Show(ui::UIMessage::ShowTeamReportConfirmation, std::function<void()>(), std::function<void()>(confirm));
}

}  // namespace tilvane::teams
