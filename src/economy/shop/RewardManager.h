// The application-wide entry point for granting rewards: a won level's coins, cash and star, and one grant
// per reward source, each passing its items on to the resource manager (ResourceManager::GrantItems), in
// order. Main thread only.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/ShopItem.h"
#include "economy/shop/IMiniGameLevelRewards.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct DesignConfigs;
struct GroupFeatureConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {
class ResourceEventEmitter;
}

namespace tilvane::economy {

class ILuckyBetReward;
class ISquidGameMissions;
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

  // A won level's coins and fashion cash (both through the lucky bet's multiplier) are added to the saved
  // balances; a main-map level earns its one star, a level played to help a team-mate the team's helper
  // rewards (GroupFeatureConfig.helperRewards). The coins count for the squid-game missions. Every grant is
  // also kept in `GrantedLevelRewards`, in order,
  // with the amounts granted.
  void GrantLevelRewards(app::CoreLevelContext context, int coins, int cash);
  // The amount after the lucky bet's multiplier; unchanged while no bet runs in the level.
  int GetLevelRewardAmount(int amount) const;
  // A won mini-game level's rewards go into the wallet item by item.
  void GrantMiniGameLevelRewards(const std::vector<app::ShopItem>& rewards) override;
  // The items of an opened box of a story day go into the wallet.
  void GrantDayReward(int dayNumber, const std::vector<app::ShopItem>& rewardItems);
  // A list of rewards goes into the wallet item by item.
  void GrantRewards(const std::vector<app::ShopItem>& items);

  // One grant per source; each grants its items in order.
  void GrantGiftCodeReward(const std::vector<app::ShopItem>& shopItems) { GrantRewards(shopItems); }
  void GrantWelcomeBackRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantInstantShowDownRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  // Both races' rewards.
  void GrantKnightRaceRaceRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantMedalRaceRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantNewMissionRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantSquidGameRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantNewSquidGameRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantNLRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantTeamsTournamentRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  void GrantTeamChestRewards(const std::vector<app::ShopItem>& items) { GrantRewards(items); }
  // Following the game on a social network: DesignConfigs.followingReward coins each.
  void GrantInstagramReward() { GrantFollowingReward(); }
  void GrantTelegramReward() { GrantFollowingReward(); }
  void GrantFacebookReward() { GrantFollowingReward(); }
  void GrantRubikaReward() { GrantFollowingReward(); }

  std::vector<LevelRewards> GrantedLevelRewards;

 private:
  void GrantFollowingReward();

  // Absent on a board built without the application's saved data (tests of the board alone).
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ResourceManager* _resourceManager = nullptr;
  ILuckyBetReward* _luckyBetReward = nullptr;
  ISquidGameMissions* _squidGameMissions = nullptr;
  const app::GroupFeatureConfig* _groupFeatureConfig = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
  analytics::ResourceEventEmitter* _resourceEvents = nullptr;
};

}  // namespace tilvane::economy
