// What the medal race asks of the screens above it: its two end-of-contest messages, the rewards display and
// the loading overlay of the restart. Bound in the composition; without a binding nothing is shown and every
// message counts as closed at once.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::live_events {

class IMedalRaceScreens {
 public:
  virtual ~IMedalRaceScreens() = default;
  // Places 1 to the prize count: the contest's title and the place as text. It has no close action.
  virtual void ShowMedalRaceWinFirstThreeMessage(const std::string& title, const std::string& place) = 0;
  // The lottery's date and the player's tickets; `onClose` runs when the player closes it.
  virtual void ShowMedalRaceLotteryDateMessage(const std::string& lotteryDate, const std::string& tickets,
                                               std::function<void()> onClose) = 0;
  // The rewards display with the items; `onClose` runs when it closes.
  virtual void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) = 0;
  // The loading overlay; it closes by its own time-out when nobody hides it.
  virtual void ShowLoading() = 0;
  virtual void HideLoading() = 0;
};

}  // namespace tilvane::live_events
