// The signed-in player's backend user id. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IGetPlayerID.h"

namespace tilvane::teams {

class GetPlayerIDNakama final : public IGetPlayerID {
 public:
  async::Task<> GetID(std::function<void(std::string)>, std::function<void()> onFailure) override {
    if (onFailure) onFailure();
    co_return;
  }
};

}  // namespace tilvane::teams
