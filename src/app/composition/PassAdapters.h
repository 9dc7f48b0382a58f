// The pass events' small interfaces answered by the features around them: the analytics families, the team
// chat's gift and, for the avatars' golden frame, whether a pass runs. Bound by ProjectInstaller.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "live_events/season_pass/IPassAnalytics.h"
#include "live_events/season_pass/IPassChatGift.h"
#include "platform/di/Interfaces.h"
#include "social/IPassEventsActivity.h"

namespace tilvane::analytics {
class RewardPassEventEmitter;
class SeasonPassEventEmitter;
}  // namespace tilvane::analytics
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class RewardPassManager;
class SeasonPassManager;
}  // namespace tilvane::live_events
namespace tilvane::teams {
class ChatSpecialMessageCacher;
}

namespace tilvane::app {

// Each pass reports to its own family.
class PassAnalyticsAdapter final : public live_events::IPassAnalytics {
 public:
  void Inject(di::Injector& in);
  void OnPurchaseGoldenTicket(live_events::LiveEventType pass, const std::string& sku) override;
  void OnClaimReward(live_events::LiveEventType pass, bool isGoldenTicketReward, const RewardContent& rewardContent,
                     int scenarioNumber) override;
  void OnClaimFinalChestReward(live_events::LiveEventType pass, const std::vector<ShopItem>& items) override;

 private:
  analytics::SeasonPassEventEmitter* _seasonPass = nullptr;
  analytics::RewardPassEventEmitter* _rewardPass = nullptr;
};

class PassChatGiftAdapter final : public live_events::IPassChatGift {
 public:
  void Inject(di::Injector& in);
  void CacheSpecialBaseSeasonPassMessage(std::int64_t expirationDate, int messageType) override;

 private:
  teams::ChatSpecialMessageCacher* _cacher = nullptr;
};

class PassEventsActivityAdapter final : public social::IPassEventsActivity {
 public:
  void Inject(di::Injector& in);
  bool IsAnyPassActive() const override;

 private:
  const live_events::SeasonPassManager* _seasonPass = nullptr;
  const live_events::RewardPassManager* _rewardPass = nullptr;
};

}  // namespace tilvane::app
