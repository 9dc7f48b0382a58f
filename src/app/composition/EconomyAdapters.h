// The economy's small interfaces answered by the features above it: the lucky bet's multiplier for level
// rewards, the passes' raised life limit, the NL event's ticket refill, the squid-game missions' counts and
// the economy's reports to analytics. Also the other way: isolate mode switching the shop's purchases off.
// Bound by ProjectInstaller.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/services/IIsolateModeTargets.h"
#include "economy/shop/IEconomyAnalytics.h"
#include "economy/shop/ILuckyBetReward.h"
#include "economy/shop/INLTicketRefill.h"
#include "economy/shop/IPassLifeLimit.h"
#include "economy/shop/ISquidGameMissions.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {
class BusinessEventEmitter;
class ResourceEventEmitter;
class SponsoringEventEmitter;
}  // namespace tilvane::analytics

namespace tilvane::app {
struct NLConfigs;
struct RewardPassConfigs;
struct SeasonPassConfigs;
enum class SquidGameMissionType;
}  // namespace tilvane::app
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class IAPManager;
class LuckyBetManager;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::live_events {
class NLTicketManager;
class NewSquidGameMissionsManager;
class RewardPassManager;
class SeasonPassManager;
class SquidGameMissionsManager;
}  // namespace tilvane::live_events

namespace tilvane::app {

class LuckyBetRewardAdapter final : public economy::ILuckyBetReward {
 public:
  void Inject(di::Injector& in);
  int GetRewardCount(int reward) override;

 private:
  economy::LuckyBetManager* _luckyBetManager = nullptr;
};

// A pass raises the life limit to its configuration's seasonPassMaxLifeLimit while its event runs and its
// saved data says the limit was raised; the reward pass is asked first, then the season pass.
class PassLifeLimitAdapter final : public economy::IPassLifeLimit {
 public:
  void Inject(di::Injector& in);
  std::optional<int> GetRaisedLifeLimit() const override;

 private:
  const storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const live_events::RewardPassManager* _rewardPass = nullptr;
  const live_events::SeasonPassManager* _seasonPass = nullptr;
  const app::RewardPassConfigs* _rewardPassConfigs = nullptr;
  const app::SeasonPassConfigs* _seasonPassConfigs = nullptr;
};

// Isolate mode blocks the store's own purchase through the purchase manager and switches the shop off through
// the shop manager. Both are reached only when isolate mode switches on.
class IsolateModeShopAdapter final : public IIsolateModeTargets {
 public:
  void Inject(di::Injector& in);
  void DeActivePrimaryIAP() override;
  void DeactivateShop() override;

 private:
  di::Lazy<economy::IAPManager> _iapManager;
  di::Lazy<economy::ShopManager> _shopManager;
};

class NLTicketRefillAdapter final : public economy::INLTicketRefill {
 public:
  void Inject(di::Injector& in);
  void RefillNLTickets() override;

 private:
  live_events::NLTicketManager* _nlTicketManager = nullptr;
  const app::NLConfigs* _nlConfigs = nullptr;
};

// Both squid-game events count; each takes what its own missions ask for.
class SquidGameMissionsAdapter final : public economy::ISquidGameMissions {
 public:
  void Inject(di::Injector& in);
  void CountCollectedCoins(int coins) override;
  void CountProgressiveDiscountStep() override;
  void CountPurchase(int price) override;
  void CountChainOfferPurchase() override;
  void CountProgressiveDiscountPurchase() override;
  void CountEndlessTreasureCard() override;

 private:
  void Count(app::SquidGameMissionType type);

  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
};

// The economy's reports through the analytics families: a purchase to the business family (and its coins to
// the resource family); boosters and power-ups bought and used, coins spent, lives bought and the wheel's
// rewards to the resource family, a sponsor's wheel's rewards to the sponsoring family. The purchase token goes only to the business family, which keeps it out of
// what it sends.
class EconomyAnalyticsAdapter final : public economy::IEconomyAnalytics {
 public:
  void Inject(di::Injector& in);
  void Purchase(const app::ShopPackage& package, const std::string& purchaseToken) override;
  void SinkBoosterOrPowerUp(app::ResourceType type, int count, bool isPrepaid) override;
  void SinkCoins(int amount) override;
  void BuyBoosterOrPowerUp(app::ResourceType type, int count, int price, bool isPrepaid,
                           app::CoreLevelContext context) override;
  void LivesBought(int count, int price) override;
  void SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) override;
  void SponsoredLuckyWheelRewardClaimed(int step, const std::vector<app::ShopItem>& items) override;

 private:
  analytics::BusinessEventEmitter* _business = nullptr;
  analytics::ResourceEventEmitter* _resources = nullptr;
  analytics::SponsoringEventEmitter* _sponsoring = nullptr;
};

}  // namespace tilvane::app
