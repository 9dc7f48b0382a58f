// The analytics family of the reward pass: every operation is passed, with its arguments as they are, to each
// service bound for IRewardPassEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it. Application-wide; main thread only.
#pragma once
#include <string>
#include <vector>

#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IRewardPassEventEmitter;

class RewardPassEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnPurchaseGoldenTicket(const std::string& sku);
  // `scenarioNumber` is the played task of a scenario reward, else -1.
  void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber);
  // Reported to the services as the claim of a golden chest reward holding the items, with scenario number -1.
  void OnClaimFinalChestReward(const std::vector<app::ShopItem>& items);

 private:
  std::vector<IRewardPassEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
