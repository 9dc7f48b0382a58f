// The economy's small interfaces answered by the features above it: the lucky bet's multiplier for level
// rewards, the passes' raised life limit and the NL event's ticket refill. Bound by ProjectInstaller.
#pragma once
#include <optional>

#include "economy/shop/ILuckyBetReward.h"
#include "economy/shop/INLTicketRefill.h"
#include "economy/shop/IPassLifeLimit.h"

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
}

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

}  // namespace tilvane::app
