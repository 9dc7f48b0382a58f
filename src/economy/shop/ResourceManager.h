// The one place that changes the player's balances: coins (spent coins also count for difficulty
// adjustment), power-ups, boosters, lives, stars, cash and the infinite periods. Application-wide, main
// thread only.
#pragma once
#include <string>
#include <vector>

#include "app/config/PowerUpType.h"
#include "app/config/ShopItem.h"
#include "economy/shop/ShopOpenSource.h"

#include "app/config/CoreLevelContext.h"
#include "app/config/ResourceType.h"

namespace tilvane::app {
struct PurchasableItem;
struct ShopPackage;
}  // namespace tilvane::app

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class DDADataManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class IEconomyAnalytics;
class INLTicketRefill;
class LifeManager;
class ShopStateManager;

class ResourceManager {
 public:
  virtual ~ResourceManager() = default;

  void Inject(di::Injector& in);

  // The player's coin balance.
  int CurrentPlayerCoin() const;
  // Takes the coins, reports them spent and returns true; with too few, changes nothing and returns false.
  bool Buy(int coins);
  // The same, opening the shop for the source when the coins are short.
  bool Buy(int coins, ShopOpenSource shopOpenSource);
  // Takes the coins like Buy but reports nothing: for a purchase its caller reports through its own
  // operation (an extra move), so that the coins are not counted twice.
  bool TakeCoins(int coins);
  // A power-up (pre-level) or in-level booster package bought for its price in coins: the coins taken and the
  // package's items given in one write of the balances, then reported as the purchase of `type` in `context`.
  // With too few coins nothing changes, the shop opens for the source and the result is false.
  bool BuyBoosterOrPowerUp(const app::PurchasableItem& package, app::ResourceType type,
                           app::CoreLevelContext context, ShopOpenSource shopOpenSource);
  // The lives popup's refill: false when the coins are short of the offer's price (its discounted price while
  // it has a discount); otherwise spends the price, fills the lives to the maximum and returns true.
  bool BuyHeart(const app::ShopPackage& lifeOffer);
  // The NL event's ticket refill: the same for the tickets, filled to the event's maximum.
  bool BuyNLTicket(const app::ShopPackage& offer);
  // The coin price of changing the NL level; false when the coins are short.
  bool BuyNLLevelShuffle(int coins);
  // True when the player has the coins; otherwise opens the shop for the source and returns false.
  bool HasEnoughCoinsOrOpenShop(int coins, ShopOpenSource shopOpenSource);
  // Changes the coin balance; coins taken count as spent on the main level being attempted (the purchases
  // above report them).
  virtual void ChangeGemAmount(int amount);
  void ChangePowerUpAmountOfType(app::PowerUpType powerUpType, int delta);
  // Takes one power-up of the type from the stock and reports it spent.
  virtual void ConsumePowerUp(app::PowerUpType powerUpType);
  void ConsumeExtraMoveBooster();
  // Takes one in-level booster (hammer, glove or sledgehammer, by its resource) from the stock, never below 0,
  // and reports it spent.
  virtual void ConsumeBooster(app::ResourceType booster);
  // Adds each item to the balances; a timed kind adds minutes to its infinite period. Kinds kept by other
  // data (the pass tickets, map scenarios) are skipped with a warning.
  void GrantItems(const std::vector<app::ShopItem>& items);
  void GrantItem(const app::ShopItem& item);
  void GrantItem(app::ResourceType resourceType, int amount) { GrantItem(app::ShopItem{resourceType, amount}); }
  // A store purchase's goods: granted as GrantItems does, and the purchase token recorded as granted, all in
  // one write of the balances, so that a process killed at any moment has given them exactly once or not at
  // all. A token already recorded grants nothing.
  void GrantPurchasedItems(const std::vector<app::ShopItem>& items, const std::string& purchaseToken);
  // A finished task part's price: lowers the saved stars (story map) or the saved cash (fashion side). The
  // stars are taken in steps of at most 10, the most the saved balance accepts in one change; a price above
  // the balance takes what there is.
  virtual void ConsumeStar(int taskStars);
  virtual void ConsumeCash(int taskCash);
  // The fashion side's reset: the cash balance becomes `cash` (never below 0).
  void ResetCash(int cash);

 private:
  // Runs a report; what it throws is logged and goes no further.
  template <class F>
  void Report(F&& report);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
  ShopStateManager* _shopStateManager = nullptr;
  // Absent where no lives or NL event are bound (tools and narrow tests).
  LifeManager* _lifeManager = nullptr;
  INLTicketRefill* _nlTicketRefill = nullptr;
  IEconomyAnalytics* _analytics = nullptr;
};

}  // namespace tilvane::economy
