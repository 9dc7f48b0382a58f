// The map scene's "leave team" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/ILeaveTeamNetwork.h"

namespace tilvane::teams {

class LeaveTeamNetwork final : public ILeaveTeamNetwork {
 public:
  async::Task<> LeaveTeam(std::function<void()>, std::function<void(LeaveTeamErrorResponse)> failure) override {
    if (failure) failure(LeaveTeamErrorResponse::GeneralError);
    co_return;
  }
};

}  // namespace tilvane::teams
