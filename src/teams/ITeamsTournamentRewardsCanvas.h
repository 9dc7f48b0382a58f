// The rewards screen as the teams tournament's claim opens it: shows the prizes and calls `onClosed` once
// when the player closes it. The UI kit's rewards canvas implements it; the composition binds the two.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::teams {

class ITeamsTournamentRewardsCanvas {
 public:
  virtual ~ITeamsTournamentRewardsCanvas() = default;
  virtual void ShowRewards(std::vector<app::ShopItem> items, std::function<void()> onClosed) = 0;
};

}  // namespace tilvane::teams
