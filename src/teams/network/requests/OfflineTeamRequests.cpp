/*
 * Stands in for the team requests by running the callbacks and raising the events directly. The
 * create and join doubles first call the caller back and then raise their event; the joined-team
 * double listens to both events and builds its description from them. It needs its injected
 * members before Initialize, and it notices only teams created or joined between Initialize and
 * Dispose.
 */
#include "teams/network/requests/OfflineTeamRequests.h"

#include <cstdint>
#include <stdexcept>

#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"

namespace tilvane::teams {

async::Task<> FakeLeaveTeamNetwork::LeaveTeam(std::function<void()> success,
                                              std::function<void(LeaveTeamErrorResponse)>) {
  // The callback runs first, so code inside it sees the state from before the TeamLeft listeners
  // have run.
  if (success) success();
  _teamLeft.Invoke();
  return async::CompletedTask();
}

async::Task<> FakeJoinTeamNetwork::JoinTeam(std::string teamID, std::function<void(TeamDataResponse)> onSuccess,
                                            std::function<void(JoinTeamErrorResponse)>) {
  if (onSuccess) onSuccess(TeamDataResponse{});
  // The event carries an int, so the range is checked before the cast: "7" raises 7, while
  // "3000000000" raises nothing, although onSuccess has already run by then.
  if (const auto id = DecimalCode(teamID); id && *id >= INT32_MIN && *id <= INT32_MAX)
    _teamJoined.Invoke(static_cast<int>(*id));
  return async::CompletedTask();
}

async::Task<> FakeEditTeamNetwork::EditTeam(TeamDTO, std::function<void(EditTeamErrorResponse)>,
                                            std::function<void()> onSuccess) {
  if (onSuccess) onSuccess();
  return async::CompletedTask();
}

async::Task<> FakeTeamSearcherNetwork::SearchTeam(TeamSearchDTO, std::function<void(TeamSearchResponeDTO)>,
                                                  std::function<void()> onFailure) {
  if (onFailure) onFailure();
  return async::CompletedTask();
}

void FakeRandomJoinTeamNetwork::Inject(di::Injector& in) { in(_joinableTeamsNetwork); }

async::Task<> FakeRandomJoinTeamNetwork::GetRandomTeam(std::function<void(Team)>, std::function<void()>) {
  // The lookup gets empty callbacks, and its own task is handed back, so awaiting this call means
  // awaiting that lookup.
  return _joinableTeamsNetwork->GetJoinableTeams(0, [](RecommendTeamsReponseDTO) {}, [] {});
}

async::Task<> FakeJoinableTeamsNetwork::GetJoinableTeams(std::function<void(std::vector<TeamInfo>)> onSuccess,
                                                         std::function<void()>) {
  static constexpr const char* kPlayers[] = {"Sam", "Nima", "Ali", "Sara", "Dana", "Reza", "Mina", "Omid", "Lara"};
  std::vector<PlayerInfo> players;
  // The bound must not exceed the number of names in kPlayers. Each value follows from the index:
  // i = 7 gives the id "107", the avatar "2" and the level 55.
  for (int i = 0; i < 9; ++i) {
    PlayerInfo player;
    player.Name = kPlayers[i];
    player.UserName = kPlayers[i];
    player.ID = std::to_string(100 + i);
    player.Avatar = std::to_string(i % 5);
    player.Level = 20 + 5 * i;
    players.push_back(player);
  }
  std::vector<TeamInfo> teams;
  // Odd teams are public and even ones closed; team 4, for example, is closed with 4 weekly helps,
  // a score of 40 and the avatar "4". The players must be filled before this loop, since each team
  // copies them and takes the first as its admin.
  for (int i = 1; i <= 11; ++i) {
    TeamInfo team;
    team.TeamName = "Team " + std::to_string(i);
    team.TeamID = std::to_string(i);
    team.AdminID = players.front().ID;
    team.IsTeamPublic = i % 2 == 1;
    team.MinLevelEntry = 20;
    team.WeeklyHelps = i;
    team.Score = 10 * i;
    team.Avatar = std::to_string(i % 5);
    team.UserData = players;
    team.SetDiscription("A sample team.");
    teams.push_back(std::move(team));
  }
  if (onSuccess) onSuccess(std::move(teams));
  return async::CompletedTask();
}

async::Task<> FakeCreateTeamNetwork::CreateTeam(TeamDTO createTeamDTO, std::function<void(CreateTeamErrorRespone)>,
                                                std::function<void()> onSuccess) {
  if (onSuccess) onSuccess();
  // Raised after onSuccess, so a listening FakeJoinedTeamNetwork still holds its earlier
  // description while that callback runs.
  _teamCreated.Invoke(createTeamDTO);
  return async::CompletedTask();
}

void FakeJoinedTeamNetwork::Inject(di::Injector& in) {
  in(_createTeamNetwork)(_joinTeamNetwork)(_joinableTeamsNetwork)(_playerPrefsManager);
}

void FakeJoinedTeamNetwork::Initialize() {
  _onCreated = _createTeamNetwork->TeamCreated().Add([this](TeamDTO team) { OnTeamCreated(team); });
  _onJoined = _joinTeamNetwork->TeamJoined().Add([this](int id) { OnTeamJoined(id); });
}

// An id of 0 stands for no subscription, so a call without Initialize, or a second call, removes
// nothing. The description and the created flag survive.
void FakeJoinedTeamNetwork::Dispose() {
  if (_onCreated) _createTeamNetwork->TeamCreated().Remove(_onCreated);
  if (_onJoined) _joinTeamNetwork->TeamJoined().Remove(_onJoined);
  _onCreated = _onJoined = 0;
}

void FakeJoinedTeamNetwork::OnTeamCreated(const TeamDTO& team) {
  // Nothing sets this back to false, so IsStillInTeam stays true even when a later join replaces
  // the description.
  _isTeamCreated = true;
  PlayerInfo me;
  // Without stored user data the name is empty, and without game data the level below is 0.
  me.UserName = _playerPrefsManager->UserData ? _playerPrefsManager->UserData->Username() : "";
  me.Name = me.UserName;
  me.ID = "0";
  me.Level = _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  CurrentPlayerTeamInfo info;
  info.IsTeamCreatedByPlayer = true;
  info.TeamInfo.TeamName = team.name;
  info.TeamInfo.TeamID = "1";
  info.TeamInfo.AdminID = "0";
  info.TeamInfo.IsTeamPublic = team.open;
  info.TeamInfo.MinLevelEntry = 25;
  info.TeamInfo.WeeklyHelps = 5;
  info.TeamInfo.Score = 1;
  info.TeamInfo.Avatar = team.avatar;
  info.TeamInfo.UserData = {me};
  info.TeamInfo.SetDiscription(team.description);
  _current = std::move(info);
}

void FakeJoinedTeamNetwork::OnTeamJoined(int teamId) {
  const int level = _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  const std::string id = std::to_string(teamId);
  // The lookup may answer after this object is gone. The weak pointer is therefore tested before
  // anything is touched through `this`, and a late reply is dropped.
  async::Forget(_joinableTeamsNetwork->GetJoinableTeams(
      level,
      [this, id, alive = std::weak_ptr<const bool>(_alive)](RecommendTeamsReponseDTO reply) {
        if (!alive.lock()) return;
        for (const Team& team : reply.groups) {
          // The number was turned back into text to compare with the string ids, so an id written
          // as "007" looks for "7". If no team matches, the earlier description stays.
          if (team.id != id) continue;
          CurrentPlayerTeamInfo info;
          info.TeamInfo.TeamName = team.name;
          info.TeamInfo.TeamID = team.id;
          info.TeamInfo.AdminID = team.creatorId;
          info.TeamInfo.IsTeamPublic = team.open;
          // A team without metadata counts as having no minimum level.
          info.TeamInfo.MinLevelEntry = team.metaData ? team.metaData->minLevelToJoin : 0;
          info.TeamInfo.Avatar = team.avatarUrl;
          info.TeamInfo.WeeklyHelps = 5;
          info.TeamInfo.Score = 1;
          info.TeamInfo.SetDiscription("A team of this game.");
          _current = std::move(info);
          return;
        }
      },
      [] {}));
}

async::Task<bool> FakeJoinedTeamNetwork::GetTeamInfo(std::function<void(TeamDataResponse)>,
                                                     std::function<void(ErrorCode)>, bool, Loading, Loading) {
  // This is a plain function and not a coroutine, so the exception leaves the call itself and not
  // a faulted task.
  throw std::logic_error("FakeJoinedTeamNetwork.GetTeamInfo is not built offline");
}

async::Task<bool> FakeJoinedTeamNetwork::IsStillInTeam() { return async::FromResult(_isTeamCreated); }

}  // namespace tilvane::teams
