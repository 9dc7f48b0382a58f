// What the two mission leagues ask of the layers above them: lifting their automatic popup action's limit for
// this run of the app, the messages they show and the rewards display. Bound in the composition; without a
// binding nothing is shown and every message counts as closed at once.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::live_events {

enum class MissionLeagueGeneration { First = 1, Second = 2 };

class IMissionLeagueScreens {
 public:
  virtual ~IMissionLeagueScreens() = default;
  // The league's automatic map action (its action handler) may run again in this run of the app.
  virtual void LiftActionSessionLimit(MissionLeagueGeneration generation) = 0;
  virtual void ShowShareInvitationMessageFailed() = 0;
  virtual void ShowReferralCodeShareFailureMessage() = 0;
  // The all-missions bonus message; `onClose` runs when the player closes it.
  virtual void ShowAllMissionsComplete(int score, std::function<void()> onClose) = 0;
  // The lottery-prize message when `hasLotteryPrize`, else the definite-prize message.
  virtual void ShowFinalRewardHelp(MissionLeagueGeneration generation, bool hasLotteryPrize,
                                   std::function<void()> onClose) = 0;
  // The rewards display with the items; `onClose` runs when it closes.
  virtual void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) = 0;
};

}  // namespace tilvane::live_events
