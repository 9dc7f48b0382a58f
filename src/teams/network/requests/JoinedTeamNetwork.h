// The player's own team (map scene, under IJoinedTeamNetwork): whether the player belongs to one, and its
// full record. The panel's membership check, the chat page and the about page ask it.
//
// IsStillInTeam: true when the player's group listing holds a membership that is not a pending join request.
// A failed listing faults the task (the caller's membership check stops there).
//
// GetTeamInfo: lists the player's groups and takes the first entry; PlayerTeamCurrentData.Team takes it when
// it holds none. Then "get team" of that group is sent and the task ends true without waiting for the reply:
// explicitly with the given loading pair (a missing half becomes the panel's loading mark), or silently when
// `isExplicit` is false (the loading pair is then ignored). When the listing fails or is empty it logs
// "Failed to List self user groups.", reports ErrorCode "0" and ends false, sending nothing. The reply's team
// reaches onSuccess cleaned by GetFilteredTeam; a reply without `team` is a failure "0", a refusal passes the
// server's code. The team state is the callers' to change.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class BadWordsFilterManager;
class GeneralTeamNetworkManager;
class PlayerTeamCurrentData;

class IJoinedTeamNetwork {
 public:
  using Loading = TeamRequest::Loading;
  virtual ~IJoinedTeamNetwork() = default;
  virtual async::Task<bool> GetTeamInfo(std::function<void(TeamDataResponse)> onSuccess,
                                        std::function<void(ErrorCode)> onFailure, bool isExplicit,
                                        Loading startLoading, Loading finishLoading) = 0;
  virtual async::Task<bool> IsStillInTeam() = 0;
};

class JoinedTeamNetwork final : public IJoinedTeamNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IJoinedTeamNetwork>;
  using Loading = IJoinedTeamNetwork::Loading;
  void Inject(di::Injector& in);
  async::Task<bool> GetTeamInfo(std::function<void(TeamDataResponse)> onSuccess,
                                std::function<void(ErrorCode)> onFailure, bool isExplicit, Loading startLoading,
                                Loading finishLoading) override;
  async::Task<bool> IsStillInTeam() override;

 private:
  void OnSuccess(const backend::RpcResult& reply);
  void OnFailure(const ErrorCode& code);

  GeneralTeamNetworkManager* _generalTeamNetworkManager = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  std::function<void(TeamDataResponse)> _onSuccess;
  std::function<void(ErrorCode)> _onFailure;
};

}  // namespace tilvane::teams
