// What the NL event asks of the screens above it: the rewards display of its end reward. Bound in the
// composition; without a binding nothing is shown and the display counts as closed at once.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::live_events {

class INLScreens {
 public:
  virtual ~INLScreens() = default;
  // The rewards display with the items; `onClose` runs when it closes.
  virtual void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) = 0;
};

}  // namespace tilvane::live_events
