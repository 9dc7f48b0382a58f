// The map scene's interface of the player's own team: whether the player is in a team, and the team record.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

class IJoinedTeamNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~IJoinedTeamNetwork() = default;
  // True once "get team" has been sent (the record arrives through onSuccess); false when the player's group
  // could not be listed (onFailure has had "0").
  virtual async::Task<bool> GetTeamInfo(std::function<void(TeamDataResponse)> onSuccess,
                                        std::function<void(ErrorCode)> onFailure, bool isExplicit,
                                        Loading startLoading, Loading finishLoading) = 0;
  // Whether the player belongs to a team; a failed question faults the task.
  virtual async::Task<bool> IsStillInTeam() = 0;
};

}  // namespace tilvane::teams
