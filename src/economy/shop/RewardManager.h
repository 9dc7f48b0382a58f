// Application-wide grants of the economy: a won level's rewards go into the saved balances.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "economy/shop/IMiniGameLevelRewards.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class ResourceManager;

class RewardManager : public economy::IMiniGameLevelRewards {
 public:
  using Interfaces = di::Interfaces<economy::IMiniGameLevelRewards>;

  struct LevelRewards {
    app::CoreLevelContext context;
    int coins;
    int cash;
  };

  void Inject(di::Injector& in);

  // A won level's coins and fashion cash are added to the saved balances, and a main-map level earns its
  // one star. Every grant is also kept in `GrantedLevelRewards`, in order.
  void GrantLevelRewards(app::CoreLevelContext context, int coins, int cash);
  // The amount a level reward comes to; unchanged until the lucky bet's coefficient applies here.
  int GetLevelRewardAmount(int amount) const { return amount; }
  // A won mini-game level's rewards go into the wallet item by item.
  void GrantMiniGameLevelRewards(const std::vector<app::ShopItem>& rewards) override;
  // The items of an opened box of a story day go into the wallet.
  void GrantDayReward(int dayNumber, const std::vector<app::ShopItem>& rewardItems);
  // A list of rewards goes into the wallet item by item.
  void GrantRewards(const std::vector<app::ShopItem>& items);

  std::vector<LevelRewards> GrantedLevelRewards;

 private:
  // Absent on a board built without the application's saved data (tests of the board alone).
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ResourceManager* _resourceManager = nullptr;
};

}  // namespace tilvane::economy
