// The "get team members" request, with the caller's loading pair.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Takes a query record and four callbacks: the members or an error code arrive through the first
// two, and the loading pair comes last, both of one type, so swapping them still compiles.
class IGetTeamMembers {
 public:
  using Loading = std::function<void()>;
  virtual ~IGetTeamMembers() = default;
  virtual async::Task<> GetTeamMembers(TeamMembersDTO teamMembersDTO, std::function<void(TeamMembersResponseDTO)> onSuccess, std::function<void(GetTeamMembersErrorRespone)> onFailure, Loading startLoading, Loading finishLoading) = 0;
};

}  // namespace tilvane::teams
