// "set score" (application scope): the player's new level for the team leaderboards, sent silently. Each
// call keeps its own callbacks, so a late answer to an older report reaches only that report's caller.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class TeamLeaderboardNetwork : private TeamRequest {
 public:
  void Inject(di::Injector& in);

  // Completes once the request is under way, not when the answer arrives.
  async::Task<> SubmitTeamLeaderboardScore(std::function<void()> onSuccess, std::function<void(ErrorCode)> onFailure,
                                           int submittingScore, int submittingLevel);
};

}  // namespace tilvane::teams
