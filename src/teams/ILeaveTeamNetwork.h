// The map scene's "leave team" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Takes no team id, only the two callbacks: success carries no data, and failure gives its reason
// in an error type of its own.
class ILeaveTeamNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~ILeaveTeamNetwork() = default;
  virtual async::Task<> LeaveTeam(std::function<void()> success, std::function<void(LeaveTeamErrorResponse)> failure) = 0;
};

}  // namespace tilvane::teams
