// What the shop does once the server has validated a purchase, in this order: announces the goods
// (OnBeforeRewardGivePurchase); gives them (a Coin package's coins times the double-coin coefficient; a
// golden ticket goes to its pass, which shows one SeasonPassGoldenTicket among the goods) and records the
// token as granted, both in one write of the balances; consumes the store's purchase; ends the fashion offer
// or records the outfit for those packages; reports the purchase (IEconomyAnalytics::Purchase, with its
// token), then updates the purchase figures (first purchase, counts, amounts and values, the Main level's
// revenue); shows the goods and, when they are claimed, announces OnPostRewardGivePurchase.
//
// The goods and the granted token are saved before anything that may fail: an analytics or report error is
// logged and never stops the state. Application-wide; main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"

namespace tilvane::app {
struct BuildConfigs;
}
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

class IAPManager;
class IEconomyAnalytics;
class IEconomyUI;
class IShopFeatureHooks;
class ISquidGameMissions;
class ResourceManager;
class ShopData;

class SuccessfulResultState {
 public:
  void Inject(di::Injector& in);

  // Gives the purchase of `package` (of group `type`) validated under `purchaseToken`; `onDone` runs once,
  // after the player claimed the goods (at once without a rewards screen).
  void Enter(const app::ShopPackage& package, app::PackageType type, const std::string& purchaseToken,
             std::function<void()> onDone);

  // The goods a package gives now: its items, a Coin package's coins multiplied by `coinCoefficient`.
  static std::vector<app::ShopItem> Goods(const app::ShopPackage& package, app::PackageType type, int coinCoefficient);

 private:
  void UpdatePurchaseFigures(const app::ShopPackage& package, app::PackageType type);

  const app::BuildConfigs* _buildConfigs = nullptr;
  ShopData* _shopData = nullptr;
  ResourceManager* _resourceManager = nullptr;
  IAPManager* _iapManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
  IEconomyUI* _ui = nullptr;
  IShopFeatureHooks* _hooks = nullptr;
  IEconomyAnalytics* _analytics = nullptr;
  ISquidGameMissions* _squidGameMissions = nullptr;
};

}  // namespace tilvane::economy
