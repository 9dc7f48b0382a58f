// The squid-game missions as the economy counts towards them: coins a won level brings, the progressive
// discount's steps and packages bought, shop purchases, chain-offer cards and endless-treasure cards. Both squid-game events answer, bound in the composition.
#pragma once

namespace tilvane::economy {

class ISquidGameMissions {
 public:
  virtual ~ISquidGameMissions() = default;
  virtual void CountCollectedCoins(int coins) = 0;
  virtual void CountProgressiveDiscountStep() = 0;
  // A shop package bought, at the price paid.
  virtual void CountPurchase(int price) = 0;
  // A chain-offer card bought.
  virtual void CountChainOfferPurchase() {}
  // A progressive-discount package bought.
  virtual void CountProgressiveDiscountPurchase() {}
  // An endless-treasure card received, free or bought.
  virtual void CountEndlessTreasureCard() {}
};

}  // namespace tilvane::economy
