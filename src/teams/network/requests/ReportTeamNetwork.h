// "report team" (map scene), with the panel's loading mark: the server adds the player's user name to the
// team's `reportedList`. Success gives the team id of the call, whatever the reply holds; a failed call
// ("0") arrives as None.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class ReportTeamNetwork final : private TeamRequest {
 public:
  void Inject(di::Injector& in) { InjectBase(in); }
  async::Task<> ReportTeam(std::string teamId, std::function<void(std::string)> success,
                           std::function<void(ReportTeamErrorResponse)> failure);

 private:
  std::function<void(std::string)> _onSuccess;
  std::function<void(ReportTeamErrorResponse)> _onFailure;
  std::string _tempId;
};

}  // namespace tilvane::teams
