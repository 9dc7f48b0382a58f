// The map scene's "edit team" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Takes the same TeamDTO as the create request but reports failure with its own error type; the
// callbacks carry the outcome, as the awaited task yields no value.
class IEditTeamNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~IEditTeamNetwork() = default;
  virtual async::Task<> EditTeam(TeamDTO teamDTO, std::function<void(EditTeamErrorResponse)> onFailure, std::function<void()> onSuccess) = 0;
};

}  // namespace tilvane::teams
