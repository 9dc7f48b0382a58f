// The squid-game missions as the economy counts towards them: coins a won level brings, the progressive
// discount's steps and shop purchases. Both squid-game events answer, bound in the composition.
#pragma once

namespace tilvane::economy {

class ISquidGameMissions {
 public:
  virtual ~ISquidGameMissions() = default;
  virtual void CountCollectedCoins(int coins) = 0;
  virtual void CountProgressiveDiscountStep() = 0;
  // A shop package bought, at the price paid.
  virtual void CountPurchase(int price) = 0;
};

}  // namespace tilvane::economy
