// The sponsoring events of the analytics facade, passed to every service bound for ISponsoringEventEmitter
// in binding order with the caller's arguments (lists and items by reference). The sponsor video's ready,
// request, incomplete and complete reports are computed by the family's own logic and send nothing yet.
// A service's error stops the pass and is logged; the caller never sees it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "storage/AdZone.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ISponsoringEventEmitter;

class SponsoringEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward);
  void OnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t letterId);
  void OnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t mapObjectId);
  void OnTaskListSideBannerClick(bool hasLink);
  void OnTaskListBannerClick(bool hasLink);
  void OnVideoAdReady(const std::string& linkUrl, storage::AdZone adZone, const std::string& sponsorName);
  void OnVideoAdRequest(const std::string& linkUrl, storage::AdZone adZone, const std::string& sponsorName);
  void OnVideoAdIncomplete(const std::string& linkUrl, storage::AdZone adZone, const std::string& sponsorName);
  // Passed on as (adZone, sponsorName, hasLink); an absent hasLink stays absent.
  void OnVideoAdNotAvailable(std::optional<bool> hasLink, storage::AdZone adZone, const std::string& sponsorName);
  void OnVideoAdComplete(const std::string& linkUrl, storage::AdZone adZone, const std::string& sponsorName,
                         const app::ShopItem& rewardItem);
  void OnLuckyWheelRewardClaim(std::int32_t step, const std::vector<app::ShopItem>& items);
  void OnRemoteTaskSeen(std::int32_t taskId, bool hasLink);
  void OnLuckyWheelTaskSeen(std::int32_t id, bool hasLink);

 private:
  std::vector<ISponsoringEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
