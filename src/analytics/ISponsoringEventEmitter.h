// What one analytics service is told of sponsors, in slot order: the heads-up button, letters, map
// objects and task-list banners tapped, the sponsor video's course, sponsored lucky-wheel rewards and
// sponsor tasks seen. One implementation per service; the facade passes each event to all of them in
// binding order, lists of items as the caller's own list.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "storage/AdZone.h"

namespace tilvane::analytics {

class ISponsoringEventEmitter {
 public:
  virtual ~ISponsoringEventEmitter() = default;
  virtual void OnHudButtonClicked(const std::vector<app::ShopItem>& /*rewards*/, bool /*hasLink*/, bool /*hasReward*/) {}
  virtual void OnLetterLinkClick(const app::ShopItem& /*reward*/, bool /*hasLink*/, bool /*hasReward*/,
                                 std::int32_t /*letterId*/) {}
  virtual void OnMapObjectClick(const app::ShopItem& /*reward*/, bool /*hasLink*/, bool /*hasReward*/,
                                std::int32_t /*mapObjectId*/) {}
  virtual void OnTaskListSideBannerClick(bool /*hasLink*/) {}
  virtual void OnTaskListBannerClick(bool /*hasLink*/) {}
  virtual void OnVideoAdReady(storage::AdZone /*adZone*/, const std::string& /*sponsorName*/, bool /*hasLink*/) {}
  virtual void OnVideoAdRequest(storage::AdZone /*adZone*/, const std::string& /*sponsorName*/, bool /*hasLink*/) {}
  virtual void OnVideoAdIncomplete(storage::AdZone /*adZone*/, const std::string& /*sponsorName*/, bool /*hasLink*/) {}
  virtual void OnVideoAdNotAvailable(storage::AdZone /*adZone*/, const std::string& /*sponsorName*/,
                                     std::optional<bool> /*hasLink*/) {}
  virtual void OnVideoAdComplete(storage::AdZone /*adZone*/, const std::string& /*sponsorName*/, bool /*hasLink*/,
                                 const app::ShopItem& /*rewardItem*/) {}
  virtual void OnLuckyWheelRewardClaim(std::int32_t /*step*/, const std::vector<app::ShopItem>& /*items*/) {}
  virtual void OnRemoteTaskSeen(std::int32_t id, bool hasLink) = 0;
  virtual void OnLuckyWheelTaskSeen(std::int32_t /*id*/, bool /*hasLink*/) {}
};

}  // namespace tilvane::analytics
