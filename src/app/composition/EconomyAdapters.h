// The economy's small interfaces answered by the features above it: the lucky bet's multiplier for level
// rewards, the passes' raised life limit, the NL event's ticket refill and the squid-game missions' counts.
// Bound by ProjectInstaller.
#pragma once
#include <optional>

#include "economy/shop/ILuckyBetReward.h"
#include "economy/shop/INLTicketRefill.h"
#include "economy/shop/IPassLifeLimit.h"
#include "economy/shop/ISquidGameMissions.h"

namespace tilvane::app {
struct NLConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::live_events {
class NLTicketManager;
class NewSquidGameMissionsManager;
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

// The pass events keep no raised life limit of their own yet, so none is raised.
class PassLifeLimitAdapter final : public economy::IPassLifeLimit {
 public:
  std::optional<int> GetRaisedLifeLimit() const override { return std::nullopt; }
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

 private:
  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
};

}  // namespace tilvane::app
