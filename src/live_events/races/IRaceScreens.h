// What the races, the lava quest and the instant showdown ask of the screens above them: the rewards canvas
// and two messages. Bound in the composition; without a binding nothing shows and the canvas counts as
// closed at once. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::live_events {

class IRaceScreens {
 public:
  virtual ~IRaceScreens() = default;
  // The rewards canvas with the items; `onClosed` runs once, when it has closed.
  virtual void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClosed) = 0;
  // The cat's no-connection message.
  virtual void ShowCatNoInternetConnection() = 0;
  // The instant showdown's "opponentNotFoundInInstantShowDown" message.
  virtual void ShowOpponentNotFoundInInstantShowDown() = 0;
};

}  // namespace tilvane::live_events
