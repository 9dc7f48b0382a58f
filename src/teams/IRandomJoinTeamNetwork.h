// The map scene's "get random team" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Passes a Team to onSuccess, where the join request passes a TeamDataResponse, so one handler
// cannot serve both; failure comes without a reason.
class IRandomJoinTeamNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~IRandomJoinTeamNetwork() = default;
  virtual async::Task<> GetRandomTeam(std::function<void(Team)> onSuccess, std::function<void()> onFailure) = 0;
};

}  // namespace tilvane::teams
