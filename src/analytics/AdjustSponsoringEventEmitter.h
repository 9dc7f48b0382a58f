// Adjust's sponsor events, all with the empty token: each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/ISponsoringEventEmitter.h"
#include "analytics/TransactionData.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaSponsoringEvent;

class AdjustSponsoringEventEmitter final : public ISponsoringEventEmitter {
 public:
  AdjustSponsoringEventEmitter() = default;
  AdjustSponsoringEventEmitter(AdjustEventHelper& helper, NuvelaSponsoringEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward) override;
  void OnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t letterId) override;
  void OnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t mapObjectId) override;
  void OnTaskListSideBannerClick(bool hasLink) override;
  void OnTaskListBannerClick(bool hasLink) override;
  void OnVideoAdReady(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) override;
  void OnVideoAdRequest(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) override;
  void OnVideoAdIncomplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) override;
  void OnVideoAdNotAvailable(storage::AdZone adZone, const std::string& sponsorName, std::optional<bool> hasLink) override;
  void OnVideoAdComplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink, const app::ShopItem& rewardItem) override;
  void OnLuckyWheelRewardClaim(std::int32_t step, const std::vector<app::ShopItem>& items) override;
  void OnRemoteTaskSeen(std::int32_t id, bool hasLink) override;
  void OnLuckyWheelTaskSeen(std::int32_t id, bool hasLink) override;

 private:
  // With the transactions when the placement rewards, plain otherwise.
  void Send(std::pair<EventParameters, std::vector<TransactionData>> event, bool withTransactions);

  AdjustEventHelper* _helper = nullptr;
  NuvelaSponsoringEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
