// "get team" of any team (map scene), with screen loading. Success gives the reply with its team cleaned by
// GetFilteredTeam; a failure gives the ErrorCode as it came ("0" for a failed call, or for a reply without
// `team`). The team name argument is not used.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class BadWordsFilterManager;

class GetAnyTeamInfoNetwork final : private TeamRequest {
 public:
  void Inject(di::Injector& in);
  async::Task<> GetTeamInfo(std::function<void(TeamDataResponse)> onSuccess, std::function<void(ErrorCode)> onFailure,
                            std::string teamId, std::string teamName);

 private:
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  std::function<void(TeamDataResponse)> _onSuccess;
  std::function<void(ErrorCode)> _onFailure;
};

}  // namespace tilvane::teams
