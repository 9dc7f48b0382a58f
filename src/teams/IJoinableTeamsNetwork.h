// The map scene's "recommend groups" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Takes a level and passes the recommended teams to onSuccess; failure carries no code, so a
// caller learns that the request failed but not why.
class IJoinableTeamsNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~IJoinableTeamsNetwork() = default;
  virtual async::Task<> GetJoinableTeams(int level, std::function<void(RecommendTeamsReponseDTO)> onSuccess, std::function<void()> onFailure) = 0;
};

}  // namespace tilvane::teams
