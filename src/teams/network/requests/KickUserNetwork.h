// "kick member" (map scene), with the panel's loading mark: the leader removes a member by user id. A
// failure gives the ErrorCode as it came. Changes no team state; the my-team page reloads on success.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class KickUserNetwork final : private TeamRequest {
 public:
  void Inject(di::Injector& in) { InjectBase(in); }
  async::Task<> KickUser(std::function<void()> onSuccess, std::function<void(ErrorCode)> onFailure,
                         std::string userId);

 private:
  std::function<void()> _onSuccess;
  std::function<void(ErrorCode)> _onFailure;
};

}  // namespace tilvane::teams
