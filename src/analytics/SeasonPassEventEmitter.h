// The analytics family of the season pass: every operation is passed, with its arguments as they are, to each
// service bound for ISeasonPassEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>
#include <string>

#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ISeasonPassEventEmitter;

class SeasonPassEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnPurchaseGoldenTicket(const std::string& sku);
  void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber);
  // The final chest was opened: each provider gets OnClaimReward(true, a chest of the items, -1).
  void OnClaimFinalChestReward(const std::vector<app::ShopItem>& items);

 private:
  std::vector<ISeasonPassEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
