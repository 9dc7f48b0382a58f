// The map scene's "report team" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Takes the id of the reported team; unlike the leave request, its success callback receives a
// string, and failure brings an error code of its own type.
class IReportTeamNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~IReportTeamNetwork() = default;
  virtual async::Task<> ReportTeam(std::string teamId, std::function<void(std::string)> success, std::function<void(ReportTeamErrorResponse)> failure) = 0;
};

}  // namespace tilvane::teams
