// The map scene's "kick member" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IKickUserNetwork.h"

namespace tilvane::teams {

class KickUserNetwork final : public IKickUserNetwork {
 public:
  async::Task<> KickUser(std::function<void()>, std::function<void(ErrorCode)> onFailure, std::string) override {
    if (onFailure) onFailure(ErrorCode{"0"});
    co_return;
  }
};

}  // namespace tilvane::teams
