// Pays a won mini-game level's rewards into the wallet; the economy's reward manager is the one payer.
#pragma once
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::economy {

class IMiniGameLevelRewards {
 public:
  virtual ~IMiniGameLevelRewards() = default;
  virtual void GrantMiniGameLevelRewards(const std::vector<app::ShopItem>& rewards) = 0;
};

}  // namespace tilvane::economy
