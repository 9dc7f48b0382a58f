/*
 * Turns stored leaderboard records into the rating page's rows and fetches a team's details when a
 * row is pressed. Each list passes through the same steps: records become info structs, these
 * become row models, and the models become row objects that replace the old ones in the view's
 * container. The first successful entry fills the page and later ones keep it, until a reported
 * team forces a refill. The fetched details leave as a signal that carries a report callback, and
 * that callback leads back into InitPage.
 */
#include "teams/screens/RatingTabManager.h"

#include <algorithm>
#include <charconv>

#include "app/services/LogHelper.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/di/Injector.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "teams/TeamLeaderboardRecords.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/TeamTopTeamsTournamentHandler.h"
#include "teams/network/requests/GetAnyTeamInfoNetwork.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/screens/RatingTabController.h"
#include "teams/state/ITeamLoadingOverlay.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamSignals.h"
#include "teams/state/TeamStorageManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {
namespace {

// The whole text must be one number that fits an int: "120" gives 120, while an empty text, "12a"
// or an overflowing value gives 0.
int Score(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void ClearChildren(engine::Transform& container) {
  for (engine::Transform* child : container.Children()) engine::Destroy(child->gameObject());
}

}  // namespace

void RatingTabManager::Inject(di::Injector& in) {
  // The view and the state machine are required and used without a null check. All the others may
  // be missing, and each use has to allow for that.
  in(_view)(_stateMachine);
  in.Optional(_avatars)
      .Optional(_teamConfig)
      .Optional(_teamStorageManager)
      .Optional(_signalBus)
      .Optional(_tournamentsData)
      .Optional(_topPlayers)
      .Optional(_topTeams)
      .Optional(_topTeamsHandler)
      .Optional(_getAnyTeamInfoNetwork)
      .Optional(_loadingOverlay)
      .Optional(_uiMessageManager)
      .Optional(_nakamaUtils)
      .Optional(_teamGeneralData)
      .Optional(_teamRows)
      .Optional(_userRows);
}

void RatingTabManager::OnTargetStateReached() {
  // Subscribes before InitPage because that call may leave the state again; an exit during it then
  // finds both ids and can remove the handlers.
  if (!_playersClicked) _playersClicked = _view->PlayersRatingTabButtonClicked().Add([this] { OnPlayersRatingTabButtonClicked(); });
  if (!_teamsClicked) _teamsClicked = _view->TeamsRatingTabButtonClicked().Add([this] { OnTeamsRatingTabButtonClicked(); });
  InitPage(false, "");
}

void RatingTabManager::OnStateExitedReached() {
  if (_playersClicked) _view->PlayersRatingTabButtonClicked().Remove(_playersClicked);
  if (_teamsClicked) _view->TeamsRatingTabButtonClicked().Remove(_teamsClicked);
  _playersClicked = _teamsClicked = 0;
}

void RatingTabManager::InitPage(bool initializeAgainForReport, const std::string& reportedTeamId) {
  // Both boards must be there and fetched; one alone is not enough to show the page.
  const bool fetched = _topPlayers && _topTeams && _topPlayers->IsLeaderboardDataFetched && _topTeams->IsLeaderboardDataFetched;
  if (!fetched) {
    if (_uiMessageManager) _uiMessageManager->Show(ui::UIMessage::ShowFailedToFetchLeaderboard);
    app::LogHelper::WriteLog(NotFetchedLog);
    // Asks both boards to initialise anew and leaves the page. _isControllerInitialized is not set
    // on this path, so a page that was never filled gets another try on the next entry.
    if (_topPlayers) _topPlayers->InitializeData({});
    if (_topTeams) _topTeams->InitializeData({});
    _stateMachine->GoToPreviousState();
    return;
  }
  if (_isControllerInitialized && !initializeAgainForReport) return;
  // Empty on a normal entry, which switches off the report steps in both Translate methods.
  const std::string extra = initializeAgainForReport ? reportedTeamId : std::string();
  CreateRatingPlayerEntities(TranslatePlayersRatingInfo(extra));
  CreateRatingTeamEntities(TranslateTeamsRatingInfo(extra));
  // Only the first fill picks a list. After a report the player stays on the list that was open.
  if (!initializeAgainForReport) _view->ActivateTeamRatingsTab();
  _isControllerInitialized = true;
}

std::vector<PlayerRatingInfo> RatingTabManager::TranslatePlayersRatingInfo(const std::string& extra) {
  std::vector<PlayerRatingInfo> infos;
  if (!_tournamentsData || !_topPlayers) return infos;
  for (const live_events::LeaderboardUserData& record : _tournamentsData->TeamTopPlayersLeaderboardTopPlayerRecords) {
    const TeamTopPlayersLeaderboardMetaData meta = _topPlayers->GetTeamTopPlayersLeaderboardMetaData(record.Metadata);
    PlayerRatingTeamInfo team{meta.teamName, meta.teamAvatarId, meta.teamId};
    // The ban list is consulted only once it has been read; until then teams are shown as the
    // records give them.
    if (_topTeamsHandler && _topTeamsHandler->IsBannedUsersRead()) {
      // Adds the reported team at the first record that belongs to it, and the Contains test keeps
      // later records from adding it again. It has to come before the check below, so that this
      // very record loses its team too. The list is changed as a copy and set back whole.
      if (!extra.empty() && extra == meta.teamId && !_topTeamsHandler->Banned().Contains(extra)) {
        live_events::BannedUsers banned = _topTeamsHandler->Banned();
        banned.bannedUsersIds.push_back(extra);
        _topTeamsHandler->SetBannedUsers(std::move(banned));
      }
      // Only the team is blanked. The player keeps the place on the board, so no rank shifts, and
      // the empty team id makes a press on the row do nothing.
      if (_topTeamsHandler->Banned().Contains(meta.teamId)) team = {};
    }
    infos.push_back({{meta.displayName, record.Id, meta.userAvatar, meta.level, record.UserName}, team, Score(record.MedalAmount)});
  }
  return infos;
}

std::vector<TeamRatingInfo> RatingTabManager::TranslateTeamsRatingInfo(const std::string& extra) {
  std::vector<TeamRatingInfo> infos;
  if (!_tournamentsData || !_topTeams) return infos;
  auto& stored = _tournamentsData->TeamTopTeamsLeaderboardTopPlayerRecords;
  // Erases from the stored records themselves, through the reference above, so the team stays gone
  // in later fills from the same data. Ranks follow positions: with the third team removed, the
  // former fourth becomes third.
  if (!extra.empty()) {
    const auto found = std::find_if(stored.begin(), stored.end(), [&](const auto& r) { return r.Id == extra; });
    if (found != stored.end()) {
      stored.erase(found);
      if (_teamStorageManager) _teamStorageManager->AddBannedTeam(extra);
    }
  }
  for (const live_events::LeaderboardUserData& record : stored) {
    const TeamTopTeamsLeaderboardMetaData meta = _topTeams->GetTeamTopTeamsLeaderboardMetaData(record.Metadata);
    infos.push_back({{meta.teamName, meta.teamAvatarId, meta.memberCount, meta.teamId}, Score(record.MedalAmount)});
  }
  return infos;
}

void RatingTabManager::CreateRatingPlayerEntities(const std::vector<PlayerRatingInfo>& infos) {
  _playerRatingEntityModels.clear();
  // An empty own name must match nobody; without the test below, each record with an empty user
  // name would be marked as the player's own.
  const std::string own = _nakamaUtils ? _nakamaUtils->GetNakamaUserName() : std::string();
  for (const PlayerRatingInfo& info : infos)
    _playerRatingEntityModels.push_back({std::to_string(info.PlayerInfo.Level), info.PlayerInfo.Name, info.TeamInfo.AvatarId,
                                         std::to_string(info.TotalCup), info.TeamInfo.TeamName, info.TeamInfo.TeamId,
                                         !own.empty() && info.PlayerInfo.UserName == own, info.PlayerInfo.Avatar});
  CreatePlayerRows();
}

void RatingTabManager::CreateRatingTeamEntities(const std::vector<TeamRatingInfo>& infos) {
  _teamRatingEntityModels.clear();
  const int max = _teamConfig ? _teamConfig->MaxTeamMemberCount() : 0;
  // With no team data the reference binds to an empty optional, which lives as long as the
  // reference does. No row is then marked as the own team.
  const auto& current = _teamGeneralData ? _teamGeneralData->CurrentTeam() : std::optional<Team>{};
  for (const TeamRatingInfo& info : infos)
    _teamRatingEntityModels.push_back({info.TeamInfo.TeamId, info.TeamInfo.TeamName, info.Score,
                                       std::to_string(info.TeamInfo.MembersCount) + "/" + std::to_string(max),
                                       info.TeamInfo.AvatarId, current && current->id == info.TeamInfo.TeamId});
  CreateTeamRows();
}

void RatingTabManager::CreateTeamRows() {
  engine::Transform& container = _view->GetTeamsRatingContainer();
  // The old rows go before the factory check, so without a factory the list is emptied and not
  // left with outdated rows.
  ClearChildren(container);
  if (!_teamRows) return;
  for (std::size_t i = 0; i < _teamRatingEntityModels.size(); ++i) {
    const TeamRatingEntityModel& model = _teamRatingEntityModels[i];
    // Id and name are copied into the callback because a refill clears the model vector; a
    // captured reference to the model would then dangle.
    auto onClick = _guard([this, id = model.TeamID, name = model.TeamName] {
      GetTeamDetailsModel(id, name, [this](TeamDetailsModel details) { OnEntityClicked(details); },
                          [messages = _uiMessageManager] {
                            if (messages) messages->Show(ui::UIMessage::ShowTeamDetailsFetchErrorInLeaderboard);
                          });
    });
    // The rank is the position in the list plus one: the first record gets 1. Scores are not
    // compared here, so the order of the stored records decides.
    RatingTeamEntityController* row = _teamRows->Create(model, static_cast<int>(i) + 1, onClick);
    row->transform().SetParent(&container, false);
  }
}

void RatingTabManager::CreatePlayerRows() {
  engine::Transform& container = _view->GetPlayersRatingContainer();
  ClearChildren(container);
  if (!_userRows) return;
  for (std::size_t i = 0; i < _playerRatingEntityModels.size(); ++i) {
    const PlayerRatingEntityModel& model = _playerRatingEntityModels[i];
    auto onClick = _guard([this, id = model.TeamId, name = model.TeamName] {
      // Players without a team, and those whose team was blanked as banned, end here before the
      // loading overlay starts.
      if (id.empty()) return;
      GetTeamDetailsModel(id, name, [this](TeamDetailsModel details) { OnEntityClicked(details); },
                          [messages = _uiMessageManager] {
                            if (messages) messages->Show(ui::UIMessage::ShowTeamDetailsFetchErrorInLeaderboard);
                          });
    });
    RatingUserEntityController* row = _userRows->Create(model, static_cast<int>(i) + 1, onClick);
    row->transform().SetParent(&container, false);
  }
}

void RatingTabManager::OnPlayersRatingTabButtonClicked() { _view->ActivatePlayerRatingsTab(); }
void RatingTabManager::OnTeamsRatingTabButtonClicked() { _view->ActivateTeamRatingsTab(); }

void RatingTabManager::GetTeamDetailsModel(const std::string& teamId, const std::string& teamName,
                                           std::function<void(TeamDetailsModel)> onSuccess,
                                           std::function<void()> onFail) {
  if (_loadingOverlay) _loadingOverlay->StartLoading(false, false, 0.0f, true, false);
  // Holds the overlay pointer and onFail by value, since the reply can come after this method has
  // returned. The missing-network case and a failed request share it, so both close the overlay
  // before they report the failure.
  auto failed = [loading = _loadingOverlay, onFail] {
    if (loading) loading->FinishLoading(true);
    if (onFail) onFail();
  };
  if (!_getAnyTeamInfoNetwork) {
    failed();
    return;
  }
  // Read when the request starts, so the details model reflects the membership at the press and
  // not at the reply.
  const bool inTeam = _teamGeneralData && _teamGeneralData->IsInTeam();
  async::Forget(_getAnyTeamInfoNetwork->GetTeamInfo(
      _guard([onSuccess, inTeam](TeamDataResponse reply) {
        TeamDetailsModel model = TeamDetailsModelOf(reply.team, inTeam);
        if (onSuccess) onSuccess(std::move(model));
      }),
      [failed](ErrorCode) { failed(); }, teamId, teamName));
}

void RatingTabManager::OnEntityClicked(const TeamDetailsModel& model) {
  if (!_signalBus) return;
  TeamRowClicked clicked;
  clicked.TeamID = model.TeamID;
  clicked.AdminID = model.AdminID;
  clicked.IsPublicTeam = model.IsPublicTeam;
  clicked.teamName = model.TeamName;
  clicked.Description = model.Description;
  clicked.minLevel = model.MinLevel;
  clicked.membersCount = model.MembersCount;
  clicked.Score = model.Score;
  clicked.AvatarID = model.AvatarID;
  clicked.IsJoinButtonPending = model.IsJoinButtonPending;
  clicked.IsJoinButtonDeActivated = model.IsJoinButtonNotActive;
  // The callback travels inside the signal, so a receiver can report the team without knowing this
  // class.
  clicked.OnTeamReported = _guard([this](const std::string& teamId) { OnTeamReported(teamId); });
  _signalBus->Fire(clicked);
}

void RatingTabManager::OnTeamReported(const std::string& reportedTeamId) {
  // The refill comes first, so the lists are dealt with before the overlay is told to finish.
  InitPage(true, reportedTeamId);
  if (_loadingOverlay) _loadingOverlay->FinishLoading(false);
}

}  // namespace tilvane::teams
