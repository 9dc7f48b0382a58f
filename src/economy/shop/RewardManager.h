// Application-wide object of the economy and shop.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/services/CoreLevelContext.h"

namespace tilvane::economy {

class RewardManager {
 public:
  struct LevelRewards {
    app::CoreLevelContext context;
    int coins;
    int cash;
  };
  // Until the economy arrives, a won level's coins and fashion cash are only recorded here.
  void GrantLevelRewards(app::CoreLevelContext context, int coins, int cash) {
    GrantedLevelRewards.push_back({context, coins, cash});
  }
  // The amount a level reward comes to; unchanged until the lucky bet's coefficient applies here.
  int GetLevelRewardAmount(int amount) const { return amount; }
  std::vector<LevelRewards> GrantedLevelRewards;
};

}  // namespace tilvane::economy
