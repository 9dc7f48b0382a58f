// The signed-in player's backend user id.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

// Hands the id to onSuccess as a string, while failure gives no reason; the awaited task yields no
// value, so a caller must take the id from the callback.
class IGetPlayerID {
 public:
  using Loading = std::function<void()>;
  virtual ~IGetPlayerID() = default;
  virtual async::Task<> GetID(std::function<void(std::string)> onSuccess, std::function<void()> onFailure) = 0;
};

}  // namespace tilvane::teams
