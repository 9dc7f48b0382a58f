// The in-house schema's parameters of the reward pass's events: the live-ops parameters of the pass's stored
// run, then the pass's own keys. Application-wide; main thread only.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "analytics/TransactionData.h"
#include "app/config/RewardContent.h"
#include "platform/di/Injector.h"
#include "platform/services/AnalyticsRecorder.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class NuvelaRewardPassEvent {
 public:
  using Parameters = std::vector<std::pair<std::string, services::AnalyticsEvent::Value>>;

  void Inject(di::Injector& in);

  // The live-ops parameters of the reward pass's stored run, then "activity_name", "liveops_name" and
  // "activity_step".
  Parameters GetRewardPassEventParameters() const;
  Parameters GetOnPurchaseGoldenTicket(const std::string& sku) const;
  Parameters GetOnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent,
                              int scenarioNumber) const;

  // A resource reward gives one source transaction, a chest one per item in order; other rewards none.
  static std::vector<TransactionData> GetTransactionDetails(const app::RewardContent& rewardContent);
  // "powerups", "currency", "meta", "8heart" or "chest"; std::out_of_range naming "type" for a resource the
  // pass cannot give, naming "rewardType" for an unknown reward type.
  static std::string GetItemType(const app::RewardContent& rewardContent);
  static bool HasSource(const app::RewardContent& rewardContent);

 private:
  mutable di::Lazy<storage::PlayerPrefsManager> _playerPrefsManager;
};

}  // namespace tilvane::analytics
