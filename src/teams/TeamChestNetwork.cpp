/*
 * Builds the chest leaderboard by joining two server replies: the chest totals with each
 * contributor's keys, and the team's member list. FetchTeamChestData reads the first reply and
 * hands it with both callbacks to CompletePlayersList, which asks for the members and makes one
 * entry per member. The leader's id comes from a third, independent request and stays in
 * _teamLeaderId between fetches. Pushing keys is a separate path that shares only the event number
 * with the fetch.
 */
#include "teams/TeamChestNetwork.h"

#include <memory>

#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "storage/TeamData.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/state/ITeamLoadingOverlay.h"

namespace tilvane::teams {

void TeamChestNetwork::Inject(di::Injector& in) {
  in(_nakamaRequestSender).Optional(_prefs).Optional(_serverData).Optional(_badWordsFilterManager).Optional(_loadingOverlay);
}

// Without prefs or team data the number is 0, and requests are still sent with it.
int TeamChestNetwork::LiveOpNumber() const {
  return _prefs && _prefs->TeamData ? _prefs->TeamData->TeamChestLiveEventClientData().lastEventNumber : 0;
}

FetchTeamChestDataPayloadDTO TeamChestNetwork::GetFetchPayload() const { return {LiveOpNumber()}; }

void TeamChestNetwork::StartLoading() {
  if (_loadingOverlay) _loadingOverlay->StartLoading(false, false, 0.0f, false, false);
}

void TeamChestNetwork::StopLoading() {
  if (_loadingOverlay) _loadingOverlay->FinishLoading(false);
}

// The returned task is already complete, so awaiting it does not wait for the reply; only the
// callbacks tell the result.
async::Task<> TeamChestNetwork::FetchTeamChestData(std::function<void()> onFailure,
                                                   std::function<void(TeamChestDataResponseDTO)> onSuccess,
                                                   bool showLoading) {
  // The overlay hooks go with this first request only; the member request that follows carries
  // none.
  Loading start = showLoading ? Loading(Guarded([this] { StartLoading(); })) : Loading{};
  Loading stop = showLoading ? Loading(Guarded([this] { StopLoading(); })) : Loading{};
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      GetFetchPayload(), TeamRPCIDs::GetTeamChestData, Guarded([onFailure](ErrorCode) {
        if (onFailure) onFailure();
      }),
      Guarded([this, onFailure, onSuccess](const backend::RpcResult& reply) {
        auto response = ReadReply<FetchTeamChestDataResponseDTO>(TeamRPCIDs::GetTeamChestData, reply.Payload);
        if (!response) {
          if (onFailure) onFailure();
          return;
        }
        CompletePlayersList(std::move(*response), onSuccess, onFailure);
      }),
      std::move(start), std::move(stop)));
  return async::CompletedTask();
}

void TeamChestNetwork::CompletePlayersList(FetchTeamChestDataResponseDTO responseDto,
                                           std::function<void(TeamChestDataResponseDTO)> onSuccess,
                                           std::function<void()> onFail) {
  // Started before responseDto is moved from below, since it reads teamId. Its answer may come
  // after the entries are built; they are then marked with the id known from before, if there is
  // one.
  GetLeader(responseDto.teamId);
  // The answer handler may run after this function has returned, so it shares ownership of the
  // reply.
  auto reply = std::make_shared<FetchTeamChestDataResponseDTO>(std::move(responseDto));
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      TeamMembersDTO{reply->teamId}, TeamRPCIDs::GetTeamMembersRPCID, Guarded([onFail](ErrorCode) {
        if (onFail) onFail();
      }),
      Guarded([this, reply, onSuccess, onFail](const backend::RpcResult& result) {
        auto members = ReadReply<TeamMembersResponseDTO>(TeamRPCIDs::GetTeamMembersRPCID, result.Payload);
        // A missing list is a failure, while an empty one succeeds with no users.
        if (!members || !members->members) {
          if (onFail) onFail();
          return;
        }
        TeamChestDataResponseDTO completed;
        completed.totalMedals = reply->totalMedals;
        completed.teamAvatar = reply->teamAvatar;
        completed.teamName = reply->teamName;
        completed.teamId = reply->teamId;
        for (TeamMember& member : *members->members) {
          // The name must be filtered before the entry is built, because
          // CreateMetaDataForTeamMember copies it into the JSON text.
          if (_badWordsFilterManager)
            member.user.displayName = _badWordsFilterManager->FindBadWordAndReplaceWithStar(member.user.displayName);
          // Ranking text "0" gives 0, not -1, so the comparer treats every member as placed and
          // orders them by keys, then update time.
          TeamChestLeaderboardUserData entry(CheckIsOwner(member), "0", "0", member.user.username,
                                             CreateMetaDataForTeamMember(member), member.user.userId, 0);
          // The first record with the member's id wins: one with 7 medals turns the starting "0"
          // into "7". Records without an id are skipped so that they can't match a member whose id
          // is empty. The player's own record is reported here, before onSuccess runs.
          for (const TeamChestUserData& record : reply->users) {
            if (record.userId.empty() || record.userId != member.user.userId) continue;
            if (entry.IsOwnerRecord && OnOwnRecordFetched) OnOwnRecordFetched(record);
            entry.MedalAmount = std::to_string(record.medals);
            entry.SubmissionDateTime = record.updateTime;
            break;
          }
          FindLeaderLeader(entry);
          completed.users.push_back(std::move(entry));
        }
        if (onSuccess) onSuccess(std::move(completed));
      }),
      {}, {}));
}

// An error, an unreadable reply or a team without a leader id leaves the id learned earlier in
// place.
void TeamChestNetwork::GetLeader(const std::string& teamId) {
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      GetTeamDataDTO{teamId}, TeamRPCIDs::GetTeamDataRPCID, [](ErrorCode) {},
      Guarded([this](const backend::RpcResult& reply) {
        auto team = ReadReply<TeamDataResponse>(TeamRPCIDs::GetTeamDataRPCID, reply.Payload);
        if (team && team->team.leader && !team->team.leader->userId.empty()) _teamLeaderId = team->team.leader->userId;
      }),
      {}, {}));
}

bool TeamChestNetwork::CheckIsOwner(const TeamMember& teamMember) const {
  if (!_serverData || !_serverData->Session) return false;
  return _serverData->Session->UserId == teamMember.user.userId;
}

std::string TeamChestNetwork::CreateMetaDataForTeamMember(const TeamMember& teamMember) {
  return storage::ToJsonText(TeamChestRecordMetaData{false, teamMember.user.displayName, teamMember.user.avatarUrl});
}

// Reads the metadata text back, sets the flag and writes it again, so it must run after the
// metadata is created. The empty check keeps an unknown leader from matching a member without an
// id.
void TeamChestNetwork::FindLeaderLeader(TeamChestLeaderboardUserData& member) const {
  if (_teamLeaderId.empty() || _teamLeaderId != member.Id) return;
  TeamChestRecordMetaData metaData =
      storage::FromJsonText<TeamChestRecordMetaData>(member.Metadata).value_or(TeamChestRecordMetaData{});
  metaData.isLeader = true;
  member.Metadata = storage::ToJsonText(metaData);
}

void TeamChestNetwork::UpdateTeamChestData(int cachedKeys, std::optional<int> claimedChestId,
                                           std::function<void()> onSuccess, std::function<void()> onFailure) {
  auto failed = Guarded([onFailure](ErrorCode) {
    if (onFailure) onFailure();
  });
  auto succeeded = Guarded([onSuccess](const backend::RpcResult&) {
    if (onSuccess) onSuccess();
  });
  const std::string id = std::to_string(LiveOpNumber());
  // The optional is tested, not its value, so chest 0 is a claim too. For event 12, 3 keys and
  // chest 2 the payload is "12", 3, 0, 2; without a claim it ends after the 0.
  if (claimedChestId) {
    async::Forget(_nakamaRequestSender->ImplicitPayloadSend(SubmitTeamChestScoreDTO{id, cachedKeys, 0, *claimedChestId},
                                                            TeamRPCIDs::UpdateTeamChest, failed, succeeded));
  } else {
    async::Forget(_nakamaRequestSender->ImplicitPayloadSend(SubmitTeamChestScoreChestLessDTO{id, cachedKeys, 0},
                                                            TeamRPCIDs::UpdateTeamChest, failed, succeeded));
  }
}

}  // namespace tilvane::teams
