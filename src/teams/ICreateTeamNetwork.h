// The map scene's "create team" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// The new team's details go in as one record and the outcome comes back through the callbacks,
// failure with an error code; the awaited task itself yields no value.
class ICreateTeamNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~ICreateTeamNetwork() = default;
  virtual async::Task<> CreateTeam(TeamDTO createTeamDTO, std::function<void(CreateTeamErrorRespone)> onFailure, std::function<void()> onSuccess) = 0;
};

}  // namespace tilvane::teams
