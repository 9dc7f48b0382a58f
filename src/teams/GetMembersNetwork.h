// The "get team members" request, with the caller's loading pair. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IGetTeamMembers.h"

namespace tilvane::teams {

class GetMembersNetwork final : public IGetTeamMembers {
 public:
  async::Task<> GetTeamMembers(TeamMembersDTO, std::function<void(TeamMembersResponseDTO)>, std::function<void(GetTeamMembersErrorRespone)> onFailure, Loading, Loading) override {
    if (onFailure) onFailure(GetTeamMembersErrorRespone::GeneralError);
    co_return;
  }
};

}  // namespace tilvane::teams
