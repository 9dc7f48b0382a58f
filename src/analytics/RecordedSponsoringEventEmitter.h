// An analytics service's sponsoring events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/ISponsoringEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

// Joins the interface through which the sponsoring family calls its services with the sender that
// supplies the constructor, Inject and Send. The inherited constructor keeps only the pointer to
// the service name, so that text must outlive the object. Inject has to run before the first
// event, because the recorder pointer starts as null and Send uses it without a check.
class RecordedSponsoringEventEmitter : public ISponsoringEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) override;
  // hasLink and hasReward are neighbouring bools, so a caller that swaps them still compiles; keep
  // the order.
  void OnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward) override;
  void OnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t letterId) override;
  void OnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t mapObjectId) override;
  void OnTaskListSideBannerClick(bool hasLink) override;
  void OnTaskListBannerClick(bool hasLink) override;
  void OnVideoAdReady(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) override;
  void OnVideoAdRequest(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) override;
  void OnVideoAdIncomplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) override;
  // An empty hasLink is a third state beside true and false.
  void OnVideoAdNotAvailable(storage::AdZone adZone, const std::string& sponsorName, std::optional<bool> hasLink) override;
  void OnVideoAdComplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink, const app::ShopItem& rewardItem) override;
  void OnLuckyWheelRewardClaim(std::int32_t step, const std::vector<app::ShopItem>& items) override;
  void OnLuckyWheelTaskSeen(std::int32_t id, bool hasLink) override;
};

}  // namespace tilvane::analytics
