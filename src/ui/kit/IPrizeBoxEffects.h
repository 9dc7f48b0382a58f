// What a reward screen asks of its prize box: take the rewards to show, land the box in the centre, burst it
// open to let the rewards grow in, and on "continue" send them to the heads-up display. Every callback runs
// once. The box itself is a board effect; the screens of the kit see it only through this.
#pragma once
#include <functional>
#include <vector>

#include "ui/kit/RewardBoxItemData.h"

namespace tilvane::ui {

class IPrizeBoxEffects {
 public:
  virtual ~IPrizeBoxEffects() = default;

  virtual void SetItemsData(const std::vector<RewardBoxItemData>& items) = 0;
  virtual void MoveBoxToCenter(std::function<void()> onComplete) = 0;
  virtual void OpenBox(std::function<void()> onComplete) = 0;
  virtual void OnRewardsClaimed(std::function<void()> onComplete) = 0;
};

}  // namespace tilvane::ui
