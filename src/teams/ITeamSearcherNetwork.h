// The map scene's "search team" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Takes the search as one record and passes the response record to onSuccess; failure carries no
// code, and the awaited task yields no value to test.
class ITeamSearcherNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~ITeamSearcherNetwork() = default;
  virtual async::Task<> SearchTeam(TeamSearchDTO searchDTO, std::function<void(TeamSearchResponeDTO)> onSuccess, std::function<void()> onFailure) = 0;
};

}  // namespace tilvane::teams
