// The team chest's server calls (application scope). There is no offline double: this is always the real one.
//
// FetchTeamChestData sends "get team chest" with the event number as a JSON number, then completes the reply
// with the team's members: "get team" (for the leader, not awaited; a failure is ignored) and "get team
// members". Members the reply's `users` lists but who left the team are not in the result; members without a
// server record are, with 0 keys and the epoch as their update time. A failed "get team chest", an
// unreadable reply, a failed member list or one without `members` run `onFailure`.
//
// UpdateTeamChestData sends "update team chest" silently with the event number as text, also with 0 keys.
//
// Every call keeps its own callbacks, so overlapping calls never answer each other's callers; an answer
// arriving after this object is gone does nothing. Main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "teams/TeamChestRecords.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class ITeamLoadingOverlay;

class TeamChestNetwork : private TeamRequest {
 public:
  void Inject(di::Injector& in);

  async::Task<> FetchTeamChestData(std::function<void()> onFailure,
                                   std::function<void(TeamChestDataResponseDTO)> onSuccess, bool showLoading);
  void UpdateTeamChestData(int cachedKeys, std::optional<int> claimedChestId, std::function<void()> onSuccess,
                           std::function<void()> onFailure);

  FetchTeamChestDataPayloadDTO GetFetchPayload() const;
  void CompletePlayersList(FetchTeamChestDataResponseDTO responseDto,
                           std::function<void(TeamChestDataResponseDTO)> onSuccess, std::function<void()> onFail);
  void GetLeader(const std::string& teamId);
  bool CheckIsOwner(const TeamMember& teamMember) const;
  static std::string CreateMetaDataForTeamMember(const TeamMember& teamMember);
  void FindLeaderLeader(TeamChestLeaderboardUserData& member) const;
  void StartLoading();
  void StopLoading();

  // Called with the player's own server record when a fetch finds one (the manager keeps it).
  std::function<void(const TeamChestUserData&)> OnOwnRecordFetched;

  const std::string& TeamLeaderId() const { return _teamLeaderId; }

 private:
  int LiveOpNumber() const;

  storage::PlayerPrefsManager* _prefs = nullptr;
  server::ServerData* _serverData = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  ITeamLoadingOverlay* _loadingOverlay = nullptr;
  std::string _teamLeaderId;
};

}  // namespace tilvane::teams
