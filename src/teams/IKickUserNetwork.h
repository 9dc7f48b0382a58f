// The map scene's "kick member" request.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// The two callbacks come first and the id of the member to remove last; success carries no data,
// and failure passes the general ErrorCode record.
class IKickUserNetwork {
 public:
  using Loading = std::function<void()>;
  virtual ~IKickUserNetwork() = default;
  virtual async::Task<> KickUser(std::function<void()> onSuccess, std::function<void(ErrorCode)> onFailure, std::string userId) = 0;
};

}  // namespace tilvane::teams
