// "get team members" with the caller's loading pair. Bound twice: in the application scope (for the team
// chest) and in the map scene under IGetTeamMembers. Each member's display name comes back with its bad
// words starred; a reply without `members` is an empty list. Code 4 is TeamIsntAvailable, every other
// failure (a failed call, an unreadable reply) GeneralError.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class BadWordsFilterManager;

class IGetTeamMembers {
 public:
  using Loading = TeamRequest::Loading;
  virtual ~IGetTeamMembers() = default;
  virtual async::Task<> GetTeamMembers(TeamMembersDTO teamMembersDTO,
                                       std::function<void(TeamMembersResponseDTO)> onSuccess,
                                       std::function<void(GetTeamMembersErrorRespone)> onFailure,
                                       Loading startLoading, Loading finishLoading) = 0;
};

class GetMembersNetwork : public IGetTeamMembers, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IGetTeamMembers>;
  using Loading = IGetTeamMembers::Loading;
  void Inject(di::Injector& in);
  async::Task<> GetTeamMembers(TeamMembersDTO teamMembersDTO, std::function<void(TeamMembersResponseDTO)> onSuccess,
                               std::function<void(GetTeamMembersErrorRespone)> onFailure, Loading startLoading,
                               Loading finishLoading) override;

 private:
  void OnSuccess(const backend::RpcResult& reply);
  void OnFailure(const ErrorCode& code);

  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  std::function<void(TeamMembersResponseDTO)> _onSuccess;
  std::function<void(GetTeamMembersErrorRespone)> _onFailure;
};

}  // namespace tilvane::teams
