// The map scene's "join team" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Joins by team id and hands the team's record to onSuccess, which comes before onFailure here;
// the create and edit requests take the two in the opposite order.
class IJoinTeamNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~IJoinTeamNetwork() = default;
  virtual async::Task<> JoinTeam(std::string teamID, std::function<void(TeamDataResponse)> onSuccess, std::function<void(JoinTeamErrorResponse)> onFailure) = 0;
};

}  // namespace tilvane::teams
