// The one place that changes the player's balances: coins (spent coins also count for difficulty
// adjustment), power-ups, boosters, lives, stars, cash and the infinite periods. Application-wide, main
// thread only.
#pragma once
#include <vector>

#include "app/config/ShopItem.h"
#include "economy/shop/ShopOpenSource.h"
#include "app/config/PowerUpType.h"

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

class ShopStateManager;

class ResourceManager {
 public:
  virtual ~ResourceManager() = default;

  void Inject(di::Injector& in);

  // Takes the coins and returns true; with too few, opens the shop for the source and returns false.
  bool Buy(int coins, ShopOpenSource shopOpenSource);
  // True when the player has the coins; otherwise opens the shop for the source and returns false.
  bool HasEnoughCoinsOrOpenShop(int coins, ShopOpenSource shopOpenSource);
  // Changes the coin balance; coins taken count as spent on the main level being attempted.
  virtual void ChangeGemAmount(int amount);
  void ChangePowerUpAmountOfType(app::PowerUpType powerUpType, int delta);
  // Takes one power-up of the type from the stock.
  virtual void ConsumePowerUp(app::PowerUpType powerUpType) { ChangePowerUpAmountOfType(powerUpType, -1); }
  void ConsumeExtraMoveBooster();
  // Takes one in-level booster (hammer, glove or sledgehammer, by its resource) from the stock; never below 0.
  virtual void ConsumeBooster(app::ResourceType booster);
  // Adds each item to the balances; a timed kind adds minutes to its infinite period. Kinds kept by other
  // data (the pass tickets, map scenarios) are skipped with a warning.
  void GrantItems(const std::vector<app::ShopItem>& items);
  void GrantItem(const app::ShopItem& item);
  // A finished task part's price: lowers the saved stars (story map) or the saved cash (fashion side).
  virtual void ConsumeStar(int taskStars);
  virtual void ConsumeCash(int taskCash);

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
  ShopStateManager* _shopStateManager = nullptr;
};

}  // namespace tilvane::economy
