// The team chat's gift of a bought pass ticket, as the pass events leave it: the teams keep it until the chat
// posts it (bound in the composition). Without a binding no gift is left.
#pragma once
#include <cstdint>

namespace tilvane::live_events {

class IPassChatGift {
 public:
  virtual ~IPassChatGift() = default;
  // `messageType` is the chat's message kind (SeasonPassReward 6, RewardPassReward 8); `expirationDate` is in
  // Unix seconds.
  virtual void CacheSpecialBaseSeasonPassMessage(std::int64_t expirationDate, int messageType) = 0;
};

}  // namespace tilvane::live_events
